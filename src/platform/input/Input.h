#pragma once

#include "platform/core/Math.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;      // screen pixels, origin bottom left, y up
    Vec2 deltaPosition; // since the last frame
    double deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// What the user did this frame. The front-end (desktop window, script runner, tests) fills it
// before the frame; `endFrame` clears the frame's edges and keeps what is still held.
class Input {
public:
    // Keys by lower-case name: "back" (the phone's back key; Escape on the desktop), "escape",
    // letters "a".."z", "lctrl", "space", ...
    bool getKey(const std::string& name) const { return held_.count(name) != 0; }
    bool getKeyDown(const std::string& name) const { return down_.count(name) != 0; }
    bool getKeyUp(const std::string& name) const { return up_.count(name) != 0; }
    void pressKey(const std::string& name);
    void releaseKey(const std::string& name);
    // A held key the keyboard repeats: a down edge again this frame.
    void repeatKey(const std::string& name);

    // Characters typed this frame (UTF-8), as the keyboard layout or input method made them.
    const std::string& typedText() const { return typed_; }
    void typeText(const std::string& utf8) { typed_ += utf8; }
    // Set by a front-end that delivers typed characters: a focused field then takes its text
    // from typedText() alone, and keys only edit (backspace, arrows, ...).
    bool deliversText = false;

    // Mouse: button 0 is the left button; a first touch also reads as the left button.
    bool getMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
    bool getMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
    bool getMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }
    void setMouseButton(int b, bool pressed);
    Vec2 mousePosition() const { return mouse_; }
    void setMousePosition(Vec2 p);
    Vec2 mouseDelta() const { return mouseDelta_; }
    float wheel() const { return wheel_; }
    void addWheel(float d) { wheel_ += d; }

    // Touches of this frame.
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return int(touches_.size()); }
    const Touch& touch(int i) const { return touches_.at(size_t(i)); }
    // Injection: a finger goes down, moves or goes up this frame.
    void touchDown(int finger, Vec2 pos);
    void touchMove(int finger, Vec2 pos);
    void touchUp(int finger, Vec2 pos);
    bool multiTouchEnabled = false;
    bool touchSupported = true;

    // Gyroscope: attitude (quaternion as the device reports it) and rotation rate (rad/s).
    // A device without one (the desktop) leaves gyroSupported off.
    bool gyroSupported = false;
    bool gyroEnabled = false;
    Quat gyroAttitude{};
    Vec3 gyroRotationRate{};
    Vec3 gyroRotationRateUnbiased{};
    Vec3 gravity{0, -1, 0};

    // Screen in pixels and its density; a density of 0 means unknown.
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420;

    // A finger that goes down this soon after the last finger-up (unscaled seconds), and near
    // it, continues that finger's tap count, as a phone counts double taps.
    static constexpr double kMultiTapSeconds = 0.3;
    // How near, in pixels: an eighth of an inch by `dpi`, or this many when it is unknown.
    static constexpr float kMultiTapFallbackPixels = 50.f;
    float multiTapPixels() const;

    // End of a frame: its edges are cleared and ended touches removed, ready for the next.
    // `frameTime` (unscaled seconds) stamps the fingers that go up and down before the next.
    void endFrame(double frameDelta, double frameTime);

private:
    std::set<std::string> held_, down_, up_;
    bool mouseHeld_[3] = {false, false, false};
    bool mouseDown_[3] = {false, false, false};
    bool mouseUp_[3] = {false, false, false};
    Vec2 mouse_{};
    Vec2 mouseDelta_{};
    float wheel_ = 0;
    std::string typed_;
    std::vector<Touch> touches_;
    double now_ = 0;
    // The last finger-up that was a tap (no farther than multiTapPixels from where it went
    // down), for counting the next.
    struct LastTap {
        bool valid = false;
        double time = 0;
        Vec2 position;
        int tapCount = 0;
    } lastTap_;
    std::map<int, Vec2> downAt_; // finger -> where it went down
    friend struct InputTestAccess;
};

} // namespace platform
