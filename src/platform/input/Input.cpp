/*
 * Collects injected key, mouse and touch events into the state that a frame reads. Events set
 * edges and add up movement until the end-of-frame call clears them, while held keys, held buttons
 * and the pointer position carry over. Touch events also drive the mouse through the first entry
 * of the touch list, so code that knows only the mouse still works with one finger.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

void Input::pressKey(const std::string& name) {
    // A second press of a held key adds no new down edge; repeatKey() is the way to get one.
    if (!held_.count(name)) {
        held_.insert(name);
        down_.insert(name);
    }
}

void Input::repeatKey(const std::string& name) {
    if (held_.count(name))
        down_.insert(name);
}

void Input::releaseKey(const std::string& name) {
    // A key that was not held gives no up edge. Pressed and released within one frame, it reads as
    // both down and up but not held.
    if (held_.erase(name))
        up_.insert(name);
}

void Input::setMouseButton(int b, bool pressed) {
    // Reporting an unchanged state does nothing, so edges mark real changes.
    if (b < 0 || b >= 3 || mouseHeld_[b] == pressed)
        return;
    mouseHeld_[b] = pressed;
    (pressed ? mouseDown_ : mouseUp_)[b] = true;
}

void Input::setMousePosition(Vec2 p) {
    // Movement adds up over the frame: x going from 10 to 15 to 12 leaves a delta of 2.
    mouseDelta_ += p - mouse_;
    mouse_ = p;
}

float Input::multiTapPixels() const {
    // At a dpi of 420 this is 52.5 pixels.
    return dpi > 0 ? dpi / 8.f : kMultiTapFallbackPixels;
}

void Input::touchDown(int finger, Vec2 pos) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [&](const Touch& t) { return t.fingerId == finger; });
    Touch t;
    t.fingerId = finger;
    t.position = pos;
    t.phase = TouchPhase::Began;
    // A tap of count 1 that ended at 1.0 s, followed by a finger down nearby at 1.2 s, gives count
    // 2; at 1.4 s the count starts again at 1.
    bool continues = lastTap_.valid && now_ - lastTap_.time <= kMultiTapSeconds &&
                     Vec2::distance(pos, lastTap_.position) <= multiTapPixels();
    t.tapCount = continues ? lastTap_.tapCount + 1 : 1;
    downAt_[finger] = pos;
    if (it != touches_.end())
        *it = t;
    else
        touches_.push_back(t);
    if (touches_.size() == 1) {
        setMousePosition(pos);
        setMouseButton(0, true);
    }
}

void Input::touchMove(int finger, Vec2 pos) {
    for (auto& t : touches_)
        if (t.fingerId == finger) {
            t.deltaPosition += pos - t.position;
            t.position = pos;
            // A touch that began this frame stays Began even if it moves, so its start is not
            // hidden from the reader.
            if (t.phase != TouchPhase::Began)
                t.phase = TouchPhase::Moved;
            if (&t == &touches_.front())
                setMousePosition(pos);
        }
}

void Input::touchUp(int finger, Vec2 pos) {
    for (auto& t : touches_)
        if (t.fingerId == finger) {
            t.deltaPosition += pos - t.position;
            t.position = pos;
            t.phase = TouchPhase::Ended;
            auto down = downAt_.find(finger);
            bool tap =
                down != downAt_.end() && Vec2::distance(pos, down->second) <= multiTapPixels();
            // Written for a drag too, with `valid` false, so a drag breaks the chain of taps.
            lastTap_ = {tap, now_, pos, t.tapCount};
            if (down != downAt_.end())
                downAt_.erase(down);
            if (&t == &touches_.front()) {
                setMousePosition(pos);
                setMouseButton(0, false);
            }
        }
}

void Input::endFrame(double frameDelta, double frameTime) {
    now_ = frameTime;
    down_.clear();
    up_.clear();
    for (int i = 0; i < 3; ++i)
        mouseDown_[i] = mouseUp_[i] = false;
    mouseDelta_ = {};
    wheel_ = 0;
    typed_.clear();
    // Ended touches must go before the loop below, which would otherwise turn them into Stationary
    // ones that stay in the list.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended ||
                                             t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (auto& t : touches_) {
        t.deltaPosition = {};
        t.deltaTime = frameDelta;
        t.phase = TouchPhase::Stationary;
    }
}

} // namespace platform
