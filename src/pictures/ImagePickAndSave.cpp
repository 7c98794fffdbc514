/*
 * Captures take a rectangle through clipping, whole pixels, frame capture, PNG encoding and a file
 * in the plugin's folder, and end with a media scan; on that path SaveCompleted is raised only
 * once the scan has accepted the file. Picks and camera shots run the other way: the plugin is
 * told this object's name, and its answers come back as messages that raise the events.
 */
#include "pictures/ImagePickAndSave.h"

#include "pictures/FrameCapture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/PicturePlugin.h"
#include "platform/io/Files.h"
#include "platform/render/Png.h"

#include <cmath>

namespace talvero {

namespace render = platform::render;
namespace log = platform::log;

namespace {
// Shared by all components of this type and not owned: the clock set here must stay alive until
// another one or null takes its place.
const platform::text::WallClock* gClock = nullptr;

const platform::text::WallClock& wallClock() {
    return gClock ? *gClock : platform::text::systemWallClock();
}

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: an empty string is found at every position and the loop would
// not end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}
// The screen capture for a rect with area, or null after saying why not.
pictures::FrameCapture* captureFor(platform::Engine& engine, render::IRect rect) {
    // Clipping alone does not rule this out: a width of 0.6 passes it and becomes 0 once cut to
    // whole pixels.
    if (rect.empty()) {
        log::error("capture rect has no area; nothing captured");
        return nullptr;
    }
    auto* capture = pictures::frameCapture(engine);
    if (!capture)
        log::error("screen capture is not available");
    return capture;
}

} // namespace

// Null both when no engine exists and when the engine has no plugin, so callers need a single
// test.
platform::PicturePlugin* ImagePickAndSave::IPS() {
    if (!platform::Engine::exists())
        return nullptr;
    return platform::Engine::current().services().get<platform::PicturePlugin>();
}

void ImagePickAndSave::setWallClock(const platform::text::WallClock* clock) {
    gClock = clock;
}

void ImagePickAndSave::initialise() {
    // The plugin answers the object that carries the component.
    if (auto* plugin = IPS())
        plugin->setReceiver(object().name());
}

void ImagePickAndSave::Browse() {
    Browse("Select", "", 1024);
}

void ImagePickAndSave::Browse(const std::string& title, const std::string& outputFileName,
                              int maxSize) {
    if (auto* plugin = IPS()) {
        // Named again before each request, so that the answer comes to this object even if another
        // receiver was named since initialise().
        plugin->setReceiver(object().name());
        plugin->browse(title, outputFileName, maxSize);
    }
}

void ImagePickAndSave::OpenCamera() {
    if (auto* plugin = IPS()) {
        plugin->setReceiver(object().name());
        plugin->openCamera();
    }
}

// Signs are dropped before the test, so x = -10 counts as 10. A rectangle that starts inside but
// reaches too far is shortened: on a screen 1080 wide, x = 1000 and w = 200 leave w = 80. A start
// exactly on the far edge, x = 1080, is refused.
bool ImagePickAndSave::clipCaptureRect(render::Rect& rect, int screenWidth, int screenHeight) {
    rect.x = std::fabs(rect.x);
    rect.y = std::fabs(rect.y);
    rect.w = std::fabs(rect.w);
    rect.h = std::fabs(rect.h);
    if (rect.x >= float(screenWidth) || rect.y >= float(screenHeight)) {
        log::error("Error: the capture rect is out of the bounds ,please check it ");
        return false;
    }
    if (rect.x + rect.w > float(screenWidth))
        rect.w = float(screenWidth) - rect.x;
    if (rect.y + rect.h > float(screenHeight))
        rect.h = float(screenHeight) - rect.y;
    return true;
}

render::IRect ImagePickAndSave::wholePixels(render::Rect rect) {
    return {int(rect.x), int(rect.y), int(rect.w), int(rect.h)};
}

void ImagePickAndSave::CaptureScreen() {
    auto& in = engine().input();
    startRoutine(CaptureScreenByRect({0, 0, float(in.screenWidth), float(in.screenHeight)}));
}

void ImagePickAndSave::CaptureScreen(render::Rect rect) {
    auto& in = engine().input();
    if (!clipCaptureRect(rect, in.screenWidth, in.screenHeight))
        return;
    startRoutine(CaptureScreenByRect(rect));
}

// The rectangle is taken by value because the routine outlives the call that starts it. It is not
// clipped here, so a caller has to pass one that already lies within the screen.
platform::Routine ImagePickAndSave::CaptureScreenByRect(render::Rect rect) {
    // The finished frame, with every visible control drawn.
    co_await platform::endOfFrame();
    captureNow(wholePixels(rect));
}

void ImagePickAndSave::captureNow(render::IRect rect) {
    auto* capture = captureFor(engine(), rect);
    if (!capture)
        return;
    // The view is read in place and not copied; SaveToGallery encodes it before it returns, while
    // the frame is still valid.
    const render::RgbaView image = capture->readScreen(rect);
    SaveToGallery(image, kGalleryFolder, kBaseName);
}

void ImagePickAndSave::CaptureScreenWithNoUI(platform::Camera& tarCam) {
    auto& in = engine().input();
    CaptureScreenWithNoUI(tarCam, {0, 0, float(in.screenWidth), float(in.screenHeight)});
}

void ImagePickAndSave::CaptureScreenWithNoUI(platform::Camera& tarCam, render::Rect rect) {
    auto& in = engine().input();
    if (!clipCaptureRect(rect, in.screenWidth, in.screenHeight))
        return;
    render::IRect pixels = wholePixels(rect);
    auto* capture = captureFor(engine(), pixels);
    if (!capture)
        return;
    // No wait for the end of the frame is needed here, because the camera draws into a target of
    // its own instead of reading the finished screen.
    const render::RgbaView image = capture->renderCameraAlone(tarCam, pixels);
    SaveToGallery(image, kGalleryFolder, kBaseName);
}

// At most one extension is removed, and only in lower case: "screenShot.png" gives "screenShot_"
// and the stamp, while "a.PNG" keeps its ending.
std::string ImagePickAndSave::stampedName(const std::string& filename,
                                          const platform::text::WallClock& clock) {
    std::string name = filename;
    for (const char* ext : {".png", ".jpg", ".jpeg"}) {
        if (name.ends_with(ext)) {
            name.resize(name.size() - std::char_traits<char>::length(ext));
            break;
        }
    }
    return name + "_" + platform::text::formatLocalTime(clock, platform::text::TimeFormat::Compact);
}

void ImagePickAndSave::SaveToGallery(const render::RgbaView& image,
                                     const std::string& directoryName,
                                     const std::string& filename) {
    if (image.empty()) {
        log::error("Texture2d image in SaveToGallery Func is null or empty!");
        return;
    }
    std::string name = stampedName(filename, wallClock());
    std::string fileName = name + ".png";
    // A second capture in the same second must not replace the first one's file.
    if (name.find("{0}") == std::string::npos) {
        // Without a placeholder GetLocalPath returns the plain path, which may be taken. In that
        // case the name gets "{0}", and the overload for bytes has it numbered: with "x.png" on
        // disk, the next picture goes to "x_1.png".
        std::string path = GetLocalPath(directoryName, fileName);
        if (!path.empty() && platform::files::exists(path))
            fileName = name + "_{0}.png";
    }
    SaveToGallery(render::encodePng(image, {.dropAlpha = true}), directoryName, fileName);
}

void ImagePickAndSave::SaveToGallery(const std::vector<std::uint8_t>& mediaBytes,
                                     const std::string& directoryName,
                                     const std::string& filename) {
    if (mediaBytes.empty()) {
        log::error("image bytes in SaveToGallery Func is null or empty!");
        return;
    }
    std::string path = GetLocalPath(directoryName, filename);
    if (path.empty()) {
        log::error("no gallery folder for {}", directoryName);
        return;
    }
    std::string_view bytes(reinterpret_cast<const char*>(mediaBytes.data()), mediaBytes.size());
    if (!platform::files::writeAll(path, bytes)) {
        log::error("cannot write {}", path);
        return;
    }
    SaveToGallery(path);
}

void ImagePickAndSave::SaveToGallery(const std::string& path) {
    auto* plugin = IPS();
    // A failed scan leaves the written file on disk but raises no SaveCompleted, so listeners hear
    // only of pictures the scan has accepted.
    if (!plugin || !plugin->mediaScanFile(path)) {
        log::error("media scan failed for {}", path);
        return;
    }
    SaveCompleted(path);
    log::debug("Saved to gallery: {}", path);
}

// An empty result means no plugin, no folder or no free number. "{0}" becomes the lowest number
// from 1 whose file does not exist: with "a_1.png" and "a_2.png" present the answer is "a_3.png".
// A name without the placeholder is returned even if its file exists.
std::string ImagePickAndSave::GetLocalPath(const std::string& directoryName,
                                           const std::string& filename) {
    auto* plugin = IPS();
    if (!plugin)
        return {};
    std::string folder = plugin->getFilePath(directoryName);
    if (folder.empty())
        return {};
    if (filename.find("{0}") == std::string::npos)
        return platform::files::join(folder, filename);
    for (int n = 1; n < 1000000; ++n) {
        std::string path =
            platform::files::join(folder, replaceAll(filename, "{0}", std::to_string(n)));
        if (!platform::files::exists(path))
            return path;
    }
    return {};
}

// Writes nothing itself: it looks for the file at the end of each frame and reports it once it is
// there.
platform::Routine ImagePickAndSave::SaveTextureToPC(std::string path) {
    for (;;) {
        co_await platform::endOfFrame();
        if (platform::files::exists(path)) {
            SaveCompleted(path);
            co_return;
        }
    }
}

void ImagePickAndSave::OnPickComplete(const std::string& path) {
    PickCompleted(path);
}
void ImagePickAndSave::OnSaveComplete(const std::string& path) {
    SaveCompleted(path);
}
void ImagePickAndSave::OnFailure(const std::string& message) {
    Failed(message);
}

// The names are compared exactly, and the strings are what the sender uses, so renaming a method
// here must leave them alone. False marks a message that this component does not handle.
bool ImagePickAndSave::receiveDeviceMessage(const std::string& method,
                                            const std::string& argument) {
    if (method == "OnPickComplete")
        OnPickComplete(argument);
    else if (method == "OnSaveComplete")
        OnSaveComplete(argument);
    else if (method == "OnFailure")
        OnFailure(argument);
    else
        return false;
    return true;
}

} // namespace talvero
