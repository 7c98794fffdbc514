#pragma once

#include "platform/render/Texture.h"

// The app's icons in white (tint them with the image's colour): glyphs of the icon font, or
// simple drawn shapes when it is missing.
namespace talvero::icons {

platform::Sprite home();
platform::Sprite locate();  // a map pin
platform::Sprite contact(); // an envelope
platform::Sprite account(); // a head and shoulders
platform::Sprite window();  // a frame with a cross of bars
platform::Sprite door();    // a leaf with a handle
platform::Sprite close();   // a cross
platform::Sprite back();    // an arrow to the left
platform::Sprite ring();    // a loader's ring (shown swept by a radial fill)

} // namespace talvero::icons
