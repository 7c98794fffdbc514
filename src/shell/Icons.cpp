/*
 * Supplies the app's icons as sprites. Most go through pick, which takes a glyph from the icon
 * font and otherwise has the shape function drawn. A shape answers whether the point (x, y) is
 * inked, in a unit square with y growing upward, and is built by joining and cutting simple areas.
 */
#include "shell/Icons.h"

#include "platform/render/IconFont.h"
#include "platform/ui/DrawnSprite.h"

#include <cmath>
#include <string>

namespace talvero::icons {

namespace {

using platform::ui::inBox;
using platform::ui::inCircle;
using platform::ui::segmentDistance;

// A box's outline `t` thick.
bool outline(float x, float y, float x0, float y0, float x1, float y1, float t) {
    // Inside the outer box but not the inner one: contact's frame, 0.07 thick, leaves 0.17 to 0.83
    // by 0.29 to 0.71 empty.
    return inBox(x, y, x0, y0, x1, y1) && !inBox(x, y, x0 + t, y0 + t, x1 - t, y1 - t);
}

// The icon font's glyph, or the shape drawn when the font (or that glyph) is missing.
platform::Sprite pick(const char* name, char32_t codepoint, const platform::ui::Shape& shape) {
    if (auto glyph = platform::render::IconFont::shared().glyph(codepoint)) {
        platform::Sprite s;
        s.texture = std::move(glyph);
        // The prefix "glyph " or "icon " shows which of the two ways made the sprite.
        s.name = std::string("glyph ") + name;
        return s;
    }
    return platform::ui::drawnSprite(std::string("icon ") + name, shape);
}

} // namespace

platform::Sprite home() {
    return pick("home", 0xe88a, [](float x, float y) {
        // A triangle: half width 0.44 at y 0.52, shrinking to nothing at 0.92. It overlaps the
        // walls, which reach 0.56, so no gap shows between them.
        const bool roof = y >= 0.52f && y <= 0.92f && std::abs(x - 0.5f) <= (0.92f - y) * 1.1f;
        const bool walls = inBox(x, y, 0.2f, 0.1f, 0.8f, 0.56f);
        const bool doorway = inBox(x, y, 0.42f, 0.1f, 0.58f, 0.36f);
        // The doorway is cut last, out of roof and walls together.
        return (roof || walls) && !doorway;
    });
}

platform::Sprite locate() {
    return pick("locate", 0xe0c8, [](float x, float y) {
        const bool head = inCircle(x, y, 0.5f, 0.62f, 0.3f);
        // Widens from a point at y 0.06 to a half width of about 0.27 at 0.62, the centre of the
        // head, whose radius of 0.3 covers the join.
        const bool tip = y >= 0.06f && y <= 0.62f && std::abs(x - 0.5f) <= (y - 0.06f) * 0.48f;
        return (head || tip) && !inCircle(x, y, 0.5f, 0.62f, 0.12f);
    });
}

platform::Sprite contact() {
    return pick("contact", 0xe158, [](float x, float y) {
        const bool frame = outline(x, y, 0.1f, 0.22f, 0.9f, 0.78f, 0.07f);
        // Two strokes 0.09 wide meeting at (0.5, 0.44); the box test trims what would stick out of
        // the frame.
        const bool flap = inBox(x, y, 0.1f, 0.22f, 0.9f, 0.78f) &&
                          (segmentDistance(x, y, 0.12f, 0.76f, 0.5f, 0.44f) < 0.045f ||
                           segmentDistance(x, y, 0.5f, 0.44f, 0.88f, 0.76f) < 0.045f);
        return frame || flap;
    });
}

platform::Sprite account() {
    return pick("account", 0xe7fd, [](float x, float y) {
        const bool head = inCircle(x, y, 0.5f, 0.68f, 0.19f);
        // The top of a disc centred on the lower edge, cut flat at 0.44; the head begins at 0.49,
        // which leaves a gap of 0.05.
        const bool shoulders = y >= 0.08f && y <= 0.44f && inCircle(x, y, 0.5f, 0.08f, 0.38f);
        return head || shoulders;
    });
}

platform::Sprite window() {
    return pick("window", 0xf088, [](float x, float y) {
        const bool frame = outline(x, y, 0.12f, 0.12f, 0.88f, 0.88f, 0.08f);
        // The box test is needed because the bar tests alone would run to the edges of the square.
        const bool bars = inBox(x, y, 0.12f, 0.12f, 0.88f, 0.88f) &&
                          (std::abs(x - 0.5f) < 0.035f || std::abs(y - 0.5f) < 0.035f);
        return frame || bars;
    });
}

platform::Sprite door() {
    return pick("door", 0xeb4f, [](float x, float y) {
        const bool leaf = outline(x, y, 0.24f, 0.06f, 0.76f, 0.94f, 0.08f);
        const bool panel = outline(x, y, 0.38f, 0.56f, 0.62f, 0.8f, 0.04f);
        // The small disc sits below the panel: it ends at about 0.5, the panel starts at 0.56.
        return leaf || panel || inCircle(x, y, 0.63f, 0.44f, 0.055f);
    });
}

platform::Sprite close() {
    return pick("close", 0xe5cd, [](float x, float y) {
        // Two crossing diagonals, 0.14 wide; measuring the distance to a segment rounds their
        // ends.
        return segmentDistance(x, y, 0.2f, 0.2f, 0.8f, 0.8f) < 0.07f ||
               segmentDistance(x, y, 0.2f, 0.8f, 0.8f, 0.2f) < 0.07f;
    });
}

platform::Sprite back() {
    return pick("back", 0xe5c4, [](float x, float y) {
        // A shaft and two barbs that all start at the tip, (0.22, 0.5).
        return segmentDistance(x, y, 0.22f, 0.5f, 0.84f, 0.5f) < 0.06f ||
               segmentDistance(x, y, 0.22f, 0.5f, 0.52f, 0.8f) < 0.06f ||
               segmentDistance(x, y, 0.22f, 0.5f, 0.52f, 0.2f) < 0.06f;
    });
}

// Always drawn, with no font lookup: a band 0.12 thick, between radii 0.34 and 0.46.
platform::Sprite ring() {
    return platform::ui::drawnSprite("icon ring", [](float x, float y) {
        return inCircle(x, y, 0.5f, 0.5f, 0.46f) && !inCircle(x, y, 0.5f, 0.5f, 0.34f);
    });
}

} // namespace talvero::icons
