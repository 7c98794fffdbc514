#pragma once

#include "support/TestWorld.h"

#include "platform/ui/UiSystem.h"

#include <string>

namespace testing_support {

// Presses an object's centre as a finger would (press in one frame, release in the next).
// Returns the reason when the object cannot be tapped; nothing is pressed then.
inline platform::ui::TapProblem tap(TestWorld& world, const std::string& pathOrName) {
    auto* o = world->find(pathOrName);
    if (!o)
        o = world->findIncludingInactive(pathOrName);
    if (!o)
        return platform::ui::TapProblem::NoRectangle;
    auto check = platform::ui::checkTap(*world, *o);
    if (check.problem != platform::ui::TapProblem::None)
        return check.problem;
    world->input().touchDown(0, check.point);
    world.step();
    world->input().touchUp(0, check.point);
    world.step();
    return platform::ui::TapProblem::None;
}

// A finger press and release at screen points, one frame each, with one move between.
inline void touchAt(TestWorld& world, platform::Vec2 down, platform::Vec2 up) {
    world->input().touchDown(0, down);
    world.step();
    if (!(up == down)) {
        world->input().touchMove(0, up);
        world.step();
    }
    world->input().touchUp(0, up);
    world.step();
}

inline platform::Vec2 centreOf(TestWorld& world, const std::string& pathOrName) {
    auto* o = world->findIncludingInactive(pathOrName);
    auto* r = o ? o->getComponent<platform::RectArea>() : nullptr;
    return r ? r->screenRect().centre() : platform::Vec2{};
}

} // namespace testing_support
