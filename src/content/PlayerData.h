#pragma once

#include <string>

namespace platform {
class Button;
class VideoPlayer;
} // namespace platform

namespace talvero::DynamicPlayer {

// One video card's player binding.
struct PlayerData {
    std::string video_url;
    platform::VideoPlayer* videoPlayer = nullptr; // no card plays inline
    platform::Button* playButton = nullptr;
};

} // namespace talvero::DynamicPlayer
