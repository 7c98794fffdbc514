#pragma once

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

#include <memory>
#include <string>

namespace platform {

class AudioOutput;
class MediaDecoder;
class PictureView;
class Texture;

// The web video player of a scene. A direct media address (a video file over http(s), a
// file:// address or a local path) plays in the app, pictures into `screen` and sound through
// the audio device (silently where there is none); a video site's page goes to the system
// browser instead. `ended` is raised once when a played video has run to its end.
class VideoPlayer : public Behaviour {
public:
    enum class State { Idle, Playing, Ended, InBrowser, Failed };

    PictureView* screen = nullptr;
    // Start as soon as an address is given.
    bool playOnUrl = true;
    Event<> ended;

    VideoPlayer();
    ~VideoPlayer() override;

    // Whether the address names a media file rather than a page about one.
    static bool isDirectMedia(const std::string& url);

    void setUrl(const std::string& url);
    const std::string& url() const { return url_; }
    void play();
    void stop();
    State state() const { return state_; }
    // Seconds played.
    double time() const { return time_; }

    void everyFrame() override;
    void onDestroyed() override;

private:
    void watchDecoder();
    std::string url_;
    State state_ = State::Idle;
    double time_ = 0;
    std::shared_ptr<AudioOutput> audio_;
    std::shared_ptr<MediaDecoder> decoder_;
    std::shared_ptr<Texture> picture_;
};

} // namespace platform
