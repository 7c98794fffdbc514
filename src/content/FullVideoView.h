#pragma once

#include "platform/core/SceneObject.h"

namespace platform {
class TextLabel;
class VideoPlayer;
} // namespace platform

namespace talvero {

// Plays the chosen video; back, or the end of the video, returns to the list.
class FullVideoView : public platform::Behaviour {
public:
    static constexpr const char* kInBrowser = "The video has opened in your browser.";
    static constexpr const char* kNotPlayable = "This video could not be played.";

    platform::VideoPlayer* videoPlayer = nullptr;
    // Says where the video went when it does not play here.
    platform::TextLabel* _videoNote = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onBackPressed();
    void onVideoCompleteListener();

private:
    void showNote();
};

} // namespace talvero
