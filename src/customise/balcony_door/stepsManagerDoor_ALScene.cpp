#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor_AL.h"
#include "customise/common/choices/AluminiumWindowPanels.h"
#include "customise/common/finishes/AluminiumFinishStep.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/save/DesignSaver.h"
#include "customise/common/steps/StepSceneParts.h"
#include "pictures/ImagePickAndSave.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <array>

namespace talvero {

namespace {

using namespace steps::scene;
using M = stepsManagerDoor_AL;
using Handler = void (M::*)();

struct Button {
    const char* caption;
    const char* handler;
    Handler h;
};

void doorStep(SceneObject& panels, M& m) {
    steps::scene::doorStep<M>(
        panels, m,
        {{{ui::action<&M::OnCasementDoorClicked>(""), "Casement", "Casement",
           &M::CasementImageBgStyle, &M::CasementImageColor, &M::CasementTextColor},
          &M::_casementType,
          "_casementType",
          {ui::action<&M::oncasement1Clicked>("Casement 1"),
           ui::action<&M::oncasement2Clicked>("Casement 2"),
           ui::action<&M::oncasement3Clicked>("Casement 3")}},
         {{ui::action<&M::OnLiftSlideDoorClicked>(""), "liftSlide", "Lift & Slide",
           &M::liftSlideImageBgStyle, &M::liftSlideImageColor, &M::liftSlideTextColor},
          &M::_liftAndSlide,
          "_liftAndSlide",
          {ui::action<&M::LiftAndSlide1>("Lift & Slide 1"),
           ui::action<&M::LiftAndSlide2>("Lift & Slide 2")}},
         {{ui::action<&M::SlideAndFoldDoorClicked>(""), "slideFold", "Slide & Fold",
           &M::slideFoldImageBgStyle, &M::slideFoldImageColor, &M::slideFoldTextColor},
          &M::_biFold,
          "_biFold",
          {ui::action<&M::SlideAndFold1Clicked>("Slide & Fold 1"),
           ui::action<&M::SlideAndFold2Clicked>("Slide & Fold 2"),
           ui::action<&M::SlideAndFold3Clicked>("Slide & Fold 3"),
           ui::action<&M::SlideAndFold4Clicked>("Slide & Fold 4"),
           ui::action<&M::SlideAndFold5Clicked>("Slide & Fold 5")}},
         {{ui::action<&M::SlidingDoorClicked>(""), "Sliding", "Sliding", &M::SlidingImageBgStyle,
           &M::SlidingImageColor, &M::SlidingTextColor},
          &M::_slidingType,
          "_slidingType",
          {ui::action<&M::OnSliding1Clicked>("Sliding 1"),
           ui::action<&M::OnSliding2Clicked>("Sliding 2"),
           ui::action<&M::OnSliding3Clicked>("Sliding 3")}},
         {{ui::action<&M::OnSlimSliderDoorClicked>(""), "SlimSlider", "Slim Slider",
           &M::SlimSliderImageBgStyle, &M::SlimSliderImageColor, &M::SlimSliderTextColor},
          &M::_slimSlider,
          "_slimSlider",
          {ui::action<&M::OnSlimSlide1Clicked>("Slim Slider 1"),
           ui::action<&M::OnSlimSlide2Clicked>("Slim Slider 2"),
           ui::action<&M::OnSlimSlide3Clicked>("Slim Slider 3")}}},
        200);
}

void handleStep(SceneObject& panels, M& m) {
    m.HandlePanel = &titled(panels, "HandlePanel", "Handles", Place::fill());
    SceneObject& types = ui::area(*m.HandlePanel, "Styles", Place::fill(20, 200, 20, 90));
    ui::horizontal(types, 16, {}, Align::Centre);
    // By element of `_handlesType`: sliding 0 and 1, casement 2, lift-and-slide 3, slim slider
    // 4, slide-and-fold 5.
    const std::array<Button, 6> typeButtons{{
        {"Patio", "onPatioFlushHandleClicked", &M::onPatioFlushHandleClicked},
        {"D Line", "onDLineHandleClicked", &M::onDLineHandleClicked},
        {"Casement", "CasementHandleClicked", &M::CasementHandleClicked},
        {"Lift & Slide", "LiftAndSlideHandleClicked", &M::LiftAndSlideHandleClicked},
        {"Slim Line", "SlimLIneHandle", &M::SlimLIneHandle},
        {"Straight", "StraightHandleClicked", &M::StraightHandleClicked},
    }};
    for (const Button& b : typeButtons) {
        SceneObject& t = option(types, m, b.handler, b.h, b.caption, {260, 100});
        t.setActive(false);
        m._handlesType.push_back(&t);
    }
    m._HandleColorPanel = &ui::area(*m.HandlePanel, "_HandleColorPanel", Place::bottom(180, 10));
    // Row k holds the colours of the type that opens it.
    const std::array<std::vector<Button>, 6> colourRows{{
        {{"White", "Casement_WhiteHandleClick", &M::Casement_WhiteHandleClick},
         {"Black", "Casement_BlackHandleClick", &M::Casement_BlackHandleClick},
         {"Titanium", "Casement_TitaniumHandleClick", &M::Casement_TitaniumHandleClick}},
        {{"Black", "SlimeLine_BlackHandle", &M::SlimeLine_BlackHandle}},
        {{"White", "LS_WhiteHandleClick", &M::LS_WhiteHandleClick},
         {"Black", "LS_BlackHandleClick", &M::LS_BlackHandleClick},
         {"Titanium", "LS_TitaniumHandleClick", &M::LS_TitaniumHandleClick}},
        {{"White", "DLine_WhiteHandleClick", &M::DLine_WhiteHandleClick},
         {"Black", "DLine_BlackHandleClick", &M::DLine_BlackHandleClick}},
        {{"White", "SF_WhiteHandleClick", &M::SF_WhiteHandleClick},
         {"Black", "SF_BlackHandleClick", &M::SF_BlackHandleClick},
         {"Titanium", "SF_TitaniumHandleClick", &M::SF_TitaniumHandleClick}},
        {{"Black", "Patio_BlackHandleClick", &M::Patio_BlackHandleClick},
         {"White", "Patio_WhiteHandleClick", &M::Patio_WhiteHandleClick}},
    }};
    for (size_t i = 0; i < colourRows.size(); ++i) {
        SceneObject& g = ui::area(*m._HandleColorPanel,
                                  fmt::format("_HandleColorTypes {}", i).c_str(), Place::fill());
        ui::horizontal(g, 16, {}, Align::Centre);
        for (const Button& c : colourRows[i])
            option(g, m, c.handler, c.h, c.caption, {220, 140});
        g.setActive(false);
        m._HandleColorTypes.push_back(&g);
    }
    // No door carries a handle outside the families' groups.
    m._Handle = &ui::area(*m.HandlePanel, "_Handle");
    m._Handle->setActive(false);
}

void stepPanels(SceneObject& root, M& m, CustomizeSelectTexture_AL*& finishes) {
    SceneObject& panels =
        ui::area(root, "StepPanels", Place::at(Align::Bottom, 0, kBottomBar, 1080, kPanelArea));
    m._ColorPanel = &titled(panels, "_ColorPanel", "Choose a wall colour", Place::fill());
    colourSwatches(*m._ColorPanel, m, true);
    doorStep(panels, m);
    auto finish = aluminiumFinishStep(panels, m.texturePanel);
    finishes = &finish.finishes;
    m._whitePristineTexture = finish.whitePristine;
    handleStep(panels, m);
    auto shared = aluminiumOptionPanels(panels, m, "This door has no mesh option.");
    m.FrostedGlass = shared.frosted;
    m.messageMesh = shared.noMesh;
    m._normalMeshImg = image(*m._NormalMesh);
    m._pulldownMeshImg = image(*m._PullDownMesh);
    m._pleatedMeshImg = image(*m._pleatedMesh);
}

// The back and forward buttons of the six steps; the trims and bars pairs exist, never shown.
void stepButtons(SceneObject& root, M& m) {
    using P = StepPair<M>;
    steps::scene::stepButtons<M>(
        root, m,
        {P{"_backFromColorPanel", &M::onbackFromColorSelClick, &M::_backFromColorPanel,
           "_forwardFromColorPanel", &M::onforwardFromColorClick, &M::_forwardFromColorPanel},
         P{"_backFromWindowSelPanel", &M::onbackFromWinSelClick, &M::_backFromWindowSelPanel,
           "_forwardFromWindowSelPanel", &M::onforwardFromSelClick, &M::_forwardFromWindowSelPanel},
         P{"_backFromTextureSelPanel", &M::onBackfromTextureSel, &M::_backFromTextureSelPanel,
           "_forwardFromTextureSelPanel", &M::onForwardFromTextureSel,
           &M::_forwardFromTextureSelPanel},
         P{"_backFromHandlePanel", &M::onBackfromHandlesSel, &M::_backFromHandlePanel,
           "_forwardFromHandlePanel", &M::onforwardFromHandlesClick, &M::_forwardFromHandlePanel},
         P{"_backFromGlassPanel", &M::onBackfromGlassSel, &M::_backFromGlassPanel,
           "_forwardFromGlassPanel", &M::onforwardFromGlassClick, &M::_forwardFromGlassPanel},
         P{"_backFromMeshPanel", &M::onBackfromMeshSel, &M::_backFromMeshPanel,
           "_forwardFromMeshPanel", &M::onforwardFromMeshClick, &M::_forwardFromMeshPanel}});
    choices::aluminium::panels::unusedStepPairs(root, m);
}

} // namespace

void buildBalconyDoorAluminiumScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& m = engine.createObject("stepsManagerDoor_AL").addComponent<M>();
    m.imagectr = &engine.createObject("imagectr").addComponent<ImagePickAndSave>();
    auto& saver = engine.createObject("DesignSaver").addComponent<customise::DesignSaver>();
    saver.settings.category_type = "1";
    saver.settings.record = [&m] { return m.record(); };
    saver.imagectr = m.imagectr;
    m.saver = &saver;

    SceneObject& root = ui::canvas(engine, "BackgroundCanvas", 0);
    m.BackgroundCanvas = root.getComponent<platform::Canvas>();
    CustomizeSelectTexture_AL* finishes = nullptr;
    viewControls(root, m);
    header(root, m);
    stepPanels(root, m, finishes);
    finalScreen(root, m, "Your door is ready");
    stepButtons(root, m);
    journeyPanel(root, m, {.title = "Your door", .modelCaption = "Door"});
    editBars(root, m);
    overlays(engine, m,
             {.pickFirst = "Please select a door to continue.",
              .leave = "Leave this door? Your choices will be cleared."});
    buildBalconyDoorAluminiumModels(engine, m, *finishes);
    // The customiser hides the texture panel in its first frame, before the panel's own first
    // frame would come: the default goes on the doors now.
    finishes->DefaultState();
    SceneObject& saving = ui::canvas(engine, "SaveCanvas", 25);
    customise::buildSaveControls(saving, saver, "customisedDoorNameInput");
    m.customisedDoorNameInput = saver.nameInput;
    saver._gyroTouchUi = m._gyroTouchUi;
    SceneObject& extras = ui::canvas(engine, "OverlayCanvas", 30);
    addOnBoarding(extras);
    addFadeOut(engine, 1.0f);
}

} // namespace talvero
