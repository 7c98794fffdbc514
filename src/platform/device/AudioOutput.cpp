/*
 * Opens the default SDL device, starts it at once and feeds it through SDL's own queue. Opening
 * first closes whatever was open, and queueing or pausing without a device does nothing.
 */
#include "platform/device/AudioOutput.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>

namespace platform {

AudioOutput::~AudioOutput() {
    close();
}

bool AudioOutput::open(int sampleRate, int channels) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::debug("video sound off: {}", SDL_GetError());
        return false;
    }
    // Set before the device is tried, so that close() also undoes the init when no device opens.
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 2048;
    SDL_AudioSpec have{};
    // Rate and channel count may differ from the request but the sample format may not, so queue()
    // can rely on int16_t.
    device_ =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        log::debug("video sound off: {}", SDL_GetError());
        close();
        return false;
    }
    rate_ = have.freq;
    channels_ = have.channels;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

void AudioOutput::queue(const int16_t* samples, std::size_t count) {
    // count is in samples, not frames: 1024 stereo frames are 2048 samples, 4096 bytes.
    if (device_ != 0 && count > 0)
        SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(int16_t)));
}

void AudioOutput::pause(bool paused) {
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

} // namespace platform
