#pragma once

#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace customise_testing {

// A finger down and up on the named control, then one frame; fails the test when a person
// could not tap it.
inline ::testing::AssertionResult tap(testing_support::TestWorld& world, const std::string& name) {
    platform::SceneObject* o = world->find(name);
    if (!o)
        return ::testing::AssertionFailure() << "no active object \"" << name << "\"";
    platform::ui::TapCheck check = platform::ui::checkTap(*world, *o);
    if (check.problem != platform::ui::TapProblem::None)
        return ::testing::AssertionFailure()
               << "\"" << name << "\": " << platform::ui::describe(check.problem);
    world->input().touchDown(0, check.point);
    world->input().touchUp(0, check.point);
    world.step();
    return ::testing::AssertionSuccess();
}

} // namespace customise_testing
