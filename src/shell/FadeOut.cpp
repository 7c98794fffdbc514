/*
 * Draws a texture over the whole screen and moves its alpha a step on each draw, up or down by
 * fadeDir. BeginFade and onSceneLoaded only set the direction; drawImmediate does the fading.
 */
#include "shell/FadeOut.h"

#include "platform/core/Engine.h"
#include "shell/ShellScenes.h"

#include <algorithm>

namespace talvero {

float FadeOut::BeginFade(int direction) {
    fadeDir = direction;
    // Speed is alpha per second: at 0.3 a full fade takes about 3.3 s.
    return fadeSpeed;
}

void FadeOut::onSceneLoaded() {
    fadeDir = -1;
}

void FadeOut::drawImmediate(platform::ImmediateCanvas& canvas) {
    alpha += float(fadeDir) * fadeSpeed * float(engine().deltaTime());
    // Kept within 0 to 1, so a change of direction shows at once instead of first working off an
    // overshoot.
    alpha = std::clamp(alpha, 0.f, 1.f);
    platform::Color c = canvas.colour;
    c.a = alpha;
    canvas.colour = c;
    canvas.depth = drawDepth;
    if (fadeOutTexture)
        canvas.drawTexture({0, 0, canvas.screenWidth(), canvas.screenHeight()}, fadeOutTexture);
}

FadeOut& addFadeOut(platform::Engine& engine, float fadeSpeed) {
    auto& f = engine.createObject("FadeOut").addComponent<FadeOut>();
    f.fadeOutTexture = platform::Texture::solid(platform::Color::white(), "fadeOut");
    f.fadeSpeed = fadeSpeed;
    return f;
}

} // namespace talvero
