/*
 * Reads a camera, filter or video file with FFmpeg on a worker thread and hands pictures to the
 * thread that calls update(). The worker decodes, scales and waits for each picture's time, then
 * leaves it in a single slot that update() empties into the texture. One mutex guards that slot
 * and the playing and failed flags; two condition variables wake play() when the outcome is known
 * and the worker when it must stop.
 */
#include "platform/device/DesktopCamera.h"

#include "platform/core/Log.h"
#include "platform/device/CameraDevices.h"
#include "platform/device/MediaInput.h"
#include "platform/device/Permissions.h"
#include "platform/render/Texture.h"

extern "C" {
#include <libavdevice/avdevice.h>
}

#include <chrono>
#include <mutex>

namespace platform {

namespace {

// Reached both from parsing a setting and from the worker, so the registration is guarded to run
// once.
void registerDevices() {
    static std::once_flag once;
    std::call_once(once, [] { avdevice_register_all(); });
}

bool isFormatName(const std::string& text) {
    if (text.empty())
        return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    // Device formats such as v4l2 are found only after registration.
    registerDevices();
    return av_find_input_format(text.c_str()) != nullptr;
}

} // namespace

CameraSource CameraSource::parse(const std::string& setting) {
    if (setting.empty())
        return {"v4l2", "/dev/video0"};
    const auto colon = setting.find(':');
    // Splits at the first colon only: "lavfi:testsrc2=size=1080x1920:rate=30" gives "lavfi" and
    // the rest with its colons. In "/tmp/a:b.mp4" the part "/tmp/a" is no format name, so the
    // whole text is a file path.
    if (colon != std::string::npos && isFormatName(setting.substr(0, colon)))
        return {setting.substr(0, colon), setting.substr(colon + 1)};
    return {"", setting};
}

DesktopCamera::DesktopCamera(Engine& engine, CameraSource source)
    : engine_(engine), source_(std::move(source)),
      texture_(Texture::solid({0, 0, 0, 1}, "camera")) {}

DesktopCamera::~DesktopCamera() {
    stop();
}

void DesktopCamera::requestSize(int width, int height) {
    // The worker reads both sizes without the lock, which is why they must be set before play().
    width_ = width;
    height_ = height;
}

void DesktopCamera::play() {
    // A capture runs once: a stopped or failed one is replaced, not restarted.
    if (worker_.joinable() || stopping_ || failed())
        return;
    if (!permissions(engine_).isGranted(kCameraPermission)) {
        fail("no permission");
        return;
    }
    worker_ = std::thread([this] { run(); });
    // As a phone's camera answers its start: playing or not once the input is open.
    std::unique_lock lock(mutex_);
    // The wait releases the mutex so the worker can report. After a timeout the worker carries on,
    // and isPlaying() may still turn true later.
    started_.wait_for(lock, kStartWait, [this] { return playing_ || failed_; });
}

void DesktopCamera::stop() {
    {
        // The flag is atomic for the worker's unlocked reads, yet it is set under the mutex so
        // that waitUntil() cannot miss the wake-up between its check and its sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        playing_ = false;
    }
    // The lock is released by now; joining while holding it would deadlock with a worker that
    // needs it to finish.
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

bool DesktopCamera::isPlaying() const {
    std::lock_guard lock(mutex_);
    return playing_;
}

bool DesktopCamera::failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void DesktopCamera::update() {
    std::optional<VideoFrame> frame;
    {
        std::lock_guard lock(mutex_);
        // Only the swap is done under the lock, so filling the texture does not hold up the
        // worker. An empty slot leaves the last picture in place.
        frame.swap(newest_);
    }
    if (frame)
        texture_->assign(frame->width, frame->height, std::move(frame->rgba));
}

void DesktopCamera::fail(const std::string& why) {
    log::warning("camera {}:{} did not start: {}", source_.format, source_.url, why);
    std::lock_guard lock(mutex_);
    failed_ = true;
    playing_ = false;
    started_.notify_all();
}

bool DesktopCamera::waitUntil(double due) {
    using Clock = std::chrono::steady_clock;
    const auto at = startedAt_ +
                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(due));
    std::unique_lock lock(mutex_);
    wake_.wait_until(lock, at, [this] { return stopping_.load(); });
    return !stopping_;
}

void DesktopCamera::run() {
    registerDevices();
    const AVInputFormat* format = nullptr;
    if (!source_.format.empty() && !(format = av_find_input_format(source_.format.c_str()))) {
        fail("unknown input format");
        return;
    }
    AVDictionary* options = nullptr;
    // A video file is read from the disk only.
    if (!format)
        av_dict_set(&options, "protocol_whitelist", "file", 0);
    MediaInput input;
    if (!input.open(source_.url, format, &options, &stopping_) || !input.openVideo()) {
        // A stop during opening also ends up here and is not a failure.
        if (!stopping_)
            fail(input.error());
        return;
    }
    MediaInput::Packet packet(av_packet_alloc());
    MediaInput::Frame frame(av_frame_alloc());
    const AVStream* stream = input.format()->streams[input.videoIndex()];
    // Time stamps restart at each pass over a file.
    double first = -1;

    // Takes out every picture the decoder has ready; false means either a stop or a picture that
    // could not be scaled.
    auto drain = [&]() -> bool {
        while (avcodec_receive_frame(input.video(), frame.get()) == 0) {
            VideoFrame out;
            out.time = MediaInput::secondsOf(frame.get(), stream);
            const bool scaled = input.toRgba(frame.get(), width_, height_, out);
            av_frame_unref(frame.get());
            if (!scaled)
                return false;
            // The first picture of a pass is shown at once and sets the clock. With stamps 2.00
            // and 2.04, the second waits until 0.04 s after startedAt_. This wait also holds back
            // reading, so a file is not decoded ahead of time.
            if (first < 0) {
                first = out.time;
                startedAt_ = std::chrono::steady_clock::now();
            } else if (!waitUntil(out.time - first)) {
                return false;
            }
            std::lock_guard lock(mutex_);
            // Checked under the same lock as stop() uses, so playing_ cannot turn true again after
            // a stop.
            if (stopping_)
                return false;
            // Replaces a picture that update() has not taken yet, so a slow user skips pictures
            // instead of falling behind.
            newest_ = std::move(out);
            playing_ = true;
            started_.notify_all();
        }
        return true;
    };

    while (!stopping_) {
        int rc = av_read_frame(input.format(), packet.get());
        if (rc == AVERROR_EOF) {
            // A file plays again from its start; a stream that cannot go back has ended.
            if (avformat_seek_file(input.format(), -1, INT64_MIN, 0, INT64_MAX, 0) < 0) {
                fail("the input ended");
                return;
            }
            // The decoder still holds state from the end of the file and must drop it before
            // packets from the start arrive.
            avcodec_flush_buffers(input.video());
            first = -1;
            continue;
        }
        if (rc < 0) {
            if (!stopping_)
                fail(MediaInput::describe(rc));
            return;
        }
        bool ok = true;
        if (packet->stream_index == input.videoIndex()) {
            avcodec_send_packet(input.video(), packet.get());
            ok = drain();
        }
        av_packet_unref(packet.get());
        // stopping_ tells the two causes of a false drain() apart.
        if (!ok) {
            if (!stopping_)
                fail("cannot scale the pictures");
            return;
        }
    }
}

} // namespace platform
