#pragma once

#include "customise/internal_door/stepsManagerInternal.h"

namespace talvero {

// The aluminium door customiser of the house's rooms: the uPVC one with its own menu, no bars
// message, the room's camera chosen every frame and a slider that moves the view by how far it
// was moved.
class stepsManagerInternal_AL : public stepsManagerInternal {
public:
    stepsManagerInternal_AL();

    // Degrees of field of view for a slider movement of 1; set with the scene.
    float _SliderCameraSpeed = 20;
    float previousSliderValue = 0.5f;

    void OnSliderChange() override;
    bool hasMessageBar() const override { return false; }

protected:
    void cameraRange() override;
    void camerasFollowView() override {}
};

} // namespace talvero
