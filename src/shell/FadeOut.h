#pragma once

#include "platform/render/ImmediateDraw.h"

#include <memory>

namespace talvero {

// Covers the screen with a picture that fades away after a scene is loaded.
class FadeOut : public platform::ImmediateDrawer {
public:
    std::shared_ptr<platform::Texture> fadeOutTexture;
    float fadeSpeed = 0.3f;
    int drawDepth = -1000;
    float alpha = 1.0f;
    int fadeDir = -1;

    // Sets the direction (-1 uncovers, 1 covers) and returns the speed.
    float BeginFade(int direction);

    void drawImmediate(platform::ImmediateCanvas& canvas) override;
    void onSceneLoaded() override;
};

} // namespace talvero
