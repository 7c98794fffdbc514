#pragma once

#include "platform/core/SceneObject.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One timed change inside a state: from `delay` to `delay + duration` seconds after the state
// is entered, apply(owner, t) is called with t rising linearly from 0 to 1 (a zero duration
// jumps to 1). `owner` is the animator's object, so an effect found by relative path stays
// right in clones.
struct AnimatorEffect {
    float delay = 0;
    float duration = 0;
    std::function<void(SceneObject& owner, float t)> apply;

    // Local position / scale / Euler angles of the object at `path` below the owner ("" is the
    // owner itself) from one value to another.
    static AnimatorEffect move(std::string path, Vec3 from, Vec3 to, float duration,
                               float delay = 0);
    static AnimatorEffect scale(std::string path, Vec3 from, Vec3 to, float duration,
                                float delay = 0);
    static AnimatorEffect rotate(std::string path, Vec3 fromEuler, Vec3 toEuler, float duration,
                                 float delay = 0);
    // UI motion, on the object at `path` below the owner ("" is the owner): the anchored
    // position of its rectangle (both coordinates, or one, leaving the other as it is)...
    static AnimatorEffect slide(std::string path, Vec2 from, Vec2 to, float duration,
                                float delay = 0);
    static AnimatorEffect slideX(std::string path, float from, float to, float duration,
                                 float delay = 0);
    static AnimatorEffect slideY(std::string path, float from, float to, float duration,
                                 float delay = 0);
    // ...the alpha of its canvas group (fadeWithInput also makes the group interactable and
    // input-blocking while it is more than half shown)...
    static AnimatorEffect fade(std::string path, float from, float to, float duration,
                               float delay = 0);
    static AnimatorEffect fadeWithInput(std::string path, float from, float to, float duration,
                                        float delay = 0);
    // ...or the fill amount of its image (a progress bar or tick).
    static AnimatorEffect fill(std::string path, float from, float to, float duration,
                               float delay = 0);
    // A float from one value to another handed to a setter (a group's alpha, an image's fill).
    static AnimatorEffect value(float from, float to, float duration,
                                std::function<void(SceneObject& owner, float v)> set,
                                float delay = 0);
};

struct AnimatorState {
    std::string name;
    std::vector<AnimatorEffect> effects;
    // Length of the state: the end of its last effect unless set longer.
    float length = 0;
    bool loop = false;
    // Called once each time the state reaches its end (each lap when looping).
    std::function<void(SceneObject& owner)> onEnd;

    AnimatorState& add(AnimatorEffect e) {
        effects.push_back(std::move(e));
        return *this;
    }
    float totalLength() const;
};

// A move between states when a parameter condition holds.
struct AnimatorTransition {
    enum class When { BoolTrue, BoolFalse, FloatAbove, FloatBelow, Trigger, StateEnded };
    std::string from; // "" means from any state (never into itself)
    std::string to;
    When when = When::BoolTrue;
    std::string parameter;
    float threshold = 0;
};

// Named states with small effects, driven by code or by bool/float parameters. Time runs on
// the engine's scaled time times `speed`; a disabled animator holds still.
class Animator : public Behaviour {
public:
    // Adds (or replaces) a state. The first state added is the default.
    AnimatorState& addState(std::string name);
    AnimatorState* state(const std::string& name);
    void setDefaultState(std::string name) { defaultState_ = std::move(name); }
    const std::string& defaultState() const { return defaultState_; }
    void addTransition(AnimatorTransition t) { transitions_.push_back(std::move(t)); }

    // Enters the state at once, at its start (effects applied at t = 0). An unknown name is
    // logged and the current state kept.
    bool play(const std::string& name);
    const std::string& currentState() const { return current_; }
    bool isInState(const std::string& name) const { return current_ == name; }
    // Seconds since the current state was entered (counting laps when looping).
    float stateTime() const { return float(stateTime_); }
    // 0..1 through the current state; 1 once it ended.
    float normalisedTime() const;

    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    bool getBool(const std::string& name) const;
    void setFloat(const std::string& name, float v) { floats_[name] = v; }
    float getFloat(const std::string& name) const;
    // A one-shot bool used by the next transition that asks for it.
    void setTrigger(const std::string& name) { triggers_[name] = true; }
    void resetTrigger(const std::string& name) { triggers_.erase(name); }

    float speed = 1.f;

    // Advances by dt seconds (the frame does this with the scaled frame time).
    void advance(double dt);

    void onEnabled() override;
    void everyFrame() override;
    std::unique_ptr<Component> cloneComponent() const override;

private:
    void enter(AnimatorState& s);
    void applyEffects(AnimatorState& s, double time);
    bool conditionHolds(const AnimatorTransition& t, bool ended);
    void checkTransitions(bool ended);

    std::deque<AnimatorState> states_; // deque: references stay valid
    std::vector<AnimatorTransition> transitions_;
    std::string defaultState_;
    std::string current_;
    double stateTime_ = 0; // double: frame times add up to whole seconds
    bool ended_ = false;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, bool> triggers_;
};

} // namespace platform
