#include "shell/Icons.h"

#include "platform/ui/DrawnSprite.h"

#include <cmath>

namespace talvero::icons {

namespace {

using platform::ui::inBox;
using platform::ui::inCircle;
using platform::ui::segmentDistance;

// A box's outline `t` thick.
bool outline(float x, float y, float x0, float y0, float x1, float y1, float t) {
    return inBox(x, y, x0, y0, x1, y1) && !inBox(x, y, x0 + t, y0 + t, x1 - t, y1 - t);
}

} // namespace

platform::Sprite home() {
    return platform::ui::drawnSprite("icon home", [](float x, float y) {
        const bool roof = y >= 0.52f && y <= 0.92f && std::abs(x - 0.5f) <= (0.92f - y) * 1.1f;
        const bool walls = inBox(x, y, 0.2f, 0.1f, 0.8f, 0.56f);
        const bool doorway = inBox(x, y, 0.42f, 0.1f, 0.58f, 0.36f);
        return (roof || walls) && !doorway;
    });
}

platform::Sprite locate() {
    return platform::ui::drawnSprite("icon locate", [](float x, float y) {
        const bool head = inCircle(x, y, 0.5f, 0.62f, 0.3f);
        const bool tip = y >= 0.06f && y <= 0.62f && std::abs(x - 0.5f) <= (y - 0.06f) * 0.48f;
        return (head || tip) && !inCircle(x, y, 0.5f, 0.62f, 0.12f);
    });
}

platform::Sprite contact() {
    return platform::ui::drawnSprite("icon contact", [](float x, float y) {
        const bool frame = outline(x, y, 0.1f, 0.22f, 0.9f, 0.78f, 0.07f);
        const bool flap = inBox(x, y, 0.1f, 0.22f, 0.9f, 0.78f) &&
                          (segmentDistance(x, y, 0.12f, 0.76f, 0.5f, 0.44f) < 0.045f ||
                           segmentDistance(x, y, 0.5f, 0.44f, 0.88f, 0.76f) < 0.045f);
        return frame || flap;
    });
}

platform::Sprite account() {
    return platform::ui::drawnSprite("icon account", [](float x, float y) {
        const bool head = inCircle(x, y, 0.5f, 0.68f, 0.19f);
        const bool shoulders = y >= 0.08f && y <= 0.44f && inCircle(x, y, 0.5f, 0.08f, 0.38f);
        return head || shoulders;
    });
}

platform::Sprite window() {
    return platform::ui::drawnSprite("icon window", [](float x, float y) {
        const bool frame = outline(x, y, 0.12f, 0.12f, 0.88f, 0.88f, 0.08f);
        const bool bars = inBox(x, y, 0.12f, 0.12f, 0.88f, 0.88f) &&
                          (std::abs(x - 0.5f) < 0.035f || std::abs(y - 0.5f) < 0.035f);
        return frame || bars;
    });
}

platform::Sprite door() {
    return platform::ui::drawnSprite("icon door", [](float x, float y) {
        const bool leaf = outline(x, y, 0.24f, 0.06f, 0.76f, 0.94f, 0.08f);
        const bool panel = outline(x, y, 0.38f, 0.56f, 0.62f, 0.8f, 0.04f);
        return leaf || panel || inCircle(x, y, 0.63f, 0.44f, 0.055f);
    });
}

platform::Sprite close() {
    return platform::ui::drawnSprite("icon close", [](float x, float y) {
        return segmentDistance(x, y, 0.2f, 0.2f, 0.8f, 0.8f) < 0.07f ||
               segmentDistance(x, y, 0.2f, 0.8f, 0.8f, 0.2f) < 0.07f;
    });
}

platform::Sprite back() {
    return platform::ui::drawnSprite("icon back", [](float x, float y) {
        return segmentDistance(x, y, 0.22f, 0.5f, 0.84f, 0.5f) < 0.06f ||
               segmentDistance(x, y, 0.22f, 0.5f, 0.52f, 0.8f) < 0.06f ||
               segmentDistance(x, y, 0.22f, 0.5f, 0.52f, 0.2f) < 0.06f;
    });
}

platform::Sprite ring() {
    return platform::ui::drawnSprite("icon ring", [](float x, float y) {
        return inCircle(x, y, 0.5f, 0.5f, 0.46f) && !inCircle(x, y, 0.5f, 0.5f, 0.34f);
    });
}

} // namespace talvero::icons
