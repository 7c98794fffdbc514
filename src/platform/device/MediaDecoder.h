#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class AudioOutput;

// One picture of a video, RGBA8 with the top row first, and when to show it (seconds from the
// start of the video).
struct VideoFrame {
    double time = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Decodes a media file or http(s) stream on a worker thread: pictures into a short queue the
// frame loop takes from, sound of the first audio track straight to an audio output.
class MediaDecoder {
public:
    // Widest picture handed on; larger videos are scaled down to it.
    static constexpr int kMaxWidth = 1280;
    static constexpr std::size_t kQueuedFrames = 6;

    // `audio` may be closed (then the sound is dropped); it must outlive the decoder.
    MediaDecoder(std::string url, AudioOutput* audio);
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    void start();
    void stop();

    // The newest picture due by `time`, dropping the older ones; nothing when none is due.
    std::optional<VideoFrame> takeFrameDueBy(double time);
    // The worker has read the whole input (or failed) and every picture was taken.
    bool finished() const;
    bool failed() const;
    std::string error() const;
    // Seconds, once known (0 before).
    double duration() const;
    // The worker is decoding rather than waiting for room in the queue.
    bool busy() const;
    // Blocks up to `millis` for the worker to make progress.
    void waitForProgress(int millis);

private:
    void run();
    void fail(std::string why);
    bool push(VideoFrame frame);

    std::string url_;
    AudioOutput* audio_;
    std::thread worker_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<VideoFrame> frames_;
    bool done_ = false;
    bool running_ = false;
    std::string error_;
    double duration_ = 0;
};

} // namespace platform
