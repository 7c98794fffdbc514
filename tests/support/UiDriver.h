#pragma once

#include "support/TestWorld.h"

#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <string>

// What a person does to the app, for every test: the same tap, type and choose as the script
// runner's commands, each followed by the frame that delivers it, and failing as a person
// would (hidden, covered, not interactable). Use them as ASSERT_TRUE(tap(world, "name")).
namespace testing_support {

inline ::testing::AssertionResult actionResult(const platform::ui::ActionFailure& f) {
    if (f)
        return ::testing::AssertionFailure() << f.describe();
    return ::testing::AssertionSuccess();
}

// A finger down on the control's centre in one frame, up in the next.
[[nodiscard]] inline ::testing::AssertionResult tap(TestWorld& world,
                                                    const std::string& pathOrName) {
    auto f = platform::ui::tap(*world, pathOrName, [&world] { world.step(); });
    if (!f)
        world.step();
    return actionResult(f);
}

// Whether a finger could tap the control now (nothing is pressed).
inline bool tappable(TestWorld& world, const std::string& pathOrName) {
    auto* o = platform::ui::findControl(*world, pathOrName);
    return o && platform::ui::checkTap(*world, *o).problem == platform::ui::TapProblem::None;
}

// Taps the input field, as a person does before typing, then types the text over its own.
[[nodiscard]] inline ::testing::AssertionResult
type(TestWorld& world, const std::string& pathOrName, const std::string& text) {
    if (auto tapped = tap(world, pathOrName); !tapped)
        return tapped;
    auto f = platform::ui::type(*world, pathOrName, text);
    if (!f)
        world.step();
    return actionResult(f);
}

// Picks a dropdown option by index.
[[nodiscard]] inline ::testing::AssertionResult choose(TestWorld& world,
                                                       const std::string& pathOrName, int index) {
    auto f = platform::ui::choose(*world, pathOrName, std::to_string(index));
    if (!f)
        world.step();
    return actionResult(f);
}

// Opens a dropdown with a tap and picks the option showing this text from its list.
[[nodiscard]] inline ::testing::AssertionResult
chooseText(TestWorld& world, const std::string& pathOrName, const std::string& shownText) {
    if (auto tapped = tap(world, pathOrName); !tapped)
        return tapped;
    auto* o = platform::ui::findControl(*world, pathOrName);
    auto* dd = o ? o->getComponent<platform::Dropdown>() : nullptr;
    if (!dd)
        return ::testing::AssertionFailure() << pathOrName << " is no dropdown";
    int index = -1;
    for (size_t i = 0; i < dd->options.size(); ++i)
        if (dd->options[i].text == shownText)
            index = int(i);
    if (index < 0)
        return ::testing::AssertionFailure() << pathOrName << " has no option " << shownText;
    auto* list = dd->listObject();
    if (!list || !list->findDescendant("Item " + std::to_string(index)))
        return ::testing::AssertionFailure() << pathOrName << " lists no row for " << shownText;
    return choose(world, pathOrName, index);
}

// Until no request is in flight and its reply was handled.
inline void settle(TestWorld& world, int maxFrames = 600) {
    world.runUntil([&] { return !world->outsideWorkPending(); }, maxFrames);
    world.step(3);
}

// The text a person reads on an object: an input's text, else its label's or the first label
// below it, without rich-text tags.
inline std::string shownText(TestWorld& world, const std::string& pathOrName) {
    auto* o = platform::ui::findControl(*world, pathOrName);
    if (!o)
        return {};
    if (auto* f = o->getComponent<platform::InputField>())
        return f->text();
    if (auto* l = o->getComponent<platform::TextLabel>())
        return l->plainText();
    if (auto* l = o->findInChildren<platform::TextLabel>(false))
        return l->plainText();
    return {};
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
