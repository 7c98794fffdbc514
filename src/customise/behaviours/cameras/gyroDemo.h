#pragma once

#include "platform/render/ImmediateDraw.h"

namespace talvero {

// Shows the gyroscope relative to a zero orientation and prints its angles on screen.
class gyroDemo : public platform::ImmediateDrawer {
public:
    platform::Quat origin = platform::Quat::identity();

    void beforeFirstFrame() override;
    void everyFrame() override;
    void drawImmediate(platform::ImmediateCanvas& canvas) override;
};

} // namespace talvero
