// The aluminium balcony door's options: the door catalogue, the handles, the finish rule of the
// slim sliders, glass, mesh and zoom, as a user of the scene sees them.
#include "customise/balcony_door/AluminiumBalconyDoorWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using balcony_door_testing::AluminiumBalconyDoorWorld;
using M = talvero::stepsManagerDoor_AL;
using S = talvero::Statics_NonDestructables;
using Flag = bool S::*;
using platform::Color;
using platform::Renderer;

// True only for a list that is not empty, has no null entry and whose objects all have the wanted
// flag. Calls with true and false are therefore not opposites: a list with one of two handles on
// fails both.
bool allShown(const M::Objects& list, bool shown) {
    for (auto* o : list)
        if (!o || o->activeFlag() != shown)
            return false;
    return !list.empty();
}

// Compares pointers, so the objects must share the very same material; a copy that looks alike
// does not count. The entries must be non-null and have a renderer, because both are dereferenced.
// An empty list gives false.
bool allWear(const M::Objects& list, const std::shared_ptr<platform::Material>& m) {
    for (auto* o : list)
        if (o->getComponent<Renderer>()->material() != m)
            return false;
    return !list.empty();
}

// What the mesh step offers for a door: the pleated button, the normal button, or only the message
// object in their place. The door test expects exactly one of the three to be active.
enum class MeshOffer { Pleated, Normal, None };

struct DoorRow {
    const char* family;
    const char* model;
    // The index of the door. It selects the entry in the test's own door list and in both camera
    // lists, so the three must keep one order.
    int door;
    // The text shown while choosing. The journey text below is written separately and may differ:
    // the first lift-and-slide door reads "L&SD1" here and "L&S1" there.
    const char* text;
    Flag flag;
    const char* journey;
    bool M::*familyFlag;
    MeshOffer mesh;
};

void PrintTo(const DoorRow& r, std::ostream* os) {
    *os << r.model;
}

// The sixteen flags that belong to doors of this customiser, one for each row of the catalogue.
// The flags of Casement 4 and 5 are left out, since no door here answers to them.
const Flag kDoorFlags[] = {
    &S::_Casement1Sel,      &S::_Casement2Sel,      &S::_Casement3Sel,      &S::_liftSlidedoor1Sel,
    &S::_liftSlidedoor2Sel, &S::_SlideFoldDoor1Sel, &S::_SlideFoldDoor2Sel, &S::_SlideFolddoor3Sel,
    &S::_SlideFolddoor4Sel, &S::_SlideFoldDoor5Sel, &S::_Sliding1Sel,       &S::_Sliding2Sel,
    &S::_Sliding3Sel,       &S::slimSlider1Sel,     &S::slimSlider2Sel,     &S::slimSlider3Sel};

class AluminiumDoorModels : public ::testing::TestWithParam<DoorRow> {};

// Each door button puts its door alone on the balcony and decides what the later steps offer;
// a door flag another customiser left set names no door here.
TEST_P(AluminiumDoorModels, PutTheirDoorOnTheBalconyWithItsOffers) {
    const DoorRow& r = GetParam();
    // Prepares the shared flags with two foreign doors, so a manager that took them for its own
    // would put the wrong door on show or disturb the texts.
    AluminiumBalconyDoorWorld w(true, [](S& s) {
        s._Casement4Sel = true;
        s._Casement5Sel = true;
    });
    w.press("_forwardFromColorPanel");
    w.pick(r.family, r.model);
    M& m = w.m();
    EXPECT_EQ(w.text(m.windowTypeText), r.text);
    EXPECT_FALSE(w.flags()._noWindowSelected);
    // Walks all sixteen flags, so the test finds both a missing flag of the picked door and a
    // second one that should be off.
    for (Flag f : kDoorFlags)
        EXPECT_EQ(w.flags().*f, f == r.flag);
    const std::vector<bool M::*> families{&M::isCasementWindowSelected, &M::isLiftAndSlideSelected,
                                          &M::isSlideAndFoldSelected, &M::isSlidingWindowSelected,
                                          &M::isSlimSliderSelected};
    for (bool M::*f : families)
        EXPECT_EQ(m.*f, f == r.familyFlag);
    // The order has to match the door constants of the manager, because the position in this list
    // is compared with r.door and the same number indexes the camera lists.
    const std::vector<platform::SceneObject*> doors{
        m._casementDoor1,  m._casementDoor2,   m._casementDoor3,   m._liftSlideDoor1,
        m._liftSlideDoor2, m._slideFoldDoor1,  m._slideFoldDoor2,  m._slideFoldDoor3,
        m._slideFoldDoor4, m._slideFoldDoor5,  m._slidingDoor1,    m._slidingDoor2,
        m._slidingDoor3,   m._slimSliderDoor1, m._slimSliderDoor2, m._slimSliderDoor3};
    for (size_t i = 0; i < doors.size(); ++i)
        EXPECT_EQ(doors[i]->activeFlag(), int(i) == r.door) << i;
    // Picking a door also moves both cameras to that door's place, including the view that is not
    // on show.
    EXPECT_EQ(m.interiorDrawing->transform().localPosition(), m.interiorCams[size_t(r.door)]);
    EXPECT_EQ(m.exteriorDrawing->transform().localPosition(), m.exteriorCams[size_t(r.door)]);
    EXPECT_EQ(m._pleatedMesh->activeFlag(), r.mesh == MeshOffer::Pleated);
    EXPECT_EQ(m._NormalMesh->activeFlag(), r.mesh == MeshOffer::Normal);
    EXPECT_EQ(m.messageMesh->activeFlag(), r.mesh == MeshOffer::None);
    EXPECT_FALSE(m._PullDownMesh->activeFlag());
    // Triple glass is offered to the slim sliders alone; for the other four families its button
    // must be off.
    const bool slim = r.familyFlag == &M::isSlimSliderSelected;
    EXPECT_EQ(m.TripleGlass->activeFlag(), slim);
    // The third slim slider is the one door that takes the side wall away; the other fifteen must
    // bring it back.
    EXPECT_EQ(m._balconySideWall->activeFlag(), r.door != M::slim3);
    // Called directly because the journey text is written by this method; the checks above cover
    // only what the model button does by itself.
    m.UpdateJourneyToWindow();
    EXPECT_EQ(w.text(m._SelectedWindowJourneyText), r.journey);
}

// One row per door, sixteen in all. Casement, lift-and-slide and slide-and-fold doors offer the
// pleated mesh. Of the sliding doors only the second offers a mesh, the normal one, and the slim
// sliders offer none.
const DoorRow kDoors[] = {
    {"OnCasementDoorClicked", "oncasement1Clicked", M::casement1, "Casement1", &S::_Casement1Sel,
     "Casement1", &M::isCasementWindowSelected, MeshOffer::Pleated},
    {"OnCasementDoorClicked", "oncasement2Clicked", M::casement2, "Casement2", &S::_Casement2Sel,
     "Casement2", &M::isCasementWindowSelected, MeshOffer::Pleated},
    {"OnCasementDoorClicked", "oncasement3Clicked", M::casement3, "Casement3", &S::_Casement3Sel,
     "Casement3", &M::isCasementWindowSelected, MeshOffer::Pleated},
    {"OnLiftSlideDoorClicked", "LiftAndSlide1", M::liftSlide1, "L&SD1", &S::_liftSlidedoor1Sel,
     "L&S1", &M::isLiftAndSlideSelected, MeshOffer::Pleated},
    {"OnLiftSlideDoorClicked", "LiftAndSlide2", M::liftSlide2, "L&SD2", &S::_liftSlidedoor2Sel,
     "L&S2", &M::isLiftAndSlideSelected, MeshOffer::Pleated},
    {"SlideAndFoldDoorClicked", "SlideAndFold1Clicked", M::slideFold1, "S&FD1",
     &S::_SlideFoldDoor1Sel, "S&FD1", &M::isSlideAndFoldSelected, MeshOffer::Pleated},
    {"SlideAndFoldDoorClicked", "SlideAndFold2Clicked", M::slideFold2, "S&FD2",
     &S::_SlideFoldDoor2Sel, "S&FD2", &M::isSlideAndFoldSelected, MeshOffer::Pleated},
    {"SlideAndFoldDoorClicked", "SlideAndFold3Clicked", M::slideFold3, "S&FD3",
     &S::_SlideFolddoor3Sel, "S&FD3", &M::isSlideAndFoldSelected, MeshOffer::Pleated},
    {"SlideAndFoldDoorClicked", "SlideAndFold4Clicked", M::slideFold4, "S&FD4",
     &S::_SlideFolddoor4Sel, "S&FD4", &M::isSlideAndFoldSelected, MeshOffer::Pleated},
    {"SlideAndFoldDoorClicked", "SlideAndFold5Clicked", M::slideFold5, "S&FD5",
     &S::_SlideFoldDoor5Sel, "S&FD5", &M::isSlideAndFoldSelected, MeshOffer::Pleated},
    {"SlidingDoorClicked", "OnSliding1Clicked", M::sliding1, "Sliding1", &S::_Sliding1Sel,
     "Sliding1", &M::isSlidingWindowSelected, MeshOffer::None},
    {"SlidingDoorClicked", "OnSliding2Clicked", M::sliding2, "Sliding2", &S::_Sliding2Sel,
     "Sliding2", &M::isSlidingWindowSelected, MeshOffer::Normal},
    {"SlidingDoorClicked", "OnSliding3Clicked", M::sliding3, "Sliding3", &S::_Sliding3Sel,
     "Sliding3", &M::isSlidingWindowSelected, MeshOffer::None},
    {"OnSlimSliderDoorClicked", "OnSlimSlide1Clicked", M::slim1, "S&S1", &S::slimSlider1Sel, "SL1",
     &M::isSlimSliderSelected, MeshOffer::None},
    {"OnSlimSliderDoorClicked", "OnSlimSlide2Clicked", M::slim2, "S&S2", &S::slimSlider2Sel, "SL2",
     &M::isSlimSliderSelected, MeshOffer::None},
    {"OnSlimSliderDoorClicked", "OnSlimSlide3Clicked", M::slim3, "S&S3", &S::slimSlider3Sel, "SL3",
     &M::isSlimSliderSelected, MeshOffer::None},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, AluminiumDoorModels, ::testing::ValuesIn(kDoors),
                         [](const auto& info) { return std::string(info.param.model); });

TEST(AluminiumDoorFamilies, AFamilyButtonOpensItsRowAndStylesItselfAlone) {
    AluminiumBalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    M& m = w.m();
    w.press("SlidingDoorClicked");
    EXPECT_EQ(w.text(m.windowText), "SLIDING");
    EXPECT_TRUE(w.shown(m.windowTypeSelPanel));
    // The other four rows must be off, so that model buttons of two families are not offered
    // together.
    for (auto* row : {m._casementType, m._liftAndSlide, m._biFold, m._slimSlider})
        EXPECT_FALSE(row->activeFlag()) << row->name();
    EXPECT_TRUE(m._slidingType->activeFlag());
    EXPECT_EQ(m.SlidingTextColor->color, Color::rgba8(27, 138, 200));
    // The background is switched through its alpha: 255 shows the white behind the chosen family,
    // 0 hides it behind the others while the colour itself stays white.
    EXPECT_EQ(m.SlidingImageBgStyle->color, Color::rgba8(255, 255, 255, 255));
    EXPECT_EQ(m.CasementTextColor->color, Color::rgba8(147, 149, 149));
    EXPECT_EQ(m.CasementImageBgStyle->color, Color::rgba8(255, 255, 255, 0));
    EXPECT_TRUE(w.flags()._noWindowSelected); // a family is no door
}

// The second sliding door comes with its normal mesh; a door without that mesh takes it off.
TEST(AluminiumDoorMesh, TheSecondSlidingDoorChoosesTheNormalMeshAndAnotherDoorTakesItOff) {
    AluminiumBalconyDoorWorld w;
    w.press("_forwardFromColorPanel");
    M& m = w.m();
    w.pick("SlidingDoorClicked", "OnSliding2Clicked");
    EXPECT_EQ(w.text(m._DynamicMeshJourneyText), "Normal");
    // The door press counts like a press on the mesh button: the count goes from 0 to 1, and 0
    // stands for no mesh. Text, count and visible meshes must change together.
    EXPECT_EQ(m.meshClickCount, 1);
    EXPECT_TRUE(allShown(m._normalMeshes, true));
    // Picked again, it stays on.
    w.press("OnSliding2Clicked");
    // The mesh button works as a switch, but picking the same door twice must not: a second press
    // on the door leaves the mesh on.
    EXPECT_EQ(w.text(m._SelectedMeshJourneyText), "Normal");
    // This door offers the pleated mesh, so the normal one cannot stay. Both mesh texts, the count
    // and the objects go back to the state without a mesh.
    w.pick("OnCasementDoorClicked", "oncasement1Clicked");
    EXPECT_EQ(w.text(m._SelectedMeshJourneyText), "None");
    EXPECT_EQ(w.text(m._DynamicMeshJourneyText), "None");
    EXPECT_EQ(m.meshClickCount, 0);
    EXPECT_TRUE(allShown(m._normalMeshes, false));
}

TEST(AluminiumDoorMesh, APleatedScreenComesOffWhenPressedAgain) {
    AluminiumBalconyDoorWorld w;
    // Five forwards pass wall colour, door, texture, handles and glass, which ends on the mesh
    // step with id 7.
    w.forwardTo(5);
    M& m = w.m();
    ASSERT_EQ(m.currentactivehierarchy, 7);
    w.press("onPleatedMeshClicked");
    EXPECT_EQ(w.text(m._DynamicMeshJourneyText), "Pleated");
    EXPECT_EQ(m._pleatedMeshImg->color, Color::rgba8(37, 121, 170));
    EXPECT_TRUE(allShown(m._pleatedMeshes, true));
    EXPECT_FALSE(m._noMeshSelected);
    // The second press on the same button undoes the first: the text says None, the tint of the
    // button returns to white, the screens go off and the count falls back to 0.
    w.press("onPleatedMeshClicked");
    EXPECT_EQ(w.text(m._SelectedMeshJourneyText), "None");
    EXPECT_EQ(m._pleatedMeshImg->color, Color::white());
    EXPECT_TRUE(allShown(m._pleatedMeshes, false));
    EXPECT_EQ(m.meshClickCount, 0);
}

// One walk to the handle step with the presses made there, and the texts and colour expected after
// leaving it. An empty list of presses leaves the choice to the family's default.
struct HandleRow {
    const char* name;
    const char* family;
    const char* model;
    std::vector<const char*> presses; // on the handle step
    // The saved and the selected text are kept apart because they can differ: after a black D-line
    // press they read "D Line" and "DLine", while the type alone gives "DLine" for both.
    const char* saved;
    const char* selected;
    // The text is compared letter by letter and its case depends on the button: black reads
    // "BLACK" for the patio handle and "Black" for the D-line one, although the enum value is the
    // same.
    const char* colourText;
    M::HandleColor colour;
};

void PrintTo(const HandleRow& r, std::ostream* os) {
    *os << r.name;
}

class AluminiumDoorHandles : public ::testing::TestWithParam<HandleRow> {};

// Whatever was pressed, the handle texts and the handles on the door agree: the sliding doors
// show the D-line handles exactly when the texts name them, and every group wears the colour.
TEST_P(AluminiumDoorHandles, TextsAndTheHandleShownAgree) {
    const HandleRow& r = GetParam();
    AluminiumBalconyDoorWorld w;
    M& m = w.m();
    // A part of a casement handle that keeps its own look.
    auto keep = platform::Material::make("keep");
    // The rose is a child of the first casement handle, so painting that handle together with its
    // children would reach it. The tag is set before any handle is painted, and the material must
    // still be the same at the end.
    auto& rose = w.world->createObject("rose", m._casementHandles.casementHandle.handles.at(0));
    rose.addComponent<Renderer>(platform::MeshKind::Box, keep);
    rose.setTag("IgnoreHandleMat");
    w.press("_forwardFromColorPanel");
    w.pick(r.family, r.model);
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    // The handle step has id 5 here, not 4 as in the other balcony door, so ids must not be
    // carried over from one manager to the other.
    ASSERT_EQ(m.currentactivehierarchy, 5);
    for (const char* p : r.presses)
        w.press(p);
    // Leaving the step fills in whatever was not chosen. For a slim slider without presses this
    // gives SlimLine in black, for the other families white.
    w.press("_forwardFromHandlePanel");
    EXPECT_EQ(w.text(m._DynamicHandleJourneyText), r.saved);
    EXPECT_EQ(w.text(m._SelectedHandleJourneyText), r.selected);
    EXPECT_EQ(w.text(m._DynamicHandleColorJourneyText), r.colourText);
    EXPECT_EQ(m._handleSelectedColor, r.colour);
    const std::string saved = r.saved;
    // Both spellings mean the same handle: "DLine" is saved by the type button and "D Line" by a
    // colour button of its row.
    const bool dLine = saved == "DLine" || saved == "D Line";
    EXPECT_TRUE(allShown(m._slidingHandles.dLineHandle.handles, dLine));
    // Patio is what the sliding doors wear whenever D-line is not named. This also holds when the
    // door on the balcony is a casement or of another family.
    EXPECT_TRUE(allShown(m._slidingHandles.patioHandle.handles, !dLine));
    // The enum value is used as index into the materials, so the order of _colors must follow the
    // enum; white, for example, is entry 0.
    const auto& colour = m._colors[size_t(r.colour)];
    // The colour goes to the handles of all families, not just to the one on show. Of the two
    // sliding lists only the visible one is included, as the loop demands that the handles are on.
    for (const auto* list : {&m._casementHandles.casementHandle.handles,
                             &m._liftAndSlideHandles.liftSlideHandle.handles,
                             &m._slimSlideHandles.slimLineHandle.handles,
                             &m._slideAndFoldHandles.straightHandle.handles,
                             dLine ? &m._slidingHandles.dLineHandle.handles
                                   : &m._slidingHandles.patioHandle.handles}) {
        EXPECT_TRUE(allShown(*list, true));
        EXPECT_TRUE(allWear(*list, colour));
    }
    EXPECT_EQ(rose.getComponent<Renderer>()->material(), keep);
}

// The Default rows press nothing and show what the step fills in. The others press a type and
// mostly a colour, which can change the texts: lift-and-slide goes from "L&S" to "L&SD" as saved
// text, and slide-and-fold keeps "Straight" as saved text but selects "S&F".
const HandleRow kHandles[] = {
    {"CasementDefault",
     "OnCasementDoorClicked",
     "oncasement1Clicked",
     {},
     "Casement",
     "Casement",
     "White",
     M::HandleColor::White},
    {"CasementTitanium",
     "OnCasementDoorClicked",
     "oncasement3Clicked",
     {"CasementHandleClicked", "Casement_TitaniumHandleClick"},
     "Casement",
     "Casement",
     "Titanium",
     M::HandleColor::Titanium},
    {"SlidingDefault",
     "SlidingDoorClicked",
     "OnSliding1Clicked",
     {},
     "Patio",
     "Patio",
     "White",
     M::HandleColor::White},
    {"SlidingDLineTypeOnly",
     "SlidingDoorClicked",
     "OnSliding1Clicked",
     {"onDLineHandleClicked"},
     "DLine",
     "DLine",
     "White",
     M::HandleColor::White},
    {"SlidingDLineBlack",
     "SlidingDoorClicked",
     "OnSliding3Clicked",
     {"onDLineHandleClicked", "DLine_BlackHandleClick"},
     "D Line",
     "DLine",
     "Black",
     M::HandleColor::Black},
    {"SlidingPatioBlack",
     "SlidingDoorClicked",
     "OnSliding2Clicked",
     {"onPatioFlushHandleClicked", "Patio_BlackHandleClick"},
     "Patio",
     "Patio",
     "BLACK",
     M::HandleColor::Black},
    // A colour of the D-line row after the patio type: the colour decides.
    {"SlidingPatioTypeThenDLineColour",
     "SlidingDoorClicked",
     "OnSliding2Clicked",
     {"onPatioFlushHandleClicked", "onDLineHandleClicked", "DLine_WhiteHandleClick"},
     "D Line",
     "DLine",
     "White",
     M::HandleColor::White},
    {"LiftAndSlideDefault",
     "OnLiftSlideDoorClicked",
     "LiftAndSlide1",
     {},
     "L&S",
     "L&S",
     "White",
     M::HandleColor::White},
    {"LiftAndSlideWhite",
     "OnLiftSlideDoorClicked",
     "LiftAndSlide2",
     {"LiftAndSlideHandleClicked", "LS_BlackHandleClick"},
     "L&SD",
     "L&S",
     "Black",
     M::HandleColor::Black},
    {"SlimDefault",
     "OnSlimSliderDoorClicked",
     "OnSlimSlide1Clicked",
     {},
     "SlimLine",
     "SlimLine",
     "Black",
     M::HandleColor::Black},
    {"SlimBlack",
     "OnSlimSliderDoorClicked",
     "OnSlimSlide2Clicked",
     {"SlimLIneHandle", "SlimeLine_BlackHandle"},
     "S&S",
     "S&S",
     "Black",
     M::HandleColor::Black},
    {"SlideAndFoldDefault",
     "SlideAndFoldDoorClicked",
     "SlideAndFold1Clicked",
     {},
     "Straight",
     "Straight",
     "White",
     M::HandleColor::White},
    {"SlideAndFoldTitanium",
     "SlideAndFoldDoorClicked",
     "SlideAndFold4Clicked",
     {"StraightHandleClicked", "SF_TitaniumHandleClick"},
     "Straight",
     "S&F",
     "Titanium",
     M::HandleColor::Titanium},
};

INSTANTIATE_TEST_SUITE_P(FamiliesAndTypes, AluminiumDoorHandles, ::testing::ValuesIn(kHandles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AluminiumDoorHandleStep, OffersTheTypeButtonsOfTheDoorsFamily) {
    struct Offer {
        const char* family;
        const char* model;
        std::vector<bool> shown;
    };
    // The position in the bool list is the index in _handlesType: 0 and 1 belong to the sliding
    // doors, 2 to casement, 3 to lift-and-slide, 4 to slim sliders and 5 to slide-and-fold. Only
    // the sliding doors have two types to choose from.
    for (const Offer& o :
         {Offer{"SlidingDoorClicked", "OnSliding1Clicked", {1, 1, 0, 0, 0, 0}},
          Offer{"OnCasementDoorClicked", "oncasement1Clicked", {0, 0, 1, 0, 0, 0}},
          Offer{"OnLiftSlideDoorClicked", "LiftAndSlide1", {0, 0, 0, 1, 0, 0}},
          Offer{"OnSlimSliderDoorClicked", "OnSlimSlide1Clicked", {0, 0, 0, 0, 1, 0}},
          Offer{"SlideAndFoldDoorClicked", "SlideAndFold1Clicked", {0, 0, 0, 0, 0, 1}}}) {
        SCOPED_TRACE(o.model);
        // A new world for each family, so type buttons switched on for the previous door cannot
        // hide a mistake.
        AluminiumBalconyDoorWorld w;
        w.press("_forwardFromColorPanel");
        w.pick(o.family, o.model);
        w.press("_forwardFromWindowSelPanel");
        w.press("_forwardFromTextureSelPanel");
        for (size_t i = 0; i < o.shown.size(); ++i)
            EXPECT_EQ(w.m()._handlesType[i]->activeFlag(), o.shown[i]) << i;
    }
}

// A door change in the journey edit rewrites the handle texts for the new family: sliding doors
// have no titanium handles.
TEST(AluminiumDoorHandleStep, ADoorChangeToASlidingDoorTurnsTitaniumWhite) {
    AluminiumBalconyDoorWorld w;
    M& m = w.m();
    w.press("_forwardFromColorPanel");
    w.pick("OnCasementDoorClicked", "oncasement2Clicked");
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    w.press("CasementHandleClicked");
    // Titanium exists for the casement handle but not for the sliding ones, which makes it the
    // colour that cannot survive the change of door below.
    w.press("Casement_TitaniumHandleClick");
    w.press("_forwardFromHandlePanel");
    w.m().onUpdatewindowname(); // the journey panel's edit button
    w.pick("SlidingDoorClicked", "OnSliding1Clicked");
    // Confirms the edit and returns to the step the user had reached, glass with id 6, without
    // walking through texture and handles again. The handle choice therefore has to be corrected
    // by this press.
    w.press("updatewindowChange");
    EXPECT_EQ(m.currentactivehierarchy, 6);
    EXPECT_EQ(w.header(), "Select Glass");
    EXPECT_EQ(m._handleSelectedColor, M::HandleColor::White);
    EXPECT_EQ(w.text(m._DynamicHandleJourneyText), "Patio");
    EXPECT_EQ(w.text(m._DynamicHandleColorJourneyText), "White");
    EXPECT_TRUE(allWear(m._slidingHandles.patioHandle.handles, m._colors[0]));
    // The casement handles are repainted white too, although their door is no longer on the
    // balcony, so all groups keep to one colour.
    EXPECT_TRUE(allWear(m._casementHandles.casementHandle.handles, m._colors[0]));
    // The type buttons follow the new door as well: index 0 is a sliding type and 2 the casement
    // one, as in the table of offers above.
    EXPECT_TRUE(m._handlesType[0]->activeFlag());
    EXPECT_FALSE(m._handlesType[2]->activeFlag());
    // The new door offers no mesh.
    EXPECT_EQ(w.text(m._DynamicMeshJourneyText), "None");
}

// Slim sliders never take White Pristine: left without a finish they say Diamond Grey.
TEST(AluminiumDoorFinish, SlimSlidersReadDiamondGreyAndOfferNoWhitePristine) {
    AluminiumBalconyDoorWorld w;
    M& m = w.m();
    w.press("_forwardFromColorPanel");
    w.pick("OnSlimSliderDoorClicked", "OnSlimSlide3Clicked");
    w.press("_forwardFromWindowSelPanel");
    // The finish is missing from the offer itself, so it cannot be picked by hand for these doors,
    // and the default has to be another one.
    EXPECT_FALSE(w.shown(m._whitePristineTexture));
    w.press("_forwardFromTextureSelPanel");
    // The spelling is that of the texts in the scene and must match letter by letter; the
    // analytics event below carries the same string.
    EXPECT_EQ(w.text(m._SelectedTextureJourneyText), "DiamondgGrey");
    EXPECT_EQ(w.text(m._DynamicTextureJourneyText), "DiamondgGrey");
    EXPECT_EQ(w.events().back().values,
              (platform::AnalyticsValues{{"TextureType", "DiamondgGrey"}}));
}

TEST(AluminiumDoorFinish, OtherDoorsReadWhitePristineUntilAChangeToASlimSlider) {
    AluminiumBalconyDoorWorld w;
    M& m = w.m();
    w.press("_forwardFromColorPanel");
    w.pick("OnLiftSlideDoorClicked", "LiftAndSlide1");
    w.press("_forwardFromWindowSelPanel");
    EXPECT_TRUE(w.shown(m._whitePristineTexture));
    w.press("_forwardFromTextureSelPanel");
    EXPECT_EQ(w.text(m._DynamicTextureJourneyText), "WhitePristine");
    // The edit starts after the texture step was left with its default, so White Pristine is
    // already written down when the door changes.
    w.m().onUpdatewindowname(); // the journey panel's edit button
    w.pick("OnSlimSliderDoorClicked", "OnSlimSlide1Clicked");
    w.press("updatewindowChange");
    // The finish rule is applied on the change of door too and not only when the texture step is
    // left; otherwise the texts would keep a finish that slim sliders do not offer. The handle
    // text follows in the same press.
    EXPECT_EQ(w.text(m._SelectedTextureJourneyText), "DiamondgGrey");
    EXPECT_EQ(w.text(m._DynamicTextureJourneyText), "DiamondgGrey");
    EXPECT_EQ(w.text(m._DynamicHandleJourneyText), "SlimLine");
    // A chosen finish other than White Pristine stays.
    w.m().onUpdateTextureChange(); // the journey panel's edit button
    EXPECT_FALSE(w.shown(m._whitePristineTexture));
    // A finish that slim sliders do offer is kept as chosen, and the rule does not turn it back
    // into the default.
    w.press("OnWalnutClicked");
    w.press("onUpdatefromTexture");
    EXPECT_EQ(w.text(m._DynamicTextureJourneyText), "Walnut");
}

TEST(AluminiumDoorGlass, EachGlassShowsItsPanesAndFrostedIsTheSinglePanesFrosted) {
    AluminiumBalconyDoorWorld w;
    M& m = w.m();
    // Stops on the door step so that a slim slider can be picked, the family for which the triple
    // glass button is offered.
    w.forwardTo(1);
    w.pick("OnSlimSliderDoorClicked", "OnSlimSlide1Clicked");
    w.press("_forwardFromWindowSelPanel");
    w.press("_forwardFromTextureSelPanel");
    w.press("_forwardFromHandlePanel");
    ASSERT_EQ(m.currentactivehierarchy, 6);
    w.press("onFrostedClicked");
    EXPECT_EQ(w.text(m._DynamicGlassJourneyText), "Frosted");
    // Frosted has no panes of its own: it shows the single panes with another material. The button
    // for single glass must stay white all the same, since the choice is Frosted.
    EXPECT_TRUE(allShown(m._glasses.singleGlass, true));
    EXPECT_TRUE(allWear(m._glasses.singleGlass, m._glasses.frostedGlassMat));
    EXPECT_EQ(m._SingleGlass->color, Color::white());
    w.press("onTripleGlassClicked");
    EXPECT_TRUE(allShown(m._glasses.singleGlass, false));
    EXPECT_TRUE(allShown(m._glasses.tripleGlass, true));
    // Triple glass hides the single panes but does not reset their material. They stay frosted
    // while hidden, so going back to single glass has to put the normal material on again, which
    // the next press checks.
    EXPECT_TRUE(allWear(m._glasses.singleGlass, m._glasses.frostedGlassMat));
    EXPECT_EQ(m.TripleGlass->getComponent<platform::Image>()->color, Color::rgba8(0, 124, 194));
    w.press("onSingleGlassClicked");
    EXPECT_TRUE(allWear(m._glasses.singleGlass, m._glasses.normalGlassMat));
    EXPECT_TRUE(allShown(m._glasses.tripleGlass, false));
    EXPECT_EQ(w.text(m._SelectedGlassJourneyText), "Single");
    EXPECT_FALSE(m._noGlassSelected);
}

TEST(AluminiumDoorViews, ZoomStaysWithinWhatACameraTakesAndTheSliderSpansSixtyDegrees) {
    AluminiumBalconyDoorWorld w;
    M& m = w.m();
    auto* outside = m.exteriorDrawing->getComponent<platform::Camera>();
    ASSERT_TRUE(outside);
    // Starts from a known angle: one zoom out leads from 88 to 118, and a second one stays there,
    // which shows 118 to be the upper limit.
    outside->fieldOfView = 88;
    m.ZoomOut();
    EXPECT_FLOAT_EQ(outside->fieldOfView, 118);
    m.ZoomOut();
    EXPECT_FLOAT_EQ(outside->fieldOfView, 118);
    // Six presses are enough to run from 118 into the lower limit. The angle must stop at 1,
    // because a camera cannot work with zero or a negative field of view.
    for (int i = 0; i < 6; ++i)
        m.onZoomClidked();
    EXPECT_FLOAT_EQ(outside->fieldOfView, 1);
    auto* inside = m.interiorDrawing->getComponent<platform::Camera>();
    const float start = inside->fieldOfView;
    // The range of the slider is taken from the angle the interior camera starts with, 30 degrees
    // to each side. A start of 60, for example, would give 30 to 90.
    EXPECT_FLOAT_EQ(m._minCameraValue, start - 30);
    EXPECT_FLOAT_EQ(m._maxCameraValue, start + 30);
    // The slider value 1 stands for the upper end of the range, so the angle becomes start + 30.
    m._Slider->setValue(1);
    EXPECT_FLOAT_EQ(inside->fieldOfView, start + 30);
    // The slider moves the interior camera alone; the exterior one keeps the angle that the zoom
    // presses left.
    EXPECT_FLOAT_EQ(outside->fieldOfView, 1);
}

} // namespace
