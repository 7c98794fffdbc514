#pragma once

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

#include <memory>
#include <string>

namespace platform {
class CameraCapture;
}

namespace talvero {

class ImagePickAndSave;

namespace live {

// The picture behind the model of a live customiser: the camera picture on `webCameraPlane`, or
// a photo picked from the gallery on `imgPlane`. The two product lines differ only in how the
// photo path swaps the planes; that is the `variant`.
class LiveBackground : public platform::Behaviour {
public:
    enum class Variant {
        // The photo button stops the camera and shows the photo plane before the picker opens.
        StopOnPicker,
        // The camera runs until a picked photo's load has ended; the load logs what it does.
        StopAfterLoad,
    };

    // Tries of one camera start, and frames one try may take to report pictures.
    static constexpr int kStartAttempts = 3;
    static constexpr int kFramesPerAttempt = 90;

    platform::SceneObject* webCameraPlane = nullptr;
    platform::SceneObject* imgPlane = nullptr;
    ImagePickAndSave* imagectr = nullptr;
    std::unique_ptr<platform::CameraCapture> webCameraTexture;
    Variant variant = Variant::StopOnPicker;
    // What the aluminium photo path logs besides: the camera start's state and plane placement
    // (the window), or each loaded file and its picture (the door).
    bool logCameraStart = true;
    bool logLoadedFile = false;

    LiveBackground();
    ~LiveBackground() override;

    // Starts a new capture (the previous one is let go first) and shows it once it plays.
    void LiveViewRender();
    void OnPressShowPicker();
    void onPickCompleted(const std::string& path);
    // Stops the capture; nothing restarts it but LiveViewRender.
    void stopCamera();

    bool cameraStarting() const { return attempts_ > 0 && !startSettled_; }
    int startAttempts() const { return attempts_; }

    void beforeFirstFrame() override;
    void everyFrame() override;
    void onDestroyed() override;

private:
    void startAttempt();
    void cameraShown();
    platform::Routine LoadImage(platform::SceneObject* plane, std::string path);
    void swapToPhoto();

    int attempts_ = 0;
    int framesWaited_ = 0;
    bool startSettled_ = true;
};

} // namespace live
} // namespace talvero
