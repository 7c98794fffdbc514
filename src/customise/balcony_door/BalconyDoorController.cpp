/*
 * Supplies the door step, the camera handling and the permission request that the balcony door
 * customisers build on. cameraRange() makes the interior view the active camera and derives the
 * slider's limits from it, so it has to run before OnSliderChange() can give a sensible result.
 * The view buttons go through view(), which records the choice and, if `viewSwitchesCameras` is
 * set, shows the matching camera at once. The zoom buttons work on the exterior camera alone.
 */
#include "customise/balcony_door/BalconyDoorController.h"

#include "customise/common/room/RoomCameras.h"
#include "customise/common/room/WallColours.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Permissions.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <array>

namespace talvero {

namespace {

using Self = BalconyDoorController;

constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

using room::cameraOf;

} // namespace

// The row holds addresses of this controller's fields and lambdas that capture `this`, so it must
// not outlive the controller. `savedEnvironment` is kept as a bare pointer and needs text that
// lives as long, such as a literal.
steps::Step BalconyDoorController::doorStepRow(int id, std::vector<int> nonInteractable,
                                               const char* savedEnvironment) {
    return {.name = "door",
            .id = id,
            .header = "Select Door",
            .panel = &windowSelectionPanel,
            .back = &_backFromWindowSelPanel,
            .forward = &_forwardFromWindowSelPanel,
            .nonInteractable = std::move(nonInteractable),
            .onEnter =
                [this, savedEnvironment] {
                    UpdateColorSelection();
                    auto* s = Statics_NonDestructables::inst.get();
                    if (s && s->_BalconySelected) {
                        setText(_EnvSelJourneytext, "Balcony");
                        setText(_selectedEnvironment, savedEnvironment);
                    }
                },
            .hide = {&windowTypeSelPanel, &texturePanel, &glassPanel, &_HandleColorPanel},
            .show = {&_JourneyPanel},
            .refuseWhile = &Statics_NonDestructables::_noWindowSelected,
            .onForward =
                [this] {
                    // `refuseWhile` holds forward back while `_noWindowSelected` is set, so a door
                    // has been picked by now and the warnings can come down.
                    setInteractable(1, true);
                    setInteractable(2, true);
                    setShown(_gyroTouchUi, true);
                    setShown(_WarningPanel, false);
                    setShown(_wrongSelection, false);
                },
            .tick = {.segment = &_progressStep1,
                     .fill = 1,
                     .circle = &ThirdCircle,
                     .undoFill = 0.3f,
                     .undoEnabled = true},
            .eventKey = "DoorType",
            .eventValue = &windowTypeText,
            .eventTime = steps::EventTime::Before,
            .editsUpTo = 1};
}

void BalconyDoorController::askStoragePermission() {
    // Asked once and not waited for: the customiser works the same either way.
    auto& permissions = platform::permissions(engine());
    if (!permissions.isGranted(kStoragePermission))
        permissions.request(kStoragePermission);
}

// Hiding the parent takes the slider and whatever sits beside it off the screen while the exterior
// is chosen.
void BalconyDoorController::sliderParent() {
    if (_Slider)
        setShown(_Slider->object().parent(), isInteriorClicked);
}

// For example, a field of view of 60 with a `_viewOffSet` of 20 gives a range of 40 to 80. If the
// view has no camera, the last stored field of view is used instead.
void BalconyDoorController::cameraRange() {
    activeCamera = interiorDrawing;
    if (auto* cam = cameraOf(activeCamera))
        intCameraFieldOfView = cam->fieldOfView;
    _minCameraValue = intCameraFieldOfView - _viewOffSet;
    _maxCameraValue = intCameraFieldOfView + _viewOffSet;
}

void BalconyDoorController::view(bool interior) {
    room::chooseView(*this, interior);
    if (viewSwitchesCameras)
        InitializeCameraState();
}

// Does nothing outside the balcony. With neither view chosen the cameras stay as they are.
void BalconyDoorController::InitializeCameraState() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s || !s->_BalconySelected)
        return;
    if (isExteriorClicked) {
        setShown(interiorDrawing, false);
        setShown(exteriorDrawing, true);
    }
    if (isInteriorClicked) {
        setShown(interiorDrawing, true);
        setShown(exteriorDrawing, false);
    }
}

void BalconyDoorController::placeCameras(size_t index, const char* text) {
    // Both lists are checked before either camera moves, so the two views can't end up at
    // different doors.
    if (index >= interiorCams.size() || index >= exteriorCams.size()) {
        platform::log::error("balcony door: no camera places for {}", text);
        return;
    }
    if (interiorDrawing)
        interiorDrawing->transform().setLocalPosition(interiorCams[index]);
    if (exteriorDrawing)
        exteriorDrawing->transform().setLocalPosition(exteriorCams[index]);
}

void BalconyDoorController::OnSliderChange() {
    if (_Slider)
        room::absoluteSlider(activeCamera, intCameraFieldOfView, _minCameraValue, _maxCameraValue,
                             _Slider->value());
}

void BalconyDoorController::onZoomClidked() {
    // Each press narrows the outside view by 30 degrees, down to the narrowest a camera takes.
    if (auto* cam = cameraOf(exteriorDrawing))
        cam->fieldOfView = std::clamp(cam->fieldOfView - 30, 1.f, 179.f);
}

// From 60 one press gives 90, and the next is refused because 90 is not below 89.
void BalconyDoorController::ZoomOut() {
    if (auto* cam = cameraOf(exteriorDrawing); cam && cam->fieldOfView < 89)
        cam->fieldOfView = std::clamp(cam->fieldOfView + 30, 1.f, 179.f);
}

} // namespace talvero
