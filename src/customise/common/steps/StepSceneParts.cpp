/*
 * Draws the round progress sprites and supplies the small panel and animation helpers that the
 * screen templates call while a scene is built. The animation effects look up their target
 * component when they run and skip an object that lacks it, so an effect on the wrong object
 * changes nothing.
 */
#include "customise/common/steps/StepSceneParts.h"

#include "platform/render/Texture.h"
#include "platform/ui/RectArea.h"

#include <cmath>

namespace talvero::steps::scene {

platform::Sprite circleSprite(Color fill, Color ring, const char* name) {
    const int n = 64;
    std::vector<uint8_t> px(size_t(n * n * 4), 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distance is taken from 31.5, the middle of pixels 0 to 63, so the disc is symmetric:
            // pixel (3, 31) is about 28.5 away and falls in the ring, the corner (0, 0) is about
            // 44.5 away and stays clear.
            const float d = std::hypot(float(x) - 31.5f, float(y) - 31.5f);
            Color c = d < 26 ? fill : d < 31 ? ring : theme::clear;
            uint8_t* p = &px[size_t((y * n + x) * 4)];
            p[0] = uint8_t(c.r * 255);
            p[1] = uint8_t(c.g * 255);
            p[2] = uint8_t(c.b * 255);
            p[3] = uint8_t(c.a * 255);
        }
    return {std::make_shared<platform::Texture>(n, n, std::move(px), name), 0, 0, 0, 0, name};
}

SceneObject& titled(SceneObject& parent, const char* name, const char* title, const Place& place) {
    SceneObject& p = ui::panel(parent, name, theme::surface, place);
    ui::label(p, "Title", title, Place::at(Align::Top, 0, -16, 1000, 60), 40).color = theme::muted;
    return p;
}

void doorAnimation(StepController& m, const char* state) {
    // `finalScreen` sets `_HouseAnim`; before that the state is silently not added.
    if (!m._HouseAnim)
        return;
    m._HouseAnim->addState(state).add(
        platform::AnimatorEffect::value(-100, 200, 0.6f, [](SceneObject& o, float v) {
            if (auto* r = o.getComponent<platform::RectArea>())
                r->anchoredPosition.y = v;
        }));
}

platform::Image* image(SceneObject& o) {
    return o.getComponent<platform::Image>();
}

platform::AnimatorEffect slideX(float from, float to, float seconds) {
    return platform::AnimatorEffect::value(from, to, seconds, [](SceneObject& o, float v) {
        if (auto* r = o.getComponent<platform::RectArea>())
            r->anchoredPosition.x = v;
    });
}

platform::AnimatorEffect width(float from, float to) {
    return platform::AnimatorEffect::value(from, to, kSlide, [](SceneObject& o, float v) {
        if (auto* r = o.getComponent<platform::RectArea>())
            r->sizeOffset.x = v;
    });
}

void progressTick(platform::Image& segment) {
    // The animation moves the fill alone; `header` disables the segment, so it must also be
    // enabled to be seen.
    auto& tick = segment.object().addComponent<platform::Animator>();
    tick.addState("Idle");
    tick.addState("3rdTickprogress")
        .add(platform::AnimatorEffect::value(0, 1, 0.5f, [](SceneObject& o, float v) {
            if (auto* i = o.getComponent<platform::Image>())
                i->setFillAmount(v);
        }));
}

} // namespace talvero::steps::scene
