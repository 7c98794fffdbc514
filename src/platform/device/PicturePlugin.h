#pragma once

#include "platform/device/PicturePicker.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

// The phone's picture plugin: gallery picker, camera, gallery folders and the media scan.
// Pick answers arrive later as device messages "OnPickComplete" (path) or "OnFailure"
// (message) to the receiver object, on the frame loop.
class PicturePlugin {
public:
    virtual ~PicturePlugin() = default;
    // Name of the scene object whose component takes the answers.
    virtual void setReceiver(const std::string& objectName) = 0;
    virtual void browse(const std::string& title, const std::string& outputFileName,
                        int maxSize) = 0;
    virtual void openCamera() = 0;
    // An existing, writable folder for that gallery folder name; empty when there is none.
    virtual std::string getFilePath(const std::string& directoryName) = 0;
    // Registers a written file with the gallery; false when the scan failed.
    virtual bool mediaScanFile(const std::string& path) = 0;
};

// True for a plain folder name (no separators, not "." or "..", no control characters).
bool isPlainFolderName(const std::string& name);

// Desktop: gallery folders under one gallery root, picks through the PicturePicker.
class DesktopPicturePlugin : public PicturePlugin {
public:
    DesktopPicturePlugin(Engine& engine, std::string galleryRoot,
                         std::shared_ptr<PicturePicker> picker);
    void setReceiver(const std::string& objectName) override { receiver_ = objectName; }
    void browse(const std::string& title, const std::string& outputFileName, int maxSize) override;
    void openCamera() override;
    std::string getFilePath(const std::string& directoryName) override;
    bool mediaScanFile(const std::string& path) override;

    const std::vector<std::string>& scannedFiles() const { return scanned_; }
    const std::string& galleryRoot() const { return root_; }

private:
    void pick(const std::string& title);

    Engine& engine_;
    std::string root_;
    std::shared_ptr<PicturePicker> picker_;
    std::string receiver_;
    std::vector<std::string> scanned_;
};

} // namespace platform
