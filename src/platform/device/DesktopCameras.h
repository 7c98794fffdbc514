#pragma once

#include "platform/device/CameraDevices.h"
#include "platform/device/DesktopCamera.h"

namespace platform {

// The desktop's camera: the input the setting `camera_source` names, else /dev/video0.
class DesktopCameras : public CameraDevices {
public:
    DesktopCameras(Engine& engine, const std::string& cameraSource)
        : engine_(engine), source_(CameraSource::parse(cameraSource)) {}
    std::unique_ptr<CameraCapture> openDefault() override {
        return std::make_unique<DesktopCamera>(engine_, source_);
    }
    const CameraSource& source() const { return source_; }

private:
    Engine& engine_;
    CameraSource source_;
};

} // namespace platform
