#pragma once

namespace platform {
class SceneObject;
class Slider;
} // namespace platform

namespace talvero::room {

// The inside and outside view buttons of a customiser in a room or on the balcony, the camera
// on show and the field-of-view slider of the inside view; the scene fills them. The camera
// objects are the customiser's own.
struct ViewFields {
    bool isInteriorClicked = false;
    bool isExteriorClicked = false;
    platform::SceneObject* intButton = nullptr;
    platform::SceneObject* extButton = nullptr;
    platform::SceneObject* activeCamera = nullptr;
    float intCameraFieldOfView = 90;
    float _viewOffSet = 30;
    float _minCameraValue = 0;
    float _maxCameraValue = 0;
    platform::Slider* _Slider = nullptr;
};

} // namespace talvero::room
