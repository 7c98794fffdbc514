#pragma once

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/device/DeviceMessages.h"
#include "platform/render/Image.h"
#include "platform/text/Text.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Camera;
class PicturePlugin;
} // namespace platform

namespace talvero {

// The picture component: captures the screen into the gallery, picks pictures through the
// picture plugin, and reports every result through its three events.
class ImagePickAndSave : public platform::Behaviour, public platform::DeviceMessageReceiver {
public:
    using PickDelegate = std::function<void(const std::string& path)>;
    using ErrorDelegate = std::function<void(const std::string& message)>;

    platform::Event<const std::string&> PickCompleted;
    platform::Event<const std::string&> SaveCompleted;
    platform::Event<const std::string&> Failed;

    static constexpr const char* kGalleryFolder = "ImagePickerAndSaver";
    static constexpr const char* kBaseName = "screenShot.png";

    // The picture plugin of the process (null when none is installed).
    static platform::PicturePlugin* IPS();
    // Local time for capture names; null restores the system clock.
    static void setWallClock(const platform::text::WallClock* clock);

    void Browse();
    void Browse(const std::string& title, const std::string& outputFileName, int maxSize);
    void OpenCamera();
    void Crop() {}

    void CaptureScreen();
    void CaptureScreen(platform::render::Rect rect);
    platform::Routine CaptureScreenByRect(platform::render::Rect rect);
    void CaptureScreenWithNoUI(platform::Camera& tarCam);
    void CaptureScreenWithNoUI(platform::Camera& tarCam, platform::render::Rect rect);

    void SaveToGallery(const platform::render::RgbaView& image, const std::string& directoryName,
                       const std::string& filename);
    void SaveToGallery(const std::vector<std::uint8_t>& mediaBytes,
                       const std::string& directoryName, const std::string& filename);
    void SaveToGallery(const std::string& path);
    std::string GetLocalPath(const std::string& directoryName, const std::string& filename);
    platform::Routine SaveTextureToPC(std::string path);

    void OnPickComplete(const std::string& path);
    void OnSaveComplete(const std::string& path);
    void OnFailure(const std::string& message);

    void initialise() override;
    bool receiveDeviceMessage(const std::string& method, const std::string& argument) override;

    // Bounds test and clipping of a capture rectangle against the screen; false (and the
    // out-of-bounds line in the log) when it starts outside.
    static bool clipCaptureRect(platform::render::Rect& rect, int screenWidth, int screenHeight);
    // "name" without a picture extension, then "_" and the local time stamp.
    static std::string stampedName(const std::string& filename,
                                   const platform::text::WallClock& clock);

private:
    void captureNow(platform::render::IRect rect);
    static platform::render::IRect wholePixels(platform::render::Rect rect);
};

} // namespace talvero
