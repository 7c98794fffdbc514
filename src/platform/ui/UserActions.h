#pragma once

#include "platform/ui/UiSystem.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace platform::ui {

// What the script runner and the test harness do for a person: tap, type and choose on a
// control found by name, failing as a person would (hidden, covered, not interactable).

// Why an action was not done, as "expected …, found …"; empty when it was done.
struct ActionFailure {
    std::string expected;
    std::string found;
    explicit operator bool() const { return !expected.empty(); }
    std::string describe() const { return "expected " + expected + ", found " + found; }
};

// One frame as the headless front-ends run it: while outside work (a request) is pending it
// first waits up to 50 ms of real time for it.
void stepFrame(Engine& engine);

// An object by name or Parent/Child path, active first, else inactive; null when none.
SceneObject* findControl(const Engine& engine, const std::string& pathOrName);

// A finger down at the control's centre, `step` (one frame), the finger up. The caller
// steps the frame that delivers the release.
ActionFailure tap(Engine& engine, const std::string& pathOrName, const std::function<void()>& step);

// Focuses an input field and replaces its text, as typing does (its filters apply).
ActionFailure type(Engine& engine, const std::string& pathOrName, const std::string& text);

// Picks a dropdown's option by index, given as text ("2"), closing its list if open.
ActionFailure choose(Engine& engine, const std::string& pathOrName, std::string_view index);

} // namespace platform::ui
