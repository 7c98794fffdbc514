#pragma once

#include "platform/render/Texture.h"

#include <functional>
#include <string>

namespace platform::ui {

// A shape over the unit square (x right, y up, both 0..1): true inside.
using Shape = std::function<bool(float x, float y)>;

// A white sprite of `pixels` square drawn from the shape, its edges smoothed (four by four
// samples a pixel), to be tinted by the image that shows it. Made once per name and kept.
Sprite drawnSprite(const std::string& name, const Shape& inside, int pixels = 128);

// Shape helpers: distance from a point to the segment a-b, and a point in a circle or box.
float segmentDistance(float x, float y, float ax, float ay, float bx, float by);
bool inCircle(float x, float y, float cx, float cy, float r);
bool inBox(float x, float y, float x0, float y0, float x1, float y1);

} // namespace platform::ui
