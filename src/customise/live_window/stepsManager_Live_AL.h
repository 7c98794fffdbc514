#pragma once

#include "customise/common/choices/AluminiumWindowChoices.h"
#include "customise/common/choices/AluminiumWindowOptionFields.h"
#include "customise/common/choices/OptionGroup.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/live_window/LiveWindowController.h"
#include "customise/live_window/LiveWindowSteps.h"

#include <memory>
#include <vector>

namespace platform {
class Material;
} // namespace platform

namespace talvero {

// The aluminium window customiser in front of the camera picture or a picked photo: five steps
// of the step engine (window, first shown with id 0, then finish, handles, glass and mesh), the
// twelve aluminium models and the aluminium handles, panes and meshes taken list by list.
class stepsManager_Live_AL
    : public steps::ModelToBarsEditHandlers<live_window::LiveWindowController,
                                            steps::EditSet::withoutTrimsAndBars>,
      public choices::AluminiumWindowOptionFields {
public:
    using Objects = std::vector<platform::SceneObject*>;
    using enum choices::aluminium::Model;
    using enum choices::aluminium::HandleStyle;
    using enum choices::aluminium::HandleColour;
    using enum choices::aluminium::GlassRow;
    using enum choices::aluminium::MeshKind;

    stepsManager_Live_AL();

    enum { meshRow = glassRow + 1 };

    // Nothing chosen yet in the glass and mesh steps.
    bool _noGlassSelected = false;
    bool _noMeshSelected = false;

    // The twelve models.
    platform::SceneObject *_casementWindow1 = nullptr, *_casementWindow2 = nullptr,
                          *_casementWindow3 = nullptr, *_casementWindow4 = nullptr,
                          *_casementWindow5 = nullptr;
    platform::SceneObject *_tiltTurnWindow1 = nullptr, *_tiltTurnWindow2 = nullptr,
                          *_tiltTurnWindow3 = nullptr;
    platform::SceneObject *_slidingWindow1 = nullptr, *_slidingWindow2 = nullptr,
                          *_slidingWindow3 = nullptr, *_slidingWindow4 = nullptr;

    // Handles (style buttons 0 flush, 1 offset, 2 straight; colours white, black, titanium),
    // glass and mesh, list by list, with their buttons and the handle colour panel, are
    // choices::AluminiumWindowOptionFields'; the trims and bars pairs of the shared bars stay
    // hidden.

    void beforeFirstFrame() override;

    // The steps besides the shared ones.
    void initialScreen();
    void MeshSelStep() { enter(meshRow); }
    void onforwardFromMeshClick() { forward(meshRow); }
    void onBackfromMeshSel() { back(meshRow); }

    // The family and model buttons are choices::WindowCatalogueHandlers', and this.
    void ontiltturn3Clicked() { model(tiltTurnWindow3); }

    // Handle styles and colours, glass, mesh.
    void onFlushClicked() { choices::aluminium::openColourRow(*this, flushStyle); }
    void onOffsetClicked() { choices::aluminium::openColourRow(*this, offsetStyle); }
    void StraightClicked() { choices::aluminium::openColourRow(*this, straightStyle); }
    void onSliderFlush1Clicked() { choices::aluminium::pickHandleColour(*this, sliderFlush1); }
    void onSliderFlush2Clicked() { choices::aluminium::pickHandleColour(*this, sliderFlush2); }
    void OffSet1Clicked() { choices::aluminium::pickHandleColour(*this, offSet1); }
    void OffSet2Clicked() { choices::aluminium::pickHandleColour(*this, offSet2); }
    void Offset3Clicked() { choices::aluminium::pickHandleColour(*this, offset3); }
    void Straigh1Clicked() { choices::aluminium::pickHandleColour(*this, straigh1); }
    void Straigh2Clicked() { choices::aluminium::pickHandleColour(*this, straigh2); }
    void Straigh3Clicked() { choices::aluminium::pickHandleColour(*this, straigh3); }
    void onSingleGlassClicked() { choices::aluminium::pickGlass(*this, singleGlass); }
    void onDoubleGlassClicked() { choices::aluminium::pickGlass(*this, doubleGlass); }
    void onTripleGlassClicked() { choices::aluminium::pickGlass(*this, tripleGlass); }
    void onFrostedClicked() { choices::aluminium::pickGlass(*this, frostedGlass); }
    void onNormalMeshClicked() { mesh(normalMeshKind, 0); }
    void onPullDownMeshClicked() { mesh(pullDownOrPleatedKind, 0); }
    void onPleatedMeshClicked() { mesh(pullDownOrPleatedKind, 1); }

    // The journey edit handlers are steps::ModelToBarsEditHandlers'.

    // Shows or hides every object of the list.
    static void HandleOnOff(const Objects& gameObjects, bool status);
    // The material on every renderer under the list's active objects, except those whose own
    // object is tagged "IgnoreHandleMat".
    static void HandleMaterialAssign(const Objects& gameObjects,
                                     const std::shared_ptr<platform::Material>& material);

private:
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();
    void handleOffer();
    void family(int index) override;
    void familyStyle(int index, bool active) override;
    void setFamily(int index);
    void model(int row) override;
    void mesh(int kind, int option) {
        choices::aluminium::pressMesh(*this, meshOptions_, kind, option);
    }

    choices::OptionGroup meshOptions_{choices::aluminium::meshOptions(*this)};
    // The model still on show, so going back to the window step keeps its family.
    int shownModel_ = -1;
};

} // namespace talvero
