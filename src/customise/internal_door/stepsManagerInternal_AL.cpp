#include "customise/internal_door/stepsManagerInternal_AL.h"

#include "platform/render/Camera.h"
#include "platform/ui/Slider.h"

namespace talvero {

stepsManagerInternal_AL::stepsManagerInternal_AL() {
    table.firstBack.scene = "Live_MenuSelDoor_AL";
    table.exitYes.scene = "Live_MenuSelDoor_AL";
    table.final.closeAgain = false;
    table.everyFrame = [this] {
        panelShift();
        showRoomCamera();
    };
}

void stepsManagerInternal_AL::cameraRange() {
    // The start of the slider's bounds, read afresh whenever the first step is entered.
    room::recordActiveCamera(interiors(), activeCamera, intCameraFieldOfView);
}

void stepsManagerInternal_AL::OnSliderChange() {
    if (_Slider)
        room::relativeSlider(activeCamera, intCameraFieldOfView, _SliderCameraSpeed,
                             _Slider->value(), previousSliderValue);
}

} // namespace talvero
