/*
 * Adds lookups by object path to the shell fixture, so the screen tests can ask for a component or
 * its state in one call.
 */
#pragma once

#include "shell/ShellFixture.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <string>

namespace talvero::test {

// The older screens, with a look at what they switch.
class LegacyTest : public ShellTest {
protected:
    // Gives null both when the object is missing and when it lacks the component.
    template <class T> T* component(const std::string& path) {
        auto* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    bool canvasOn(const std::string& path) {
        auto* c = component<platform::Canvas>(path);
        return c && c->enabled();
    }
    bool interactable(const std::string& path) {
        auto* b = component<platform::Button>(path);
        return b && b->interactable();
    }
    // Counts lines whose whole text is equal, so a longer line containing the text does not count.
    int logCount(const std::string& text) {
        const auto& lines = world->log.lines();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const auto& l) { return l.text == text; }));
    }
};

} // namespace talvero::test
