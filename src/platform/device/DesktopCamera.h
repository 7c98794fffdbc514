#pragma once

#include "platform/device/CameraCapture.h"
#include "platform/device/MediaDecoder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class Engine;

// Where the desktop's camera pictures come from: an input format of FFmpeg's device and filter
// library with its address ("v4l2" "/dev/video0", "lavfi" "testsrc2=size=1080x1920:rate=30"),
// or a video file (no format) that plays over and over.
struct CameraSource {
    std::string format;
    std::string url;

    // "FORMAT:URL", or a bare video file path; empty means the first video4linux2 camera.
    static CameraSource parse(const std::string& setting);
    bool operator==(const CameraSource&) const = default;
};

// A capture read by FFmpeg on a worker thread; pictures are paced by their time stamps and
// only the newest is kept for update().
class DesktopCamera : public CameraCapture {
public:
    // How long play() waits for the first picture before it reports.
    static constexpr std::chrono::milliseconds kStartWait{3000};

    // `engine` is asked for the camera permission when play() starts the capture.
    DesktopCamera(Engine& engine, CameraSource source);
    ~DesktopCamera() override;
    DesktopCamera(const DesktopCamera&) = delete;
    DesktopCamera& operator=(const DesktopCamera&) = delete;

    void requestSize(int width, int height) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override;
    bool failed() const override;
    std::shared_ptr<Texture> texture() const override { return texture_; }
    void update() override;

private:
    void run();
    void fail(const std::string& why);
    // Waits until `due` seconds after the start of the stream; false when stopped meanwhile.
    bool waitUntil(double due);

    Engine& engine_;
    CameraSource source_;
    int width_ = 0, height_ = 0;
    std::shared_ptr<Texture> texture_;
    std::thread worker_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable started_;
    std::optional<VideoFrame> newest_;
    bool playing_ = false;
    bool failed_ = false;
    // When the first picture of the current pass came; the worker's alone.
    std::chrono::steady_clock::time_point startedAt_;
};

} // namespace platform
