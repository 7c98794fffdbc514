// The door catalogue, handles, glass, trims, mesh and bars of the live door customiser.
#include "customise/live_door/LiveDoorWorld.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using live_door_testing::LiveDoorWorld;
using live_door_testing::M;
using live_door_testing::S;
using Obj = platform::SceneObject* M::*;

// Shares its index with kFlags: 0 to 3 are casement doors, 4 to 6 lift-and-slide, 7 to 10
// slide-and-fold, 11 to 14 sliding and 15 to 16 internal. A door added here needs its flag at the
// same place below.
const std::vector<Obj> kDoors{
    &M::_CasementDoor1,     &M::_casementDoor2,     &M::_casementDoor3,     &M::_CasementDoor4,
    &M::_liftAndSlideDoor1, &M::_liftAndSlideDoor2, &M::_liftAndSlideDoor3, &M::_SlideFoldDoor1,
    &M::_SlideFoldDoor2,    &M::_SlideFoldDoor3,    &M::_SildeFoldDoor4,    &M::_slidingDoor1,
    &M::_slidingDoor2,      &M::_slidingDoor3,      &M::_slidingDoor4,      &M::_InternalDoor1,
    &M::_InternalDoor2};
// The flag names do not follow the door names: the Sliding flags belong to the lift-and-slide
// doors, the Comb flags to slide-and-fold and the Villa flags to the sliding doors. Index 12, for
// example, pairs _slidingDoor2 with _Villa2Sel.
const std::vector<bool S::*> kFlags{&S::_Casement1Sel,     &S::_Casement2Sel,    &S::_Casement3Sel,
                                    &S::_Casement4Sel,     &S::_Sliding1Sel,     &S::_Sliding2Sel,
                                    &S::_Sliding3Sel,      &S::_Comb1Sel,        &S::_Comb2Sel,
                                    &S::_Comb3Sel,         &S::_Comb4Sel,        &S::_Villa1Sel,
                                    &S::_Villa2Sel,        &S::_Villa3Sel,       &S::_Villa4Sel,
                                    &S::_internalKitchen1, &S::_internalKitchen2};

// Every door pick: its text, flag, family mark, door, mesh options and triple glass.
struct PickRow {
    const char* family;
    const char* pick;
    const char* text;
    size_t door; // index in kDoors and kFlags
    // The family mark expected to be true after the pick; the test requires the other four to be
    // false.
    bool M::*mark;
    // What the door offers: pleated mesh, normal mesh, the message shown in place of a mesh, and
    // triple glass.
    bool pleated, normal, message, triple;
};

// GoogleTest finds this by argument-dependent lookup and prints the button name for a failing row
// in place of raw bytes. It has to stay in the same namespace as PickRow.
void PrintTo(const PickRow& r, std::ostream* os) {
    *os << r.pick;
}

// The sliding doors differ among themselves, so three of them are listed: the first offers no mesh
// and no triple glass, the second normal mesh and triple glass, the third normal mesh only.
const PickRow kPicks[] = {
    {"onCasementWindowClicked", "oncasement1Clicked", "Casement1", 0, &M::isCasementWindowSelected,
     true, false, false, true},
    {"onCasementWindowClicked", "oncasement4Clicked", "Casement4", 3, &M::isCasementWindowSelected,
     true, false, false, true},
    {"onSlidingWindowClicked", "onsliding2Clicked", "L&SD2", 5, &M::isSlidingWindowSelected, true,
     false, false, true},
    {"onCombinationClicked", "oncomb4Clicked", "S&FD4", 10, &M::isCombWindowSelected, true, false,
     false, true},
    {"onVillaClicked", "onVilla1Clicked", "Sliding1", 11, &M::isVillaWindowSelected, false, false,
     true, false},
    {"onVillaClicked", "onVilla2Clicked", "Sliding2", 12, &M::isVillaWindowSelected, false, true,
     false, true},
    {"onVillaClicked", "onVilla3Clicked", "Sliding3", 13, &M::isVillaWindowSelected, false, true,
     false, false},
};

class LiveDoorPicks : public ::testing::TestWithParam<PickRow> {};

// Checks every door, flag and family mark, not only those of the row, so that a pick which leaves
// something of an earlier choice behind is caught.
TEST_P(LiveDoorPicks, ShowTheirDoorAloneSetTheirFlagAloneAndOfferTheirOptions) {
    const PickRow& r = GetParam();
    LiveDoorWorld w;
    // An internal door goes on first, which gives the row's pick a door, a flag and
    // isInternalDoorSelected to clear.
    w.pick("onTiltTurnClicked", "oninternal1Clicked");
    w.pick(r.family, r.pick);
    const M& m = w.m();
    EXPECT_EQ(m.windowTypeText->text, r.text);
    EXPECT_FALSE(w.flags()._noWindowSelected);
    for (size_t i = 0; i < kDoors.size(); ++i) {
        EXPECT_EQ((m.*kDoors[i])->activeFlag(), i == r.door) << (m.*kDoors[i])->name();
        EXPECT_EQ(w.flags().*kFlags[i], i == r.door) << i;
    }
    for (bool M::*mark :
         {&M::isCasementWindowSelected, &M::isSlidingWindowSelected, &M::isCombWindowSelected,
          &M::isVillaWindowSelected, &M::isTiltTurnWindowSelected})
        EXPECT_EQ(m.*mark, mark == r.mark);
    EXPECT_FALSE(m.isInternalDoorSelected);
    EXPECT_EQ(m._pleatedMesh->activeFlag(), r.pleated);
    EXPECT_EQ(m._NormalMesh->activeFlag(), r.normal);
    EXPECT_FALSE(m._PullDownMesh->activeFlag());
    EXPECT_FALSE(m._slidingMesh->activeFlag());
    EXPECT_EQ(m.messageMesh->activeFlag(), r.message);
    EXPECT_EQ(m.TripleGlass->activeFlag(), r.triple);
    EXPECT_FALSE(m.FrostedGlass->activeFlag());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LiveDoorPicks, ::testing::ValuesIn(kPicks));

// The family button changes the heading, the open row and the button colours. The door and its
// family mark wait for a pick inside the row.
TEST(LiveDoorCatalogue, AFamilyButtonOnlyOpensItsRowAndLooksChosen) {
    LiveDoorWorld w;
    w.pick("onCasementWindowClicked", "oncasement2Clicked");
    w.press("onCombinationClicked");
    const M& m = w.m();
    EXPECT_EQ(m.windowText->text, "S&FD");
    EXPECT_TRUE(m.combinationType->activeFlag());
    EXPECT_FALSE(m.casementType->activeFlag());
    EXPECT_TRUE(m._casementDoor2->activeFlag()) << "the earlier pick stays in force";
    EXPECT_TRUE(m.isCasementWindowSelected);
    EXPECT_EQ(m.CombTextColor->color, platform::Color::rgba8(27, 138, 200));
    // The chosen family has an opaque white background and the others the same white with alpha 0,
    // so only the alpha tells the two states apart.
    EXPECT_EQ(m.CombImageBgStyle->color, platform::Color::rgba8(255, 255, 255));
    EXPECT_EQ(m.CasementTextColor->color, platform::Color::rgba8(147, 149, 149));
    EXPECT_EQ(m.CasementImageBgStyle->color, platform::Color::rgba8(255, 255, 255, 0));
}

// An internal pick replaces the door and its flag but leaves the family mark, mesh options and
// triple glass as they were. isCasementWindowSelected can therefore be true together with
// isInternalDoorSelected, and code that branches on the family has to allow for that.
TEST(LiveDoorCatalogue, AnInternalDoorKeepsTheOptionsAndFamilyOfTheDoorBefore) {
    LiveDoorWorld w;
    w.pick("onCasementWindowClicked", "oncasement2Clicked");
    w.pick("onTiltTurnClicked", "oninternal1Clicked");
    const M& m = w.m();
    EXPECT_TRUE(m.isInternalDoorSelected);
    EXPECT_TRUE(m.isCasementWindowSelected);
    EXPECT_TRUE(m._InternalDoor1->activeFlag());
    EXPECT_FALSE(m._casementDoor2->activeFlag());
    EXPECT_TRUE(m._pleatedMesh->activeFlag());
    EXPECT_TRUE(m.TripleGlass->activeFlag());
    EXPECT_EQ(m.windowTypeText->text, "Internal 1");
    EXPECT_NE(m._DynamicTextureJourneyText->text, "Internal 1")
        << "the finish text is the finish's";
    EXPECT_TRUE(w.flags()._internalKitchen1);
    EXPECT_FALSE(w.flags()._Casement2Sel);
}

// The fourth lift-and-slide door has no door: its button is not in the scene, and its handler
// clears the door before it like every pick.
TEST(LiveDoorCatalogue, TheLiftAndSlideFourPickClearsTheDoorBefore) {
    LiveDoorWorld w;
    EXPECT_EQ(w.world->find("onsliding4Clicked"), nullptr);
    w.pick("onCombinationClicked", "oncomb2Clicked");
    // The handler is called directly because there is no button to press. It still writes its
    // text, sets _Sliding4Sel and marks the lift-and-slide family, so the state names a door while
    // none is shown.
    w.m().onsliding4Clicked();
    w.world.step();
    const M& m = w.m();
    EXPECT_EQ(m.windowTypeText->text, "SLIDING 4");
    EXPECT_TRUE(w.flags()._Sliding4Sel);
    EXPECT_FALSE(w.flags()._Comb2Sel);
    for (Obj d : kDoors)
        EXPECT_FALSE((m.*d)->activeFlag()) << (m.*d)->name();
    EXPECT_TRUE(m.isSlidingWindowSelected);
    EXPECT_TRUE(m._NormalMesh->activeFlag());
    EXPECT_TRUE(m._PullDownMesh->activeFlag());
    EXPECT_FALSE(m.TripleGlass->activeFlag());
}

// Handle colours: what each button writes and which material it puts on its type's handles.
struct ColourRow {
    // The type handler is run before the colour handler, the order in which a user reaches a
    // colour.
    void (M::*type)();
    void (M::*colour)();
    const char* name;
    const char* saved;
    const char* selected;
    const char* word;
    // Index into the manager's _colors. Index 1 goes under the words "GOLD", "Bronze" and "BRONZE"
    // depending on the handle type, so the word does not identify the material by itself.
    int material; // chrome 0, gold 1, white 2, black 3
    std::vector<platform::SceneObject*> M::*handles;
};

// Names the failing case by its colour button, in the same way as for the door picks.
void PrintTo(const ColourRow& r, std::ostream* os) {
    *os << r.name;
}

class LiveDoorHandleColours : public ::testing::TestWithParam<ColourRow> {};

// The door stays Sliding2 for every row, yet the Scroll rows put on the casement handles. The
// handle type decides which list is shown, not the door.
TEST_P(LiveDoorHandleColours, PutTheirMaterialOnTheirTypeAndShowItAlone) {
    const ColourRow& r = GetParam();
    LiveDoorWorld w;
    w.pick("onVillaClicked", "onVilla2Clicked");
    // Two steps forward, leaving the door step and then the finish step, which ends on the
    // handles. The door is already chosen, so forward does not pick Casement 2.
    w.forward(2);
    w.m().onInline1Clicked(); // another type's handles on first
    (w.m().*r.type)();
    (w.m().*r.colour)();
    w.world.step();
    const M& m = w.m();
    EXPECT_TRUE(m._isHandleSelected);
    // Three separate texts are written: the saved one carries the colour number, as in "Flush3",
    // the selected one only the type, and the third the colour word.
    EXPECT_EQ(m._DynamicHandleJourneyText->text, r.saved);
    EXPECT_EQ(m._SelectedHandleJourneyText->text, r.selected);
    EXPECT_EQ(m._DynamicHandleColorJourneyText->text, r.word);
    // All handles in the type's list must be on and carry the material, including those that
    // belong to other doors.
    for (auto* h : m.*r.handles) {
        EXPECT_TRUE(h->activeFlag());
        EXPECT_EQ(h->getComponent<platform::Renderer>()->material(), m._colors[size_t(r.material)]);
    }
    // Without this condition a row for the inline type would contradict the loop above, which
    // expects those same handles to be on.
    if (r.handles != &M::slidingDoorInlineHandles)
        for (auto* h : m.slidingDoorInlineHandles)
            EXPECT_FALSE(h->activeFlag()) << "one type's handles at a time";
}

// The words are compared exactly as each handler writes them, so "White" and "WHITE" are different
// expectations although both go with material 2.
INSTANTIATE_TEST_SUITE_P(
    Colours, LiveDoorHandleColours,
    ::testing::Values(ColourRow{&M::onFlushClicked, &M::onFlush3Clicked, "Flush3", "Flush", "Flush",
                                "GOLD", 1, &M::slidingDoorFlushHandles},
                      ColourRow{&M::onScrollClicked, &M::onScroll2Clicked, "Scroll2", "Scroll",
                                "Scroll", "BLACK", 3, &M::casementDoorHandle},
                      ColourRow{&M::onScrollClicked, &M::onScroll3Clicked, "Scroll3", "Scroll",
                                "Scroll", "CHROME", 0, &M::casementDoorHandle},
                      ColourRow{&M::onDLineClicked, &M::onDLine2Clicked, "DLine2", "D Line",
                                "D-LINE", "WHITE", 2, &M::slidingDoorDLineHandles},
                      ColourRow{&M::onBiFoldClicked, &M::onBiFold1Clicked, "BiFold1", "BiFold",
                                "BiFold", "White", 2, &M::slideAndFoldDoorHandle},
                      ColourRow{&M::onBiFoldClicked, &M::onBiFold2Clicked, "BiFold2", "BiFold",
                                "BiFold", "Bronze", 1, &M::slideAndFoldDoorHandle},
                      ColourRow{&M::onDSCClicked, &M::onDSC1Clicked, "DSC1", "DSC", "DSC", "BRONZE",
                                1, &M::liftAndSlideDoorHandle}));

TEST(LiveDoorHandles, ATypeButtonOpensItsColoursAndWritesNothing) {
    LiveDoorWorld w;
    w.pick("onVillaClicked", "onVilla2Clicked");
    w.forward(2);
    w.press("onPatioFlushClicked");
    const M& m = w.m();
    // The patio flush colours are entry 4 of the list, and opening them must close every other
    // colour list.
    for (size_t i = 0; i < m._HandleColorTypes.size(); ++i)
        EXPECT_EQ(m._HandleColorTypes[i]->activeFlag(), i == 4) << i;
    EXPECT_TRUE(m._HandleColorPanel->activeFlag());
    // Pressing a type is not yet a choice. The flag stays false until a colour is pressed, and
    // that is why the next step forward still applies a default.
    EXPECT_FALSE(m._isHandleSelected);
    // Leaving without a colour puts the family's default on.
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(m._DynamicHandleJourneyText->text, "InLine");
}

// Bars are offered by the glass just pressed and the family of the door.
struct BarsRow {
    const char* family;
    const char* model;
    // Whether bars are offered with single and with double glass. Triple glass has no column
    // because the test expects no bars with it for any family.
    bool single, dbl;
};

void PrintTo(const BarsRow& r, std::ostream* os) {
    *os << r.model;
}

class LiveDoorBarsOffer : public ::testing::TestWithParam<BarsRow> {};

// The offer depends on both the door's family and the last glass pressed. For lift-and-slide,
// single glass brings up the message, and double glass then replaces it with the two bar buttons.
TEST_P(LiveDoorBarsOffer, SingleAndDoubleGlassOfferBarsByFamily) {
    const BarsRow& r = GetParam();
    LiveDoorWorld w;
    w.pick(r.family, r.model);
    // Three steps, through door, finish and handles, end on the glass step.
    w.forward(3);
    const M& m = w.m();
    // The pair type is deduced as const char* and bool for all three entries, which the braced
    // list needs in order to have a single element type.
    for (auto [button, offered] :
         {std::pair{"onSingleGlassClicked", r.single}, std::pair{"onDoubleGlassClicked", r.dbl},
          std::pair{"onTripleGlassClicked", false}}) {
        SCOPED_TRACE(button);
        // tap reports whether the button could be pressed. A press that fails is accepted only on
        // a door without triple glass, such as Sliding3; elsewhere the assertion fails.
        if (!w.tap(button)) {
            ASSERT_FALSE(m.TripleGlass->activeFlag()); // not offered on this door
            continue;
        }
        w.world.step();
        // The two bar buttons appear together or not at all, and the message is shown exactly when
        // they are not.
        EXPECT_EQ(m._SingleGeorgian->activeFlag(), offered);
        EXPECT_EQ(m._DoubleGeorgian->activeFlag(), offered);
        EXPECT_EQ(m.messageBar->activeFlag(), !offered);
    }
}

// One door stands for each family. Casement and slide-and-fold offer bars with either glass,
// lift-and-slide only with double and the sliding door only with single.
INSTANTIATE_TEST_SUITE_P(
    Families, LiveDoorBarsOffer,
    ::testing::Values(BarsRow{"onCasementWindowClicked", "oncasement1Clicked", true, true},
                      BarsRow{"onSlidingWindowClicked", "onsliding1Clicked", false, true},
                      BarsRow{"onCombinationClicked", "oncomb1Clicked", true, true},
                      BarsRow{"onVillaClicked", "onVilla3Clicked", true, false}));

TEST(LiveDoorGlass, EachGlassShowsItsSheets) {
    LiveDoorWorld w;
    // No door has been picked, so forward picks Casement 2 itself before it moves on.
    w.forward(3);
    const M& m = w.m();
    // Looks up a sheet by its index in the scene's glass list. The numbers in this test are tied
    // to the order of that list, so reordering it breaks them.
    auto shown = [&](int i) { return m.glass[size_t(i)]->activeFlag(); };
    w.press("onDoubleGlassClicked");
    EXPECT_TRUE(shown(126));
    EXPECT_FALSE(shown(127));
    EXPECT_TRUE(shown(124));
    EXPECT_FALSE(shown(125));
    EXPECT_EQ(m._DynamicGlassJourneyText->text, "Double");
    EXPECT_EQ(m._DoubleGlass->color, platform::Color::rgba8(0, 124, 194));
    // Changing the glass must also undo what went with the one before: the bar buttons go and the
    // double glass button returns to white.
    w.press("onTripleGlassClicked");
    EXPECT_TRUE(shown(95));
    EXPECT_FALSE(shown(96));
    EXPECT_FALSE(m._SingleGeorgian->activeFlag());
    EXPECT_EQ(m._DoubleGlass->color, platform::Color::white());
    w.press("onSingleGlassClicked");
    EXPECT_TRUE(shown(126));
    EXPECT_FALSE(shown(1));
    EXPECT_EQ(m._SelectedGlassJourneyText->text, "Single");
}

// The same button works as a toggle while another trim's button works as a replacement, so at most
// one kind of trim is on at a time.
TEST(LiveDoorTrims, ATrimPressedAgainComesOffAndAnotherReplacesIt) {
    LiveDoorWorld w;
    w.forward(4);
    const M& m = w.m();
    w.press("onLTrimClicked");
    EXPECT_EQ(m._DynamicTrimsJourneyText->text, "L-Trim");
    EXPECT_TRUE(m.trims[1]->activeFlag());
    // A trim is made of several pieces spread over the list; L-trim includes at least entries 1
    // and 57.
    EXPECT_TRUE(m.trims[57]->activeFlag());
    w.press("onBullNoseClicked");
    EXPECT_EQ(m._SelectedTrimJourneyText->text, "Bullnose");
    EXPECT_FALSE(m.trims[1]->activeFlag());
    EXPECT_TRUE(m.trims[56]->activeFlag());
    // The second press on the same trim turns every entry off and puts "None" in the text, not an
    // empty string.
    w.press("onBullNoseClicked");
    EXPECT_EQ(m._DynamicTrimsJourneyText->text, "None");
    for (auto* t : m.trims)
        EXPECT_FALSE(t->activeFlag());
}

// meshClickCount follows the kinds that are on. Normal makes it 1 and pull-down 2; pleated then
// takes the place of pull-down, and pressing normal again removes that kind and leaves 1.
TEST(LiveDoorMesh, PullDownAndPleatedAreOneKindAndNormalAnother) {
    LiveDoorWorld w;
    w.pick("onVillaClicked", "onVilla4Clicked");
    w.forward(5);
    M& m = w.m();
    // The handlers are called directly, so the sequence does not depend on which mesh buttons this
    // door offers.
    m.onNormalMeshClicked();
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "Normal");
    EXPECT_TRUE(m._meshSlidingDoor4Clone->activeFlag());
    m.onPullDownMeshClicked();
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "PullDown");
    EXPECT_TRUE(m._pulldownCasement1->activeFlag());
    EXPECT_EQ(m.meshClickCount, 2);
    // Pleated and pull-down exclude each other, so the pull-down mesh has to go when pleated comes
    // on.
    m.onPleatedMeshClicked();
    EXPECT_FALSE(m._pulldownCasement1->activeFlag());
    EXPECT_TRUE(m.pleatedMeshes.front()->activeFlag());
    EXPECT_EQ(m._SelectedMeshJourneyText->text, "Pleated");
    m.onNormalMeshClicked();
    EXPECT_FALSE(m._meshSlidingDoor4->activeFlag());
    EXPECT_EQ(m._DynamicMeshJourneyText->text, "Pleated") << "the kind still on";
    EXPECT_EQ(m.meshClickCount, 1);
}

// Single and double bars replace each other, and a repeated press on the kind already on removes
// it.
TEST(LiveDoorBars, SingleThenDoubleThenSingleAgain) {
    LiveDoorWorld w;
    w.forward(3);
    w.press("onSingleGlassClicked");
    w.forward(0);
    M& m = w.m();
    m.onSingleGeorgianClicked();
    EXPECT_EQ(m._DynamicBarJourneyText->text, "SingleBar");
    EXPECT_TRUE(m.SingleGeorgianCasement[1]->activeFlag());
    // Changing to double has to reset _AlreadySingleBarClicked as well as hide the single bars; if
    // it stayed set, the state would still record single bars as chosen.
    m.onDoubleGeorgianClicked();
    EXPECT_EQ(m._SelectedBarJourneyText->text, "DoubleBar");
    EXPECT_FALSE(m.SingleGeorgianCasement[1]->activeFlag());
    // The sliding doors' bars come on too although the door is Casement 2, so the handler works on
    // the bars of more than the current family.
    EXPECT_TRUE(m.DoubleGeorgianSliding[0]->activeFlag());
    EXPECT_FALSE(m._AlreadySingleBarClicked);
    m.onDoubleGeorgianClicked();
    EXPECT_EQ(m._DynamicBarJourneyText->text, "None");
    EXPECT_FALSE(m.DoubleGeorgianSliding[0]->activeFlag());
}

} // namespace
