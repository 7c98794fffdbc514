#pragma once

#include "customise/common/room/RoomCustomiser.h"
#include "customise/common/room/ViewFields.h"
#include "customise/common/steps/ResetFamilyHandlers.h"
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
class BalconyDoorController : public steps::ResetFamilyHandlers<room::RoomCustomiser>,
                              public room::ViewFields {
public:
    using Objects = std::vector<platform::SceneObject*>;

    // Nothing chosen yet in the later steps; `_isHandleSelected` reads the other way round.
    bool _isHandleSelected = false;
    bool _noGlassSelected = false;
    bool _noMeshSelected = false;
    // Families both catalogues have.
    bool isSlidingWindowSelected = false;
    bool isCasementWindowSelected = false;
    std::string _customisedWindowCategory;

    // The handle colour panel besides the step panels of room::RoomStepPanels.
    platform::SceneObject* _HandleColorPanel = nullptr;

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

    // The balcony's two views (their buttons, slider and camera on show: room::ViewFields).
    platform::SceneObject* interiorDrawing = nullptr;
    platform::SceneObject* exteriorDrawing = nullptr;
    platform::SceneObject* _GyroScript = nullptr;
    // Where the two views stand for each door, in the order of the door table.
    std::vector<platform::Vec3> interiorCams, exteriorCams;

    // Save.
    platform::InputField* customisedDoorNameInput = nullptr;

    // The gyro toggle, which has nothing to do here.
    void GyroToggleHandler() {}

    // Views.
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
    void view(bool interior);
    void sliderParent();
    void cameraRange();
    // Both views moved to the places of door `index` of the table.
    void placeCameras(size_t index, const char* text);

    // Whether a view button switches the cameras itself (otherwise the frame does).
    bool viewSwitchesCameras = true;
};

} // namespace talvero
