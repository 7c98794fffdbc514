#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Interleaved signed 16-bit sound played through the default SDL audio device. Where the
// machine has no audio device it stays closed and queued sound is dropped, so playback goes
// on silently.
class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Asks for this rate and channel count; false (logged) when no device opens.
    bool open(int sampleRate, int channels);
    void close();
    bool isOpen() const { return device_ != 0; }
    // What the device took; valid while open.
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

    // Safe from another thread while open.
    void queue(const int16_t* samples, std::size_t count);
    void pause(bool paused);

private:
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
    int rate_ = 0;
    int channels_ = 0;
};

} // namespace platform
