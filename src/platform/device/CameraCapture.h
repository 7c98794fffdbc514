#pragma once

#include <memory>

namespace platform {

class Texture;

// The picture stream of one camera into a texture. Made stopped; play() starts it and
// isPlaying() tells, in that frame or a later one, whether pictures come. A capture that fails
// stays failed: the caller makes a new one to try again.
class CameraCapture {
public:
    virtual ~CameraCapture() = default;
    // The size asked of the camera, in pixels; pictures are never larger. Set before play().
    virtual void requestSize(int width, int height) = 0;
    virtual void play() = 0;
    // Ends the stream and lets go of the device; the texture keeps the last picture.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // No device, no permission, or the input ended.
    virtual bool failed() const = 0;
    // The newest picture taken by update(); the same texture for the life of the capture.
    virtual std::shared_ptr<Texture> texture() const = 0;
    // Takes the newest picture into texture(); its user calls this once a frame.
    virtual void update() = 0;
};

} // namespace platform
