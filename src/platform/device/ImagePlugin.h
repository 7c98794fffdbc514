#pragma once

#include "platform/device/PicturePicker.h"

#include <memory>
#include <string>

namespace platform {

class Engine;

// A separate image plugin: launch() asks for a picture; the answer comes later as the device
// message "OnImageReceived" (path) to the receiver object.
class ImagePlugin {
public:
    virtual ~ImagePlugin() = default;
    virtual void setReceiver(const std::string& objectName) = 0;
    // False when the plugin could not be started.
    virtual bool launch() = 0;
};

// Desktop: picks through the PicturePicker; a failed pick only logs (the plugin has no failure
// answer).
class DesktopImagePlugin : public ImagePlugin {
public:
    DesktopImagePlugin(Engine& engine, std::shared_ptr<PicturePicker> picker)
        : engine_(engine), picker_(std::move(picker)) {}
    void setReceiver(const std::string& objectName) override { receiver_ = objectName; }
    bool launch() override;

private:
    Engine& engine_;
    std::shared_ptr<PicturePicker> picker_;
    std::string receiver_;
};

} // namespace platform
