/*
 * Turns gallery and camera requests into picks by the shared PicturePicker and reports each
 * outcome to the receiver as a device message. browse() and openCamera() differ only in the title
 * they give pick(). Gallery folders are created below root_, and a media scan just records the
 * path.
 */
#include "platform/device/PicturePlugin.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceMessages.h"
#include "platform/io/Files.h"

#include <sys/stat.h>

namespace platform {

// Bytes from 0x80 up pass, so UTF-8 names are accepted. The unsigned type matters: as negative
// chars they would fall below 0x20 and be refused.
bool isPlainFolderName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 255)
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

DesktopPicturePlugin::DesktopPicturePlugin(Engine& engine, std::string galleryRoot,
                                           std::shared_ptr<PicturePicker> picker)
    : engine_(engine), root_(std::move(galleryRoot)), picker_(std::move(picker)) {}

// The file name and size are ignored; the answer is the path of the chosen file itself.
void DesktopPicturePlugin::browse(const std::string& title, const std::string& /*outputFileName*/,
                                  int /*maxSize*/) {
    pick(title.empty() ? "Select" : title);
}

void DesktopPicturePlugin::openCamera() {
    pick("Take a photo");
}

void DesktopPicturePlugin::pick(const std::string& title) {
    // The callback takes the engine pointer and a copy of the receiver instead of this, so it does
    // not need the plugin to exist, and a later setReceiver() does not redirect a running pick.
    Engine* engine = &engine_;
    std::string receiver = receiver_;
    if (!picker_) {
        sendDeviceMessage(engine_, receiver, "OnFailure", "no picture chooser on this device");
        return;
    }
    picker_->pick(title, [engine, receiver](const PicturePicker::Result& r) {
        if (r.ok)
            deliverDeviceMessage(*engine, receiver, "OnPickComplete", r.path);
        else
            deliverDeviceMessage(*engine, receiver, "OnFailure", r.message);
    });
}

std::string DesktopPicturePlugin::getFilePath(const std::string& directoryName) {
    // Checked before joining, so the name can only mean an entry directly below root_.
    if (!isPlainFolderName(directoryName)) {
        log::error("gallery folder name refused");
        return {};
    }
    std::string folder = files::join(root_, directoryName);
    if (!files::makeDirectories(folder)) {
        log::error("cannot make the gallery folder {}", folder);
        return {};
    }
    return folder;
}

bool DesktopPicturePlugin::mediaScanFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        log::error("media scan: no file at {}", path);
        return false;
    }
    // Repeated scans are not merged: a path scanned twice is listed twice.
    scanned_.push_back(path);
    return true;
}

} // namespace platform
