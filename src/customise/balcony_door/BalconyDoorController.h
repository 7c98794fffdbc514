#pragma once

#include "customise/common/steps/StepController.h"
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Material;
class Slider;
} // namespace platform

namespace talvero {

// What the uPVC and the aluminium balcony door customisers share: the fields of the steps both
// have, the balcony's two views with the slider and zoom, the wall colours, the camera places of
// the doors and the first five steps' handlers. A customiser derives from it and fills `table`
// (its first five rows in `Row` order) in its constructor.
class BalconyDoorController : public steps::StepController {
public:
    using Objects = std::vector<platform::SceneObject*>;

    enum Row { wallColourRow, doorRow, textureRow, handleRow, glassRow };
    enum ResetRow {
        envReset,
        windowsReset,
        texReset,
        handlesReset,
        glassReset,
        trimsReset,
        meshReset,
        barsReset
    };

    // Nothing chosen yet in the later steps; `_isHandleSelected` reads the other way round.
    bool _isHandleSelected = false;
    bool _noGlassSelected = false;
    bool _noMeshSelected = false;
    // Families both catalogues have.
    bool isSlidingWindowSelected = false;
    bool isCasementWindowSelected = false;
    std::string _customisedWindowCategory;

    // Step panels.
    platform::SceneObject* _ColorPanel = nullptr;
    platform::SceneObject* windowSelectionPanel = nullptr;
    platform::SceneObject* windowTypeSelPanel = nullptr;
    platform::SceneObject* texturePanel = nullptr;
    platform::SceneObject* HandlePanel = nullptr;
    platform::SceneObject* _HandleColorPanel = nullptr;
    platform::SceneObject* glassPanel = nullptr;
    platform::SceneObject* meshPanel = nullptr;
    platform::SceneObject* _backFromColorPanel = nullptr;
    platform::SceneObject* _forwardFromColorPanel = nullptr;
    platform::SceneObject* _backFromWindowSelPanel = nullptr;
    platform::SceneObject* _forwardFromWindowSelPanel = nullptr;
    platform::SceneObject* _backFromTextureSelPanel = nullptr;
    platform::SceneObject* _forwardFromTextureSelPanel = nullptr;
    platform::SceneObject* _backFromHandlePanel = nullptr;
    platform::SceneObject* _forwardFromHandlePanel = nullptr;
    platform::SceneObject* _backFromGlassPanel = nullptr;
    platform::SceneObject* _forwardFromGlassPanel = nullptr;
    platform::SceneObject* _backFromTrimPanel = nullptr;
    platform::SceneObject* _forwardFromTrimPanel = nullptr;
    platform::SceneObject* _backFromMeshPanel = nullptr;
    platform::SceneObject* _forwardFromMeshPanel = nullptr;
    platform::SceneObject* _backFromBarPanel = nullptr;
    platform::SceneObject* _forwardFromBarPanel = nullptr;

    // Options of the later steps that a door pick offers.
    platform::SceneObject* _pleatedMesh = nullptr;
    platform::SceneObject* _NormalMesh = nullptr;
    platform::SceneObject* _PullDownMesh = nullptr;
    platform::SceneObject* messageMesh = nullptr;
    platform::SceneObject* TripleGlass = nullptr;
    platform::Image* _SingleGlass = nullptr;
    platform::Image* _DoubleGlass = nullptr;
    int meshClickCount = 0; // mesh kinds on the door

    // Handles.
    Objects _handlesType;      // type buttons
    Objects _HandleColorTypes; // their colour rows
    std::vector<std::shared_ptr<platform::Material>> _colors;
    platform::SceneObject* _Handle = nullptr;

    // Wall colour.
    platform::TextLabel* _wallColor = nullptr;
    platform::Image* _wallColorimg = nullptr;
    bool color1Sel = false, color2Sel = false, color3Sel = false, color4Sel = false,
         color5Sel = false, color6Sel = false;
    Objects activeSurfaces;
    std::vector<std::shared_ptr<platform::Material>> wallColors;
    std::vector<platform::Image*> ColorFrame;
    platform::SceneObject* bottompanelUpdate = nullptr;
    platform::SceneObject* _RightColorPanel = nullptr;
    platform::SceneObject* updatefromColor = nullptr;
    platform::SceneObject* cancelfromColor = nullptr;

    // The balcony's two views.
    bool isInteriorClicked = false;
    bool isExteriorClicked = false;
    platform::SceneObject* intButton = nullptr;
    platform::SceneObject* extButton = nullptr;
    platform::SceneObject* interiorDrawing = nullptr;
    platform::SceneObject* exteriorDrawing = nullptr;
    platform::SceneObject* activeCamera = nullptr;
    platform::SceneObject* _GyroScript = nullptr;
    float intCameraFieldOfView = 90;
    float _viewOffSet = 30;
    float _minCameraValue = 0;
    float _maxCameraValue = 0;
    platform::Slider* _Slider = nullptr;
    // Where the two views stand for each door, in the order of the door table.
    std::vector<platform::Vec3> interiorCams, exteriorCams;

    // Save.
    platform::InputField* customisedDoorNameInput = nullptr;

    // The steps both have.
    void initialScreen() { enter(wallColourRow); }
    void WindowSelStep() { enter(doorRow); }
    void TextureSelStep() { enter(textureRow); }
    void HandleSelStep() { enter(handleRow); }
    void GlassSelStep() { enter(glassRow); }
    void FinaliseScreen() { finalise(); }
    void onforwardFromColorClick() { forward(wallColourRow); }
    void onforwardFromSelClick() { forward(doorRow); }
    void onForwardFromTextureSel() { forward(textureRow); }
    void onforwardFromHandlesClick() { forward(handleRow); }
    void onforwardFromGlassClick() { forward(glassRow); }
    void onbackFromColorSelClick() { back(wallColourRow); }
    void onbackFromWinSelClick() { back(doorRow); }
    void onBackfromTextureSel() { back(textureRow); }
    void onBackfromHandlesSel() { back(handleRow); }
    void onBackfromGlassSel() { back(glassRow); }
    void GyroToggleHandler() {}
    void ResetAllStaticsEnv() { reset(envReset); }
    void ResetAllStaticsWindows() { reset(windowsReset); }
    void ResetAllStaticsTex() { reset(texReset); }
    void ResetAllStaticsHandles() { reset(handlesReset); }
    void ResetAllStaticsGlass() { reset(glassReset); }
    void ResetAllStaticsTrims() { reset(trimsReset); }
    void ResetAllStaticsMesh() { reset(meshReset); }
    void ResetAllStaticsBars() { reset(barsReset); }

    // Wall colour and views.
    void UpdateColorSelection();
    void onColor1Clicked() { wallColour(0); }
    void OnColor2Clicked() { wallColour(1); }
    void OnColor3Clicked() { wallColour(2); }
    void OnColor4Clicked() { wallColour(3); }
    void OnColor5Clicked() { wallColour(4); }
    void OnColor6Clicked() { wallColour(5); }
    void onInteriorClicked() { view(true); }
    void onExteriorClicked() { view(false); }
    void InitializeCameraState();
    void OnSliderChange();
    void onZoomClidked();
    void ZoomOut();

protected:
    // The door step both have: its id, the journey buttons its entry disables and the
    // environment text it saves.
    steps::Step doorStepRow(int id, std::vector<int> nonInteractable, const char* savedEnvironment);
    // The storage permission, asked once before the first frame and not waited for.
    void askStoragePermission();
    void wallColour(int index);
    void view(bool interior);
    void sliderParent();
    void cameraRange();
    // Both views moved to the places of door `index` of the table.
    void placeCameras(size_t index, const char* text);

    // Whether a view button switches the cameras itself (otherwise the frame does).
    bool viewSwitchesCameras = true;
};

} // namespace talvero
