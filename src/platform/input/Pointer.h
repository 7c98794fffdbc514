#pragma once

#include "platform/input/Input.h"

namespace platform {

// Conventions shared by the UI pointer routing and the touch gestures:
// - screen pixels have their origin at the bottom left, y up;
// - a mouse press is a pointer and the left button (0); the first touch also reads as the
//   left button;
// - the desktop and headless runs report single touch (Input::multiTouchEnabled false); scripts
//   and tests may still inject more fingers.

// A press that moves farther than this from where it went down is a drag, not a click:
// 10 pixels on a screen 1080 pixels wide, scaled with the screen's width.
constexpr float kDragThresholdReferencePixels = 10.f;
constexpr float kReferenceScreenWidth = 1080.f;
inline float dragThresholdPixels(const Input& input) {
    float w = input.screenWidth > 0 ? float(input.screenWidth) : kReferenceScreenWidth;
    return kDragThresholdReferencePixels * w / kReferenceScreenWidth;
}

} // namespace platform
