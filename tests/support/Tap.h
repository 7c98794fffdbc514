#pragma once

#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Presses and releases a finger on an object as a user would; fails the test when a finger
// could not reach it.
inline bool tapObject(TestWorld& world, const std::string& name) {
    platform::SceneObject* o = world->findIncludingInactive(name);
    if (!o) {
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    auto check = platform::ui::checkTap(*world, *o);
    if (check.problem != platform::ui::TapProblem::None) {
        ADD_FAILURE() << name << ": " << platform::ui::describe(check.problem);
        return false;
    }
    world->input().touchDown(0, check.point);
    world.step();
    world->input().touchUp(0, check.point);
    world.step();
    return true;
}

} // namespace testing_support
