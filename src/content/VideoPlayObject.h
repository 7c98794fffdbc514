#pragma once

#include "platform/core/SceneObject.h"

namespace platform {
class VideoPlayer;
}

namespace talvero {

// A test element: plays the sample clip of the settings on its own object, sound included.
class VideoPlayObject : public platform::Behaviour {
public:
    void beforeFirstFrame() override;
    platform::VideoPlayer* player() const { return player_; }

private:
    platform::VideoPlayer* player_ = nullptr;
};

} // namespace talvero
