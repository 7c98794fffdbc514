#pragma once

#include "platform/core/SceneObject.h"
#include "platform/device/DeviceMessages.h"

namespace talvero {

// Asks the image plugin for a picture and shows it on the Preview object's material.
class ImagesController : public platform::Behaviour, public platform::DeviceMessageReceiver {
public:
    platform::SceneObject* Preview = nullptr;

    void initialise() override;
    void GetImage();
    void OnImageReceived(const std::string& path);
    bool receiveDeviceMessage(const std::string& method, const std::string& argument) override;
};

} // namespace talvero
