/*
 * Provides the desktop's sharing, gallery viewing and image picking, and registers them with the
 * engine's other device services. Sharing and viewing check a path and pass it to the system
 * opener, while picking answers later through a device message to a named object. The installer
 * hands one picker and one gallery path to all the services that need them.
 */
#include "platform/device/DesktopDevices.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Analytics.h"
#include "platform/device/AppServices.h"
#include "platform/device/DeviceMessages.h"
#include "platform/device/GalleryViewer.h"
#include "platform/device/ImagePlugin.h"
#include "platform/device/Permissions.h"
#include "platform/device/PicturePicker.h"
#include "platform/device/PicturePlugin.h"
#include "platform/device/ShareSheet.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"

#include <sys/stat.h>

namespace platform {

bool isCheckedLocalFile(const std::string& path) {
    if (path.empty() || path.front() != '/')
        return false;
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f)
            return false;
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes, while folders, devices and
    // missing files do not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DesktopShareSheet::shareImage(const std::string& path, const std::string& /*text*/,
                                   const std::string& /*subject*/,
                                   const std::string& /*mimeType*/) {
    if (!isCheckedLocalFile(path)) {
        log::warning("share refused: not a local file");
        return false;
    }
    // True means only that the opener was started; what it then does with the picture is not known
    // here.
    return spawnDetached({"xdg-open", path});
}

bool DesktopGalleryViewer::openGallery(const std::string& /*uri*/,
                                       const std::string& /*mimeType*/) {
    struct stat st {};
    // A relative root is refused even if the folder exists, and so is one that has not been
    // created yet.
    if (root_.empty() || root_.front() != '/' || ::stat(root_.c_str(), &st) != 0 ||
        !S_ISDIR(st.st_mode)) {
        log::warning("gallery viewer: no gallery folder");
        return false;
    }
    return spawnDetached({"xdg-open", root_});
}

bool DesktopImagePlugin::launch() {
    if (!picker_)
        return false;
    Engine* engine = &engine_;
    // Copied so that the callback does not depend on this plugin still existing; the engine is
    // held by pointer and must outlive the pick.
    std::string receiver = receiver_;
    picker_->pick("Select", [engine, receiver](const PicturePicker::Result& r) {
        if (r.ok)
            deliverDeviceMessage(*engine, receiver, "OnImageReceived", r.path);
        else
            log::warning("image plugin: {}", r.message);
    });
    // Tells that a pick was requested, not that a picture was chosen; a pick that fails is logged
    // and sends no message.
    return true;
}

void installDesktopDevices(Engine& engine, const std::string& dataFolder) {
    std::string galleryRoot = files::join(dataFolder, "gallery");
    setDataFolder(engine, dataFolder);
    // The same picker serves direct callers, the picture plugin and the image plugin, so they
    // share its state.
    auto picker = std::make_shared<PicturePicker>(engine);
    engine.services().set<PicturePicker>(picker);
    engine.services().set<PicturePlugin>(
        std::make_shared<DesktopPicturePlugin>(engine, galleryRoot, picker));
    engine.services().set<ShareSheet>(std::make_shared<DesktopShareSheet>());
    engine.services().set<GalleryViewer>(std::make_shared<DesktopGalleryViewer>(galleryRoot));
    engine.services().set<ImagePlugin>(std::make_shared<DesktopImagePlugin>(engine, picker));
    engine.services().set<Permissions>(std::make_shared<DesktopPermissions>());
    installDesktopAnalytics(engine, dataFolder);
}

} // namespace platform
