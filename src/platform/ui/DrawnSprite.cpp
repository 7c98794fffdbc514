#include "platform/ui/DrawnSprite.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace platform::ui {

float segmentDistance(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.f, 1.f) : 0.f;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

bool inCircle(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool inBox(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

Sprite drawnSprite(const std::string& name, const Shape& inside, int pixels) {
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<Texture>> made;
    pixels = std::clamp(pixels, 1, 1024);
    const std::lock_guard<std::mutex> guard(lock);
    auto& texture = made[name];
    if (!texture) {
        constexpr int kSamples = 4;
        std::vector<uint8_t> rgba(size_t(pixels) * size_t(pixels) * 4, 255);
        for (int row = 0; row < pixels; ++row)
            for (int col = 0; col < pixels; ++col) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const float x = (float(col) + (float(sx) + 0.5f) / kSamples) / pixels;
                        // Rows are stored top first; the shape's y grows upwards.
                        const float y = 1.f - (float(row) + (float(sy) + 0.5f) / kSamples) / pixels;
                        hits += inside(x, y) ? 1 : 0;
                    }
                rgba[(size_t(row) * size_t(pixels) + size_t(col)) * 4 + 3] =
                    uint8_t((hits * 255 + kSamples * kSamples / 2) / (kSamples * kSamples));
            }
        texture = std::make_shared<Texture>(pixels, pixels, std::move(rgba), name);
        texture->bilinear = true;
        texture->repeat = false;
    }
    Sprite s;
    s.texture = texture;
    s.name = name;
    return s;
}

} // namespace platform::ui
