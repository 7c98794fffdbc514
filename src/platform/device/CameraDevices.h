#pragma once

#include "platform/device/CameraCapture.h"

#include <memory>

namespace platform {

class Engine;

// The permission a camera needs on the phone.
inline constexpr const char* kCameraPermission = "android.permission.CAMERA";

// Makes captures of the device's default camera.
class CameraDevices {
public:
    virtual ~CameraDevices() = default;
    // A new, stopped capture. Each call makes its own.
    virtual std::unique_ptr<CameraCapture> openDefault() = 0;
};

// The installed cameras; without any, a device with no camera (captures never play).
CameraDevices& cameras(Engine& engine);

} // namespace platform
