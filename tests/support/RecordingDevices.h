/*
 * Stands in for the phone's picture, capture, share and gallery devices. Calls from the app are
 * noted in public fields for a test to inspect, and public flags choose whether a call reports
 * failure. The two picking plugins deliver no result by themselves: a test calls answer(), which
 * sends a device message to the object named through setReceiver, so the app has to register
 * first. Frame captures return pixels computed from the requested rectangle instead of rendering.
 */
#pragma once

#include "pictures/FrameCapture.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceMessages.h"
#include "platform/device/GalleryViewer.h"
#include "platform/device/ImagePlugin.h"
#include "platform/device/PicturePlugin.h"
#include "platform/device/ShareSheet.h"
#include "platform/io/Files.h"

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// Records what the app asked of the picture plugin; a test answers picks itself.
class RecordingPicturePlugin : public platform::PicturePlugin {
public:
    // The engine is kept by reference and has to outlive the plugin.
    RecordingPicturePlugin(platform::Engine& engine, std::string galleryRoot)
        : engine_(engine), root_(std::move(galleryRoot)) {}

    struct BrowseCall {
        std::string title, outputFileName;
        int maxSize = 0;
    };

    void setReceiver(const std::string& objectName) override { receiver = objectName; }
    void browse(const std::string& title, const std::string& outputFileName, int maxSize) override {
        browses.push_back({title, outputFileName, maxSize});
    }
    void openCamera() override { ++cameraOpens; }
    // Notes the request even when it is set to fail, and then returns an empty string without
    // touching the disk.
    std::string getFilePath(const std::string& directoryName) override {
        folderRequests.push_back(directoryName);
        if (failFolders)
            return {};
        std::string folder = platform::files::join(root_, directoryName);
        // The folder is created under the test's own root, so the app can write into the returned
        // path at once.
        platform::files::makeDirectories(folder);
        return folder;
    }
    // A path is recorded whether or not the scan is set to fail, so `scanned` counts attempts, not
    // successes.
    bool mediaScanFile(const std::string& path) override {
        scanned.push_back(path);
        return !failScans;
    }

    // An answer as the phone's plugin sends it: a message on the next frame.
    void answer(const std::string& method, const std::string& argument) {
        platform::sendDeviceMessage(engine_, receiver, method, argument);
    }

    std::string receiver;
    std::vector<BrowseCall> browses;
    int cameraOpens = 0;
    std::vector<std::string> folderRequests;
    std::vector<std::string> scanned;
    bool failFolders = false;
    bool failScans = false;

private:
    platform::Engine& engine_;
    std::string root_;
};

// A frame of a known pattern: each pixel's red and green are its x and y (mod 256).
class PatternFrameCapture : public talvero::pictures::FrameCapture {
public:
    explicit PatternFrameCapture(platform::Engine& engine) : engine_(engine) {}
    platform::render::RgbaView readScreen(platform::render::IRect rect) override {
        // The frame number lets a test check when the capture happened, for example that it came
        // some frames after the request.
        screenReads.push_back({rect, engine_.frameCount()});
        return show(rect);
    }
    // The camera is ignored: the pixels equal those of readScreen for the same rectangle, and only
    // the separate list tells which way was used.
    platform::render::RgbaView renderCameraAlone(platform::Camera&,
                                                 platform::render::IRect rect) override {
        cameraRenders.push_back({rect, engine_.frameCount()});
        return show(rect);
    }
    // Static, so a test can build the expected image for a rectangle without a capture object.
    static platform::render::RgbaImage pattern(platform::render::IRect rect) {
        platform::render::RgbaImage image(rect.w, rect.h);
        for (int y = 0; y < rect.h; ++y)
            for (int x = 0; x < rect.w; ++x) {
                auto* p = image.at(x, y);
                // Colours follow the position on screen, not in the image, and wrap at 256: with
                // rect.x = 250, column 10 gives 260, stored as 4. A capture taken one pixel off
                // therefore differs.
                p[0] = uint8_t(rect.x + x);
                p[1] = uint8_t(rect.y + y);
                p[2] = 7;
            }
        return image;
    }
    struct Read {
        platform::render::IRect rect;
        unsigned long long frame;
    };
    std::vector<Read> screenReads, cameraRenders;

private:
    platform::render::RgbaView show(platform::render::IRect rect) {
        // The view is taken from this member so its pixels outlast the call; the next capture
        // replaces them. Its rectangle starts at 0, 0 because the image is already cut to size.
        shown_ = pattern(rect);
        return platform::render::viewRect(shown_, {0, 0, rect.w, rect.h});
    }
    platform::Engine& engine_;
    platform::render::RgbaImage shown_;
};

class RecordingShareSheet : public platform::ShareSheet {
public:
    struct Share {
        std::string path, text, subject, mimeType;
    };
    bool shareImage(const std::string& path, const std::string& text, const std::string& subject,
                    const std::string& mimeType) override {
        shares.push_back({path, text, subject, mimeType});
        return !fail;
    }
    std::vector<Share> shares;
    bool fail = false;
};

class RecordingGalleryViewer : public platform::GalleryViewer {
public:
    struct Open {
        std::string uri, mimeType;
    };
    bool openGallery(const std::string& uri, const std::string& mimeType) override {
        opens.push_back({uri, mimeType});
        return !fail;
    }
    std::vector<Open> opens;
    bool fail = false;
};

class RecordingImagePlugin : public platform::ImagePlugin {
public:
    explicit RecordingImagePlugin(platform::Engine& engine) : engine_(engine) {}
    void setReceiver(const std::string& objectName) override { receiver = objectName; }
    // Success only means the picker opened; the picture arrives when the test calls answer().
    bool launch() override {
        ++launches;
        return !fail;
    }
    void answer(const std::string& path) {
        platform::sendDeviceMessage(engine_, receiver, "OnImageReceived", path);
    }
    std::string receiver;
    int launches = 0;
    bool fail = false;

private:
    platform::Engine& engine_;
};

} // namespace testing_support
