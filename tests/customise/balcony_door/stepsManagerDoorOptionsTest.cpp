// The door catalogue, handles, glass, trims, mesh, bars, views and zoom of the balcony door.
#include "customise/balcony_door/BalconyDoorWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace {

using balcony_door_testing::BalconyDoorWorld;
using balcony_door_testing::S;
using M = talvero::stepsManagerDoor;
using Obj = platform::SceneObject* M::*;

// Every pick that has a door: its flag, family, door, screen options and triple glass.
struct PickRow {
    // family and pick are the buttons to press, in that order, and text is the door name expected
    // on screen.
    const char* family;
    const char* pick;
    const char* text;
    // Pointers to members let a row name a flag that is then read from the live objects with .*
    // inside the test.
    bool S::*flag;
    bool M::*familyFlag;
    Obj door;
    // Which mesh and glass options the door offers. With pleated and normal both false, the mesh
    // message is expected in their place.
    bool pleated, normal, triple;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of PickRow.
// Failures then print the button name and not the raw bytes of the struct.
void PrintTo(const PickRow& r, std::ostream* os) {
    *os << r.pick;
}

// Two doors from each of the four families. The rows for Sliding1 and Sliding4 differ in their
// mesh options, so the options cannot be judged by family alone.
const PickRow kPicks[] = {
    {"onCasementWindowClicked", "oncasement1Clicked", "Casement1", &S::_Casement1Sel,
     &M::isCasementWindowSelected, &M::_casementDoor1, true, false, true},
    {"onCasementWindowClicked", "oncasement4Clicked", "Casement4", &S::_Casement4Sel,
     &M::isCasementWindowSelected, &M::_casementDoor4, true, false, true},
    {"onSlidingWindowClicked", "onsliding1Clicked", "L&SD1", &S::_Sliding1Sel,
     &M::isSlidingWindowSelected, &M::_LiftSlideDoor1, true, false, true},
    {"onSlidingWindowClicked", "onsliding3Clicked", "L&SD3", &S::_Sliding3Sel,
     &M::isSlidingWindowSelected, &M::_LiftSlideDoor3, true, false, true},
    {"onCombinationClicked", "oncomb2Clicked", "S&FD2", &S::_Comb2Sel, &M::isCombWindowSelected,
     &M::_SlideFoldDoor2, true, false, true},
    {"onCombinationClicked", "oncomb4Clicked", "S&FD4", &S::_Comb4Sel, &M::isCombWindowSelected,
     &M::_SildeFoldDoor4, true, false, true},
    {"onVillaClicked", "onVilla1Clicked", "Sliding1", &S::_Villa1Sel, &M::isVillaWindowSelected,
     &M::_slidingDoor1, false, false, false},
    {"onVillaClicked", "onVilla4Clicked", "Sliding4", &S::_Villa4Sel, &M::isVillaWindowSelected,
     &M::_slidingDoor4, false, true, false},
};

class DoorPicks : public ::testing::TestWithParam<PickRow> {};

TEST_P(DoorPicks, ShowTheirDoorAloneSetTheirFlagAloneAndOfferTheirOptions) {
    const PickRow& r = GetParam();
    BalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    // A flag left by an earlier pick and one of another visit's window.
    w.pick("onCasementWindowClicked", "oncasement3Clicked");
    // Set by hand to stand for a choice made in another scene; the pick below must leave it as it
    // is.
    w.flags()._TandT1Sel = true;
    w.pick(r.family, r.pick);
    const M& m = w.m();
    EXPECT_EQ(w.text(m.windowTypeText), r.text);
    EXPECT_FALSE(w.flags()._noWindowSelected);
    EXPECT_TRUE(w.flags().*r.flag);
    // No row uses Casement 3, so this expects false and proves that the earlier pick's flag was
    // cleared.
    EXPECT_EQ(w.flags()._Casement3Sel, r.flag == &S::_Casement3Sel);
    EXPECT_TRUE(w.flags()._TandT1Sel); // not a flag of a door in this scene
    EXPECT_TRUE(m.*r.familyFlag);
    // The list includes the Casement 3 door shown by the first pick, so that one must be hidden
    // again too.
    for (Obj d : {&M::_casementDoor1, &M::_casementDoor3, &M::_casementDoor4, &M::_LiftSlideDoor1,
                  &M::_LiftSlideDoor3, &M::_SlideFoldDoor2, &M::_SildeFoldDoor4, &M::_slidingDoor1,
                  &M::_slidingDoor4})
        EXPECT_EQ((m.*d)->activeFlag(), d == r.door) << (m.*d)->name();
    EXPECT_EQ(m._pleatedMesh->activeFlag(), r.pleated);
    EXPECT_EQ(m._NormalMesh->activeFlag(), r.normal);
    EXPECT_FALSE(m._PullDownMesh->activeFlag());
    EXPECT_FALSE(m._slidingMesh->activeFlag());
    EXPECT_EQ(m.messageMesh->activeFlag(), !r.pleated && !r.normal);
    EXPECT_EQ(m.TripleGlass->activeFlag(), r.triple);
    EXPECT_FALSE(m.FrostedGlass->activeFlag());
    // Both views move to the places of this door.
    const auto i = size_t(w.m().doorOnShow());
    EXPECT_EQ(m.interiorDrawing->transform().localPosition(), m.interiorCams[i]);
    EXPECT_EQ(m.exteriorDrawing->transform().localPosition(), m.exteriorCams[i]);
    // The journey text follows the flag.
    w.press("_forwardFromWindowSelPanel");
    EXPECT_EQ(w.text(m._SelectedWindowJourneyText), r.text);
}

// Tests are named after the pick button, so each button may appear once in the table.
INSTANTIATE_TEST_SUITE_P(Catalogue, DoorPicks, ::testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.pick); });

// Handle colours: the text names the material the handles get.
struct ColourRow {
    // The first four fields are buttons in the order they are pressed: door family, door, handle
    // type and colour.
    const char* family;
    const char* model;
    const char* type;
    const char* colour;
    // saved and selected are separate because the two texts can differ: the D Line row saves "D
    // Line" but shows "DLine".
    const char* saved;
    const char* selected;
    // The colour word shown to the user, which is also compared with the upper-cased name of the
    // handles' material.
    const char* word;
    // The list of handles that must be visible; the handles in the other lists must be hidden.
    std::vector<platform::SceneObject*> M::*handles;
};

class DoorHandleColours : public ::testing::TestWithParam<ColourRow> {};

TEST_P(DoorHandleColours, PutTheirNamedColourOnTheirHandlesAlone) {
    const ColourRow& c = GetParam();
    BalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    w.pick(c.family, c.model);
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    w.press(c.type);
    EXPECT_TRUE(w.shown(w.m()._HandleColorPanel));
    // The type button opens the colours, but no handle counts as selected until a colour is
    // pressed.
    EXPECT_FALSE(w.m()._isHandleSelected);
    w.press(c.colour);
    const M& m = w.m();
    EXPECT_TRUE(m._isHandleSelected);
    EXPECT_EQ(w.text(m._DynamicHandleJourneyText), c.saved);
    EXPECT_EQ(w.text(m._SelectedHandleJourneyText), c.selected);
    EXPECT_EQ(w.text(m._DynamicHandleColorJourneyText), c.word);
    // Bronze is the exception to the naming rule: the text says BRONZE while the material is
    // called GOLD. Other words must match the material name, so "BLACK" expects a material named
    // black in any case.
    const std::string want = std::string(c.word) == "BRONZE" ? "GOLD" : c.word;
    for (auto* h : m.*c.handles) {
        EXPECT_TRUE(h->activeFlag());
        std::string name = h->getComponent<platform::Renderer>()->material()->name;
        for (auto& ch : name)
            ch = char(std::toupper(ch));
        EXPECT_EQ(name, want) << h->name();
    }
    // Goes through the handle lists of all types, and comparing the member pointers skips the one
    // under test. A new handle type has to be added here to be covered.
    for (auto list :
         {&M::casementDoorHandle, &M::liftAndSlideDoorHandle, &M::slideAndFoldDoorHandle,
          &M::slidingDoorInlineHandles, &M::slidingDoorPullHandles, &M::slidingDoorFlushHandles,
          &M::slidingDoorPatioHandles, &M::slidingDoorDLineHandles})
        if (list != c.handles)
            for (auto* h : m.*list)
                EXPECT_FALSE(h->activeFlag());
}

// Named after the colour button and not the type, because Scroll appears twice with different
// colours and test names must be unique.
INSTANTIATE_TEST_SUITE_P(
    EveryType, DoorHandleColours,
    ::testing::Values(
        ColourRow{"onVillaClicked", "onVilla1Clicked", "onInlineClicked", "onInline1Clicked",
                  "InLine", "InLine", "BLACK", &M::slidingDoorInlineHandles},
        ColourRow{"onVillaClicked", "onVilla2Clicked", "onFlushClicked", "onFlush4Clicked", "Flush",
                  "Flush", "CHROME", &M::slidingDoorFlushHandles},
        ColourRow{"onVillaClicked", "onVilla3Clicked", "onPullClicked", "onPull3Clicked", "Pull",
                  "Pull", "GOLD", &M::slidingDoorPullHandles},
        ColourRow{"onCasementWindowClicked", "oncasement1Clicked", "onScrollClicked",
                  "onScroll2Clicked", "Scroll", "Scroll", "BLACK", &M::casementDoorHandle},
        ColourRow{"onCasementWindowClicked", "oncasement1Clicked", "onScrollClicked",
                  "onScroll3Clicked", "Scroll", "Scroll", "CHROME", &M::casementDoorHandle},
        ColourRow{"onVillaClicked", "onVilla4Clicked", "onPatioFlushClicked", "onPatio2Clicked",
                  "Patio", "Patio", "WHITE", &M::slidingDoorPatioHandles},
        ColourRow{"onVillaClicked", "onVilla1Clicked", "onDLineClicked", "onDLine1Clicked",
                  "D Line", "DLine", "BLACK", &M::slidingDoorDLineHandles},
        ColourRow{"onCombinationClicked", "oncomb1Clicked", "onBiFoldClicked", "onBiFold2Clicked",
                  "BiFold", "BiFold", "BRONZE", &M::slideAndFoldDoorHandle},
        ColourRow{"onSlidingWindowClicked", "onsliding2Clicked", "onDSCClicked", "onDSC2Clicked",
                  "DSC", "DSC", "WHITE", &M::liftAndSlideDoorHandle}),
    [](const auto& info) { return std::string(info.param.colour); });

TEST(stepsManagerDoorOptions, TheHandleTypesOfferedFollowTheFamily) {
    struct Case {
        const char* family;
        const char* pick;
        // Indices into _handlesType that should be active; the others among 0 to 8 must be hidden.
        std::vector<int> shown;
    };
    for (const Case& c : {Case{"onSlidingWindowClicked", "onsliding1Clicked", {0}},
                          Case{"onCasementWindowClicked", "oncasement2Clicked", {5}},
                          Case{"onCombinationClicked", "oncomb1Clicked", {8}},
                          Case{"onVillaClicked", "onVilla2Clicked", {2, 3, 4, 6, 7}}}) {
        // Four worlds run in one test, so the trace tells which pick a failure belongs to.
        SCOPED_TRACE(c.pick);
        // A new world for each case, so that flags and handles from the previous door cannot
        // affect the next.
        BalconyDoorWorld w;
        w.press("_forwardFromColorPanel");
        w.pick(c.family, c.pick);
        w.press("_forwardFromWindowSelPanel");
        w.press("_forwardFromTextureSelPanel");
        // Checks both directions: for Casement 2 index 5 must be active and the other eight must
        // not.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w.m()._handlesType[size_t(i)]->activeFlag(),
                      std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end())
                << i;
    }
}

// The saved type is the one whose colour is on the door.
TEST(stepsManagerDoorOptions, ATypeButtonAloneChangesNoHandleAndNoSavedText) {
    BalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    w.pick("onVillaClicked", "onVilla2Clicked");
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    w.press("onFlushClicked");
    w.press("onFlush1Clicked");
    // Pull is opened after a Flush colour was put on, and no Pull colour is pressed, so Flush must
    // remain both the saved type and the visible one.
    w.press("onPullClicked");
    EXPECT_EQ(w.text(w.m()._DynamicHandleJourneyText), "Flush");
    for (auto* h : w.m().slidingDoorFlushHandles)
        EXPECT_TRUE(h->activeFlag());
}

TEST(stepsManagerDoorOptions, GlassShowsItsSheetsAndOffersBarsByFamily) {
    BalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    w.pick("onSlidingWindowClicked", "onsliding1Clicked");
    // Goes from the door step through texture and handles to the glass step.
    for (const char* f :
         {"_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel", "_forwardFromHandlePanel"})
        w.press(f);
    const M& m = w.m();
    // Counts the active sheets over the whole glass list, adding each flag as 0 or 1.
    auto count = [&] {
        size_t n = 0;
        for (auto* g : m.glass)
            n += g->activeFlag();
        return n;
    };
    w.press("onSingleGlassClicked");
    // The counts follow the scene's contents: 43 sheets for single and 86, twice as many, for
    // double. Triple gives 96 and not 129, so it cannot be worked out from the single count.
    EXPECT_EQ(count(), 43u);
    EXPECT_FALSE(m._SingleGeorgian->activeFlag()); // lift-and-slide: no bars in single glass
    EXPECT_TRUE(m.messageBar->activeFlag());
    w.press("onDoubleGlassClicked");
    EXPECT_EQ(count(), 86u);
    EXPECT_TRUE(m._SingleGeorgian->activeFlag());
    EXPECT_FALSE(m.messageBar->activeFlag());
    w.press("onTripleGlassClicked");
    EXPECT_EQ(count(), 96u);
    // With triple glass the double bars are withdrawn again, although this family had bars offered
    // for double glass.
    EXPECT_FALSE(m._DoubleGeorgian->activeFlag());
    EXPECT_EQ(w.text(m._DynamicGlassJourneyText), "Triple");
    EXPECT_FALSE(m._noGlassSelected);
}

TEST(stepsManagerDoorOptions, TrimsMeshAndBarsSayWhatIsOnTheDoor) {
    BalconyDoorWorld w;
    // Presses the first four forward buttons. No door is chosen yet, so forwardTo picks Casement 2
    // before the second press.
    w.forwardTo(4); // glass step, Casement 2
    w.press("onSingleGlassClicked");
    w.press("_forwardFromGlassPanel");
    const M& m = w.m();
    // Trims lie in the list in groups of four, one of each kind, so kind 1 is found at 1, 5, 9 and
    // so on. Adding a kind or changing the order would break this stride.
    auto shownOf = [&](int kind) {
        size_t n = 0;
        for (size_t i = size_t(kind); i < m.trims.size(); i += 4)
            n += m.trims[i]->activeFlag();
        return n;
    };
    // Bull nose is pressed first so that the L trim has something to replace: kind 0 must drop to
    // 0 while kind 1 reaches 15.
    w.press("onBullNoseClicked");
    w.press("onLTrimClicked");
    EXPECT_EQ(shownOf(0), 0u);
    EXPECT_EQ(shownOf(1), 15u);
    EXPECT_EQ(w.text(m._DynamicTrimsJourneyText), "LTrim");
    // A second press on the trim already shown takes it off, which sets the text back to None and
    // the no-trims flag to true.
    w.press("onLTrimClicked");
    EXPECT_EQ(shownOf(1), 0u);
    EXPECT_EQ(w.text(m._DynamicTrimsJourneyText), "None");
    EXPECT_TRUE(m._noTrimsSelected);

    w.press("_forwardFromTrimPanel");
    w.press("onPleatedMeshClicked");
    EXPECT_EQ(w.text(m._DynamicMeshJourneyText), "Pleated");
    EXPECT_TRUE(m._meshCasementDoor2->activeFlag());
    // The pull-down is the same kind: it replaces the pleated screens, and saves as pleated.
    w.m().onPullDownMeshClicked(); // offered only with a door this scene does not hold
    EXPECT_FALSE(m._meshCasementDoor2->activeFlag());
    EXPECT_TRUE(m._pulldownCasement1->activeFlag());
    EXPECT_EQ(w.text(m._DynamicMeshJourneyText), "Pleated");
    // As with trims, repeating the same choice removes it. The click count must be back at 0, so
    // that the next press puts a mesh on again.
    w.m().onPullDownMeshClicked();
    EXPECT_EQ(w.text(m._DynamicMeshJourneyText), "None");
    EXPECT_EQ(m.meshClickCount, 0);

    w.press("_forwardFromMeshPanel");
    w.press("onSingleGeorgianClicked");
    // Double bars are pressed while single ones are on, so the single bars must go without a press
    // of their own.
    w.press("onDoubleGeorgianClicked");
    for (auto* b : m.SingleGeorgianCasement)
        EXPECT_FALSE(b->activeFlag());
    // Reads the slide-and-fold list although a casement door is on show: bars are switched on for
    // other families' doors too, not just for the visible one.
    for (auto* b : m.DoubleGeorgianSlideFold)
        EXPECT_TRUE(b->activeFlag());
    EXPECT_EQ(w.text(m._DynamicBarJourneyText), "DoubleBar");
    // Pressing the same bars again removes them, and the casement list is checked this time.
    w.press("onDoubleGeorgianClicked");
    for (auto* b : m.DoubleGeorgianCasement)
        EXPECT_FALSE(b->activeFlag());
    EXPECT_EQ(w.text(m._DynamicBarJourneyText), "None");
}

// The object must carry a Camera, since the component is used without a null check.
float fov(platform::SceneObject* o) {
    return o->getComponent<platform::Camera>()->fieldOfView;
}

TEST(stepsManagerDoorOptions, ZoomActsOnTheOutsideViewWithinItsLimits) {
    BalconyDoorWorld w;
    auto* out = w.m().exteriorDrawing;
    // Kept to prove at the end that zooming leaves the inside camera alone.
    const float inside = fov(w.m().interiorDrawing);
    // A fixed start makes the steps easy to follow: zooming in takes 30 off, giving 30, and two
    // steps out give 60 and then 90. The third step out must change nothing.
    out->getComponent<platform::Camera>()->fieldOfView = 60;
    w.m().onZoomClidked();
    EXPECT_FLOAT_EQ(fov(out), 30);
    w.m().ZoomOut();
    w.m().ZoomOut();
    EXPECT_FLOAT_EQ(fov(out), 90);
    w.m().ZoomOut(); // not below 89
    EXPECT_FLOAT_EQ(fov(out), 90);
    // Three steps of 30 from 90 would already reach 0, so five presses test the lower limit, which
    // has to keep the angle at 1 or more.
    for (int i = 0; i < 5; ++i)
        w.m().onZoomClidked();
    EXPECT_GE(fov(out), 1.f);
    EXPECT_FLOAT_EQ(fov(w.m().interiorDrawing), inside);
}

TEST(stepsManagerDoorOptions, TheSliderMapsItsRangeOnTheInsideView) {
    BalconyDoorWorld w;
    auto* in = w.m().interiorDrawing;
    // The limits are relative to the angle the scene opens with, so the test reads it and does not
    // assume a number.
    const float f0 = fov(in);
    // The ends of the slider lie 30 either side of the opening angle: 0 gives f0 - 30 and 1 gives
    // f0 + 30.
    w.m()._Slider->setValue(0);
    EXPECT_FLOAT_EQ(fov(in), f0 - 30);
    w.m()._Slider->setValue(1);
    EXPECT_FLOAT_EQ(fov(in), f0 + 30);
    // Out of its range (set from elsewhere), the slider leaves the camera alone.
    in->getComponent<platform::Camera>()->fieldOfView = f0 + 40;
    w.m()._Slider->setValue(0.5f);
    EXPECT_FLOAT_EQ(fov(in), f0 + 40);
    // The views: one at a time, the slider only with the inside one.
    w.press("extButton");
    EXPECT_FALSE(w.shown(w.m().interiorDrawing));
    EXPECT_TRUE(w.shown(w.m().exteriorDrawing));
    // Checks the slider's parent, which is hidden with the inside view and must come back with it.
    EXPECT_FALSE(w.shown(w.m()._Slider->object().parent()));
    w.press("intButton");
    EXPECT_TRUE(w.shown(w.m().interiorDrawing));
    EXPECT_TRUE(w.shown(w.m()._Slider->object().parent()));
}

} // namespace
