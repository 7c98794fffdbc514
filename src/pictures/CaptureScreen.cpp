/*
 * A click starts a routine that waits for the frame to finish, encodes the screen as a PNG, writes
 * it to the data folder and passes the file's path to the share sheet. A step that fails logs a
 * line and ends the routine, so each later step can rely on the ones before it. Opening the
 * device's gallery is separate and shares no state with this.
 */
#include "pictures/CaptureScreen.h"

#include "pictures/FrameCapture.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/GalleryViewer.h"
#include "platform/device/ShareSheet.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/render/Png.h"
#include "platform/text/Text.h"

namespace talvero {

namespace log = platform::log;

void CaptureScreen::onCaptureClicked() {
    startRoutine(ShareScreenshot());
}

platform::Routine CaptureScreen::ShareScreenshot() {
    co_await platform::endOfFrame();
    auto& in = engine().input();
    auto* capture = pictures::frameCapture(engine());
    auto* folder = engine().services().get<platform::DataFolder>();
    if (!capture || !folder || folder->path.empty()) {
        log::error("screenshot share: no screen capture or data folder");
        co_return;
    }
    // The pixels are only valid until the next frame is drawn, so they are encoded at once, with
    // no co_await in between.
    auto png = platform::render::encodePng(
        capture->readScreen({0, 0, in.screenWidth, in.screenHeight}), {.dropAlpha = true});
    if (png.empty()) {
        log::error("screenshot share: nothing captured");
        co_return;
    }
    std::string name = platform::text::formatLocalTime(platform::text::systemWallClock(),
                                                       platform::text::TimeFormat::Dashed) +
                       ".png";
    std::string path = platform::files::join(folder->path, name);
    if (!platform::files::writeAll(path, {reinterpret_cast<const char*>(png.data()), png.size()})) {
        log::error("screenshot share: cannot write {}", path);
        co_return;
    }
    // A device without a share sheet is not an error: the picture is already written and stays in
    // the data folder.
    auto* share = engine().services().get<platform::ShareSheet>();
    if (!share) {
        log::debug("screenshot written to {}; no share sheet here", path);
        co_return;
    }
    if (!share->shareImage(path, kShareText, kShareText, "image/png"))
        log::error("screenshot share: the share sheet did not take {}", path);
}

void Upload::OpenAndroidGallery() {
    auto* viewer = engine().services().get<platform::GalleryViewer>();
    if (!viewer || !viewer->openGallery(kImagesUri, "image/jpeg"))
        log::error("could not open the picture viewer");
}

} // namespace talvero
