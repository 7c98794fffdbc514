/*
 * Plays named states, each a list of timed effects that write blended values onto scene objects.
 * Every frame advance() moves the state's time, applies the effects, calls onEnd when the state
 * finishes and then tests the transitions, which may enter another state. play() and the
 * transitions both go through enter(), which restarts the time and applies the start values. The
 * effects built here hold no object pointers: they look up their target by path from the owner
 * each time.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"

#include <algorithm>

namespace platform {

namespace {

// An empty path means the owner itself. The child may be missing, so callers test the result for
// null.
SceneObject* resolve(SceneObject& owner, const std::string& path) {
    return path.empty() ? &owner : owner.findChild(path);
}

// The setter is a plain function pointer, so the lambdas passed in cannot capture anything. Values
// are blended linearly: from 10 to 20 at t = 0.25 gives 12.5.
AnimatorEffect vectorEffect(std::string path, Vec3 from, Vec3 to, float duration, float delay,
                            void (*set)(Transform&, Vec3)) {
    AnimatorEffect e;
    e.delay = delay;
    e.duration = duration;
    e.apply = [path = std::move(path), from, to, set](SceneObject& owner, float t) {
        if (auto* o = resolve(owner, path))
            set(o->transform(), from + (to - from) * t);
    };
    return e;
}

} // namespace

AnimatorEffect AnimatorEffect::move(std::string path, Vec3 from, Vec3 to, float duration,
                                    float delay) {
    return vectorEffect(std::move(path), from, to, duration, delay,
                        [](Transform& t, Vec3 v) { t.setLocalPosition(v); });
}

AnimatorEffect AnimatorEffect::scale(std::string path, Vec3 from, Vec3 to, float duration,
                                     float delay) {
    return vectorEffect(std::move(path), from, to, duration, delay,
                        [](Transform& t, Vec3 v) { t.setLocalScale(v); });
}

// Angles are blended as plain numbers, not along the shortest turn: from 350 to 10 gives 180 at
// the halfway point.
AnimatorEffect AnimatorEffect::rotate(std::string path, Vec3 from, Vec3 to, float duration,
                                      float delay) {
    return vectorEffect(std::move(path), from, to, duration, delay,
                        [](Transform& t, Vec3 v) { t.setLocalEulerAngles(v); });
}

// An empty function is allowed; the effect then writes nothing but still counts towards the
// state's length.
AnimatorEffect AnimatorEffect::value(float from, float to, float duration,
                                     std::function<void(SceneObject&, float)> set, float delay) {
    AnimatorEffect e;
    e.delay = delay;
    e.duration = duration;
    e.apply = [from, to, set = std::move(set)](SceneObject& owner, float t) {
        if (set)
            set(owner, from + (to - from) * t);
    };
    return e;
}

namespace {

// A float effect on one component of the object at `path`; a missing object or component is
// skipped (a clone may lack it).
template <class C, class Set>
AnimatorEffect componentEffect(std::string path, float from, float to, float duration, float delay,
                               Set set) {
    AnimatorEffect e;
    e.delay = delay;
    e.duration = duration;
    e.apply = [path = std::move(path), from, to, set](SceneObject& owner, float t) {
        if (auto* o = resolve(owner, path))
            if (auto* c = o->getComponent<C>())
                set(*c, from + (to - from) * t);
    };
    return e;
}

} // namespace

AnimatorEffect AnimatorEffect::slide(std::string path, Vec2 from, Vec2 to, float duration,
                                     float delay) {
    // One parameter t, so both coordinates move together.
    return componentEffect<RectArea>(
        std::move(path), 0, 1, duration, delay,
        [from, to](RectArea& r, float t) { r.anchoredPosition = from + (to - from) * t; });
}

// Writes x alone, so it can run beside slideY with a different timing, whereas slide() sets both
// coordinates.
AnimatorEffect AnimatorEffect::slideX(std::string path, float from, float to, float duration,
                                      float delay) {
    return componentEffect<RectArea>(std::move(path), from, to, duration, delay,
                                     [](RectArea& r, float v) { r.anchoredPosition.x = v; });
}

AnimatorEffect AnimatorEffect::slideY(std::string path, float from, float to, float duration,
                                      float delay) {
    return componentEffect<RectArea>(std::move(path), from, to, duration, delay,
                                     [](RectArea& r, float v) { r.anchoredPosition.y = v; });
}

AnimatorEffect AnimatorEffect::fade(std::string path, float from, float to, float duration,
                                    float delay) {
    return componentEffect<CanvasGroup>(std::move(path), from, to, duration, delay,
                                        [](CanvasGroup& g, float v) { g.alpha = v; });
}

AnimatorEffect AnimatorEffect::fadeWithInput(std::string path, float from, float to, float duration,
                                             float delay) {
    return componentEffect<CanvasGroup>(std::move(path), from, to, duration, delay,
                                        [](CanvasGroup& g, float v) {
                                            g.alpha = v;
                                            // Input follows the faded value, and exactly 0.5 still
                                            // counts as off: a fade from 0 to 1 over two seconds
                                            // starts taking input just after the first second.
                                            g.interactable = g.blocksInput = v > 0.5f;
                                        });
}

AnimatorEffect AnimatorEffect::fill(std::string path, float from, float to, float duration,
                                    float delay) {
    return componentEffect<Image>(std::move(path), from, to, duration, delay,
                                  [](Image& i, float v) { i.setFillAmount(v); });
}

// `length` is a minimum that the effects can extend: a length of 1 with an effect of delay 0.5 and
// duration 1 gives 1.5. Negative values count as zero.
float AnimatorState::totalLength() const {
    float l = std::max(0.f, length);
    for (auto& e : effects)
        l = std::max(l, std::max(0.f, e.delay) + std::max(0.f, e.duration));
    return l;
}

AnimatorState& Animator::addState(std::string name) {
    // Adding a name again empties that state in place, so names stay unique and the default state
    // is unchanged.
    if (auto* s = state(name)) {
        *s = AnimatorState{};
        s->name = std::move(name);
        return *s;
    }
    // The first state added becomes the default. The name is copied here, before the move below
    // empties it.
    if (defaultState_.empty())
        defaultState_ = name;
    states_.push_back(AnimatorState{});
    states_.back().name = std::move(name);
    return states_.back();
}

AnimatorState* Animator::state(const std::string& name) {
    for (auto& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

// An unknown name leaves the current state running. Playing the state that is already current
// starts it again from zero.
bool Animator::play(const std::string& name) {
    auto* s = state(name);
    if (!s) {
        log::warning("animator on {}: no state \"{}\"", object().name(), name);
        return false;
    }
    enter(*s);
    return true;
}

void Animator::enter(AnimatorState& s) {
    current_ = s.name;
    stateTime_ = 0;
    ended_ = false;
    // Start values are written at once and not a frame later. Effects with a delay are left out
    // until their time comes.
    applyEffects(s, 0);
}

void Animator::applyEffects(AnimatorState& s, double time) {
    for (auto& e : s.effects) {
        if (!e.apply || time < e.delay)
            continue;
        // With delay 0.5 and duration 2, a time of 1 gives t = 0.25. Past its end an effect keeps
        // t = 1 and goes on writing its final value while the state runs. A duration of zero jumps
        // straight to the end and avoids the division.
        float t = e.duration > 0 ? std::clamp(float((time - e.delay) / e.duration), 0.f, 1.f) : 1.f;
        e.apply(object(), t);
    }
}

// Gives 0 without a state, and 1 for a state that has ended or has no length, which also avoids
// dividing by zero. The cast only reaches the lookup, which is not const; nothing is changed.
float Animator::normalisedTime() const {
    auto* s = const_cast<Animator*>(this)->state(current_);
    if (!s)
        return 0;
    float l = s->totalLength();
    if (l <= 0 || ended_)
        return 1;
    return std::clamp(float(stateTime_) / l, 0.f, 1.f);
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
}

void Animator::onEnabled() {
    // Starts the default state only if nothing has played yet, so enabling the component again
    // goes on with the state it was in.
    if (current_.empty() && !defaultState_.empty())
        play(defaultState_);
}

void Animator::everyFrame() {
    advance(engine().deltaTime() * speed);
}

void Animator::advance(double dt) {
    // Covers states that were added after the component was enabled.
    if (current_.empty() && !defaultState_.empty())
        play(defaultState_);
    auto* s = state(current_);
    if (!s) {
        // Without a state, a transition with an empty `from` can still start one; StateEnded does
        // not hold here.
        checkTransitions(false);
        return;
    }
    // A copy of the name, compared after each onEnd call, because the callback may play another
    // state and `s` would then no longer be the current one.
    std::string entered = current_;
    if (!ended_ && dt > 0) {
        double length = s->totalLength();
        stateTime_ += dt;
        // A hair of slack so sixty 1/60 s frames make one second.
        if (stateTime_ >= length - 1e-6) {
            // With length 1, a time of 0.9 and a step of 0.25 reach 1.15: the end values are
            // applied, onEnd runs, and the next lap goes on at 0.15. A looping state with length
            // never sets ended_, so StateEnded transitions do not fire from it.
            if (s->loop && length > 0) {
                // Finish the lap, report its end, then carry on into the next lap.
                applyEffects(*s, length);
                if (s->onEnd)
                    s->onEnd(object());
                if (current_ != entered)
                    return; // the callback changed the state
                // The time can be below the length, through the slack above or because onEnd
                // played this same state again; both would give a negative time without the max.
                stateTime_ = std::max(0.0, stateTime_ - length);
                applyEffects(*s, stateTime_);
            } else {
                applyEffects(*s, length);
                // Set before the callback: if onEnd plays this same state again, enter() clears
                // the flag, and setting it afterwards would end the new run at once.
                ended_ = true;
                if (s->onEnd)
                    s->onEnd(object());
                if (current_ != entered)
                    return;
            }
        } else {
            applyEffects(*s, stateTime_);
        }
    } else if (!ended_ && s->totalLength() <= 0) {
        // An empty state ends on its first frame.
        ended_ = true;
        if (s->onEnd)
            s->onEnd(object());
        if (current_ != entered)
            return;
    }
    // Reached even when the time stands still or the state has ended, so parameters and triggers
    // can still lead out of it.
    checkTransitions(ended_);
}

// Not a pure test, since a trigger that holds is used up by asking. A bool that was never set
// counts as false and a float as 0, and a float equal to the threshold is neither above nor below
// it.
bool Animator::conditionHolds(const AnimatorTransition& t, bool ended) {
    using W = AnimatorTransition::When;
    switch (t.when) {
    case W::BoolTrue:
        return getBool(t.parameter);
    case W::BoolFalse:
        return !getBool(t.parameter);
    case W::FloatAbove:
        return getFloat(t.parameter) > t.threshold;
    case W::FloatBelow:
        return getFloat(t.parameter) < t.threshold;
    case W::Trigger: {
        auto it = triggers_.find(t.parameter);
        if (it == triggers_.end())
            return false;
        triggers_.erase(it);
        return true;
    }
    case W::StateEnded:
        return ended;
    }
    return false;
}

void Animator::checkTransitions(bool ended) {
    // One transition a frame, in the order they were declared.
    for (auto& t : transitions_) {
        // An empty `from` stands for any state except the target itself; otherwise a bool that
        // stays true would restart the target every frame.
        bool fromHere = t.from.empty() ? t.to != current_ : t.from == current_;
        // The origin has to be tested first: conditionHolds() would otherwise use up a trigger for
        // a transition that cannot start from this state.
        if (!fromHere || !conditionHolds(t, ended))
            continue;
        if (auto* s = state(t.to)) {
            enter(*s);
        } else {
            log::warning("animator on {}: no state \"{}\"", object().name(), t.to);
        }
        return;
    }
}

std::unique_ptr<Component> Animator::cloneComponent() const {
    // Effects reach objects by path from their owner, so a plain copy is right for the clone.
    return std::make_unique<Animator>(*this);
}

} // namespace platform
