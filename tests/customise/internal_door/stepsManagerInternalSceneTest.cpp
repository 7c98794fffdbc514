// What the door rooms scene must hold for its handlers: every object, list length, animator
// state and material they reach, for both product lines, and which controller it runs.
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/internal_door/InternalDoorWorld.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Slider.h"
#include "support/StepTableContract.h"

#include <gtest/gtest.h>

namespace {

using internal_door_testing::InternalDoorWorld;
using internal_door_testing::Line;
using M = talvero::stepsManagerInternal;

class DoorScene : public ::testing::TestWithParam<Line> {};

INSTANTIATE_TEST_SUITE_P(BothLines, DoorScene, ::testing::Values(Line::Upvc, Line::Aluminium));

TEST_P(DoorScene, RunsTheControllerOfTheChosenLine) {
    InternalDoorWorld w(GetParam());
    // Stops the test here if the scene has no controller, because the checks below dereference it.
    ASSERT_NE(w.manager, nullptr);
    // The aluminium controller derives from the uPVC one, so a plain type match would accept both.
    // The cast gives null for the uPVC line, which tells them apart.
    const bool aluminium = dynamic_cast<talvero::stepsManagerInternal_AL*>(w.manager) != nullptr;
    EXPECT_EQ(aluminium, GetParam() == Line::Aluminium);
    // The bars message exists as a feature of the uPVC line alone, and the options tests rely on
    // this difference.
    EXPECT_EQ(w.m().hasMessageBar(), !aluminium);
}

// Handlers use these references directly, so a missing one would otherwise surface only when its
// button is pressed. An object added to the controller and used by a handler belongs in this list
// as well.
TEST_P(DoorScene, EveryObjectItsHandlersReachIsThere) {
    InternalDoorWorld w(GetParam());
    M& m = w.m();
    // A missing object is reported without stopping the loop, so one run shows how many are
    // absent. The message does not say which one it was.
    for (platform::SceneObject* o : {m._ColorPanel,
                                     m.windowSelectionPanel,
                                     m.windowTypeSelPanel,
                                     m.texturePanel,
                                     m.internaldoortexturePanel,
                                     m.HandlePanel,
                                     m._HandleColorPanel,
                                     m.TrimsPanel,
                                     m.glassPanel,
                                     m.meshPanel,
                                     m.barPanel,
                                     m._backFromColorPanel,
                                     m._forwardFromColorPanel,
                                     m._backFromWindowSelPanel,
                                     m._forwardFromWindowSelPanel,
                                     m._backFromTextureSelPanel,
                                     m._forwardFromTextureSelPanel,
                                     m._backFromInternalTextureSelPanel,
                                     m._forwardFromInternalTextureSelPanel,
                                     m._backFromHandlePanel,
                                     m._forwardFromHandlePanel,
                                     m._backFromTrimPanel,
                                     m._forwardFromTrimPanel,
                                     m._backFromGlassPanel,
                                     m._forwardFromGlassPanel,
                                     m._backFromMeshPanel,
                                     m._forwardFromMeshPanel,
                                     m._backFromBarPanel,
                                     m._forwardFromBarPanel,
                                     m._messageBar,
                                     m._InternalJourneyPanel,
                                     m._JourneyPanel,
                                     m.casementType,
                                     m.internalType,
                                     m._CasementDoor1,
                                     m._CasementDoor2,
                                     m._CasementDoor3,
                                     m._CasementDoor4,
                                     m._Casement1Wall,
                                     m._Casement2Wall,
                                     m._Casement3Wall,
                                     m._Casement4Wall,
                                     m._InternalKitchenDoor1,
                                     m._InternalKitchenDoor2,
                                     m._InternalKitchenWall,
                                     m.TripleGlass,
                                     m.FrostedGlass,
                                     m._NormalMesh,
                                     m._PullDownMesh,
                                     m._pleatedMesh,
                                     m._slidingMesh,
                                     m._messageMesh,
                                     m._pleatedCasement1,
                                     m._pleatedCasement2,
                                     m._pleatedCasement3,
                                     m._pleatedCasement4,
                                     m._SingleGeorgian,
                                     m._DoubleGeorgian,
                                     m._Grill,
                                     m.intButton,
                                     m.extButton,
                                     m._WarningPanel,
                                     m._wrongSelection,
                                     m._ExitWarning,
                                     m._gyroTouchUi,
                                     m._gyroTouchFull,
                                     m._customise,
                                     m.homeBtn,
                                     m.editBtn,
                                     m.Visualise,
                                     m.Share,
                                     m._FinalToMenu,
                                     m.bottompanelUpdate,
                                     m._RightColorPanel,
                                     m.updatefromColor,
                                     m.cancelfromColor,
                                     m._rightPanelSideButton,
                                     m._rightpanelClose})
        EXPECT_NE(o, nullptr);
    // Each room has an interior and an exterior view, and each view needs a camera somewhere below
    // it, active or not. The null test comes first so that an absent view fails the assertion and
    // is not dereferenced.
    for (platform::SceneObject* c :
         {m.interiorDrawing, m.interiorBed, m.interiorBath, m.interiorKitchen, m.exteriorDrawing,
          m.exteriorBed, m.exteriorBath, m.exxteriorKitchen})
        ASSERT_TRUE(c && c->findInChildren<platform::Camera>(true));
    // Progress marks, circles and option pictures are held as Image components, so an object that
    // exists but lacks its image fails here.
    for (platform::Image* i : {m._progressStep1,       m._progressStep2,
                               m._progressStep3,       m._progressStep4,
                               m._progressStep5,       m._progressStep6,
                               m._progressStep7,       m.ThirdCircle,
                               m.FourthCircle,         m.FifthCircle,
                               m.SixthCircle,          m.SeventhCircle,
                               m.EighthCircle,         m._wallColorimg,
                               m._SingleGlass,         m._DoubleGlass,
                               m._pleatedMeshImg,      m.SingleGeorgian,
                               m.DoubleGeorgian,       m.grill,
                               m.CasementImageBgStyle, m.CasementImageColor,
                               m.TiltTurnImageBgStyle, m.TiltTurnImageColor})
        EXPECT_NE(i, nullptr);
    for (platform::Image* i : m.trimsColor)
        EXPECT_NE(i, nullptr);
    // An assertion and not an expectation, because the next line goes through the slider to its
    // object and parent.
    ASSERT_NE(m._Slider, nullptr);
    EXPECT_NE(m._Slider->object().parent(), nullptr);

    // Lengths the handlers index.
    EXPECT_GE(m.interactive.size(), 11u);
    // Exact lengths are required where a list must match a fixed set, minimum lengths where
    // handlers reach up to a known index and further entries do no harm.
    EXPECT_EQ(m.bottomChange.size(), 7u);
    EXPECT_EQ(m.expandorcollapse.size(), 6u);
    EXPECT_EQ(m.scalePanels.size(), 3u);
    EXPECT_GE(m.windowSelections.size(), 2u);
    EXPECT_GE(m._InternalDoorPosition.size(), 4u);
    EXPECT_GE(m._handlesType.size(), 9u);
    EXPECT_GE(m._HandleColorTypes.size(), 9u);
    EXPECT_GE(m._colors.size(), 4u);
    EXPECT_GE(m.glass.size(), 19u);
    // The sheets come in whole groups of three. Together with the minimum of 19 above, the
    // shortest list that passes has 21 entries.
    EXPECT_EQ(m.glass.size() % 3, 0u);
    EXPECT_GE(m.trims.size(), 16u);
    // Six colours and six frames, one of each per colour button. Button 6 uses index 5 in both
    // lists, so a shorter list would be read past its end.
    EXPECT_EQ(m.wallColors.size(), 6u);
    EXPECT_EQ(m.ColorFrame.size(), 6u);
    EXPECT_FALSE(m.casementDoorHandle.empty());
    EXPECT_FALSE(m.scrollHandleMat.empty());
    EXPECT_FALSE(m.SingleGeorgianCasement.empty());
    EXPECT_FALSE(m.DoubleGeorgianCasement.empty());
    // The wall colour test reads the first surface, so the list may not be empty.
    EXPECT_FALSE(m.activeSurfaces.empty());

    // Animator states.
    ASSERT_NE(m._rightPanelAnim, nullptr);
    // The controller plays these states by name, so a renamed state has to be changed in both
    // places. The journey test waits on the first two to see the panel open and close.
    for (const char* state : {"RightSlider", "RightSliderBack", "RightExpander", "RightCollapse"})
        EXPECT_TRUE(m._rightPanelAnim->state(state) != nullptr) << state;
    // The animator has to sit on the object of the second progress step itself, because
    // getComponent does not look among its children.
    auto* tick = m._progressStep2->object().getComponent<platform::Animator>();
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->state("3rdTickprogress") != nullptr);
    ASSERT_NE(m._HouseAnim, nullptr);

    // The two finish panels: the casement finishes and the internal door finishes.
    auto panels = w.world->findComponents<talvero::CustomiseWoodTexBalcony>(true);
    // The checks below rely on the order in which the panels are found: index 0 is the casement
    // panel, index 1 the internal door panel. The count is asserted first so that neither index
    // can go out of range.
    ASSERT_EQ(panels.size(), 2u);
    // The casement panel may hold more textures than it has frames, but it needs one for each of
    // its seven frames.
    EXPECT_GE(panels[0]->Textures.size(), 7u);
    EXPECT_EQ(panels[0]->TextureFrame.size(), 7u);
    EXPECT_FALSE(panels[0]->CasementWood.empty());
    // Internal doors have four finishes, each with its own frame, so both lengths must be exactly
    // four.
    EXPECT_EQ(panels[1]->_InternalDoorTextures.size(), 4u);
    EXPECT_EQ(panels[1]->TextureFrame.size(), 4u);
    EXPECT_FALSE(panels[1]->_InternalDoorsWood.empty());
}

// Runs the shared step table check on each line's controller, so that a step added for one line is
// checked as well.
TEST_P(DoorScene, EveryReferenceOfItsStepTableIsSet) {
    InternalDoorWorld w(GetParam());
    testing_support::checkStepTable(w.m());
}

TEST_P(DoorScene, AFinishIsPaintedOnTheDoorOnShow) {
    // Starts from the bedroom and picks an internal door, because that path leads to the second
    // finish panel, not the casement one.
    InternalDoorWorld w(GetParam(), &internal_door_testing::S::_BedroomSelectedDoor);
    w.press("_forwardFromColorPanel");
    w.pickInternal1();
    w.press("_forwardFromWindowSelPanel");
    // The search includes inactive objects, so both panels are found although the journey shows
    // one at a time.
    auto panels = w.world->findComponents<talvero::CustomiseWoodTexBalcony>(true);
    ASSERT_EQ(panels.size(), 2u);
    w.press("onTeakClicked");
    // The first wood part stands for the door, and its renderer must exist before its material can
    // be compared.
    auto* r = panels[1]->_InternalDoorsWood.front()->getComponent<platform::Renderer>();
    ASSERT_NE(r, nullptr);
    // Teak is entry 1 of the internal door textures, counting from 0.
    EXPECT_EQ(r->material(), panels[1]->_InternalDoorTextures[1]);
    EXPECT_TRUE(w.flags()._TeakSelected);
    // Choosing a finish must also clear the flag for no finish, or the two would contradict each
    // other.
    EXPECT_FALSE(w.flags()._noTextureSelectedDoor);
}

} // namespace
