#pragma once

#include "customise/common/choices/AluminiumDoorChoices.h"
#include "customise/common/steps/StepController.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Material;
} // namespace platform

namespace talvero {

namespace live {
class LiveBackground;
}

// The aluminium door customiser in front of the camera picture or a picked photo: five steps of
// the step engine (door, first shown with id -1 and 1 on a return, finish 2, handles 4, glass 5,
// mesh 6), the aluminium door catalogue, handles, glass and mesh.
class stepsManager_LiveDoor_AL : public steps::StepController,
                                 public choices::AluminiumDoorChoices<stepsManager_LiveDoor_AL> {
public:
    using Objects = std::vector<platform::SceneObject*>;
    using enum choices::AluminiumDoorFamily;
    using enum choices::AluminiumDoor;

    stepsManager_LiveDoor_AL();

    enum Row { doorRow, textureRow, handleRow, glassRow, meshRow };
    enum ResetRow {
        envReset,
        texReset,
        handlesReset,
        glassReset,
        trimsReset,
        meshReset,
        barsReset
    };

    // The family marks of casement and sliding doors (the other three are the catalogue's).
    bool isCasementWindowSelected = false;
    bool isSlidingWindowSelected = false;
    bool _isHandleSelected = false;
    bool _noGlassSelected = false;
    bool _noMeshSelected = false;
    int meshClickCount = 0; // mesh kinds on the door
    std::string _customisedWindowCategory;

    // Step panels and their back and forward bars.
    platform::SceneObject* windowSelectionPanel = nullptr;
    platform::SceneObject* windowTypeSelPanel = nullptr;
    platform::SceneObject* texturePanel = nullptr;
    platform::SceneObject* HandlePanel = nullptr;
    platform::SceneObject* _HandleColorPanel = nullptr;
    platform::SceneObject* glassPanel = nullptr;
    platform::SceneObject* meshPanel = nullptr;
    platform::SceneObject* _backFromWindowSelPanel = nullptr;
    platform::SceneObject* _forwardFromWindowSelPanel = nullptr;
    platform::SceneObject* _backFromTextureSelPanel = nullptr;
    platform::SceneObject* _forwardFromTextureSelPanel = nullptr;
    platform::SceneObject* _backFromHandlePanel = nullptr;
    platform::SceneObject* _forwardFromHandlePanel = nullptr;
    platform::SceneObject* _backFromGlassPanel = nullptr;
    platform::SceneObject* _forwardFromGlassPanel = nullptr;
    platform::SceneObject* _backFromMeshPanel = nullptr;
    platform::SceneObject* _forwardFromMeshPanel = nullptr;
    Objects windowSelections; // the family buttons, all shown when the door step comes back

    // Option buttons and handle colours.
    Objects _handlesType;      // type buttons: sliding 0 and 1, casement 2, lift-and-slide 3,
                               // slim slider 4, slide-and-fold 5
    Objects _HandleColorTypes; // their colour rows
    std::vector<std::shared_ptr<platform::Material>> _colors; // white, black, titanium
    platform::Image* _SingleGlass = nullptr;
    platform::Image* _DoubleGlass = nullptr;
    platform::SceneObject* TripleGlass = nullptr;
    platform::SceneObject* _NormalMesh = nullptr;
    platform::SceneObject* _PullDownMesh = nullptr;
    platform::SceneObject* _pleatedMesh = nullptr;
    platform::SceneObject* messageMesh = nullptr;

    // Background, save and share.
    live::LiveBackground* background = nullptr;
    platform::InputField* customisedDoorNameInput = nullptr;

    void beforeFirstFrame() override;

    // Steps.
    void initialScreen();
    void WindowSelStep() { enter(doorRow); }
    void TextureSelStep() { enter(textureRow); }
    void HandleSelStep() { enter(handleRow); }
    void GlassSelStep() { enter(glassRow); }
    void MeshSelStep() { enter(meshRow); }
    void FinaliseScreen() { finalise(); }
    void onforwardFromSelClick() { forward(doorRow); }
    void onbackFromWinSelClick() { back(doorRow); }
    void onForwardFromTextureSel() { forward(textureRow); }
    void onBackfromTextureSel() { back(textureRow); }
    void onforwardFromHandlesClick() { forward(handleRow); }
    void onBackfromHandlesSel() { back(handleRow); }
    void onforwardFromGlassClick() { forward(glassRow); }
    void onBackfromGlassSel() { back(glassRow); }
    void onforwardFromMeshClick() { forward(meshRow); }
    void onBackfromMeshSel() { back(meshRow); }
    void ResetAllStaticsEnv() { reset(envReset); }
    void ResetAllStaticsTex() { reset(texReset); }
    void ResetAllStaticsHandles() { reset(handlesReset); }
    void ResetAllStaticsGlass() { reset(glassReset); }
    void ResetAllStaticsTrims() { reset(trimsReset); }
    void ResetAllStaticsMesh() { reset(meshReset); }
    void ResetAllStaticsBars() { reset(barsReset); }

    // There is no camera to zoom over a live picture.
    void onZoomClidked() {}

    // Background.
    void LiveViewRender();
    void OnPressShowPicker();
};

} // namespace talvero
