/*
 * Looks up the installed cameras and otherwise falls back to one shared object whose captures fail
 * as soon as they are played, so callers get a usable reference either way.
 */
#include "platform/device/CameraDevices.h"

#include "platform/core/Engine.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {

class MissingCamera : public CameraCapture {
public:
    void requestSize(int, int) override {}
    // Failure shows only after play(), so callers meet it where a real camera would also report
    // that it did not start.
    void play() override { failed_ = true; }
    void stop() override {}
    bool isPlaying() const override { return false; }
    bool failed() const override { return failed_; }
    std::shared_ptr<Texture> texture() const override { return texture_; }
    void update() override {}

private:
    bool failed_ = false;
    std::shared_ptr<Texture> texture_ = Texture::solid({0, 0, 0, 1}, "camera");
};

class NoCameras : public CameraDevices {
public:
    std::unique_ptr<CameraCapture> openDefault() override {
        return std::make_unique<MissingCamera>();
    }
};

} // namespace

CameraDevices& cameras(Engine& engine) {
    if (auto* c = engine.services().get<CameraDevices>())
        return *c;
    static NoCameras none;
    return none;
}

} // namespace platform
