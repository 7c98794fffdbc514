#pragma once

#include "platform/core/Engine.h"
#include "platform/render/CanvasPass.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a person sees on screen: each visible text inside its own rectangle and no two texts over
// each other; buttons far enough apart for a finger.
namespace testing_support {

inline std::string describeRect(const platform::ScreenRect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " +
           std::to_string(int(r.w)) + " x " + std::to_string(int(r.h)) + ")";
}

// Visible labels under `root` (everything when null), with their shown text's rectangle.
inline ::testing::AssertionResult textsFit(platform::Engine& engine,
                                           const platform::SceneObject* root = nullptr) {
    struct Shown {
        const platform::TextLabel* label;
        platform::ScreenRect text;
    };
    std::vector<Shown> shown;
    for (const auto& item : platform::ui::drawList(engine)) {
        auto* label = dynamic_cast<const platform::TextLabel*>(item.graphic);
        if (!label || label->plainText().empty())
            continue;
        bool under = root == nullptr;
        for (auto* o = &label->object(); o && !under; o = o->parent())
            under = o == root;
        if (!under)
            continue;
        const platform::ScreenRect text = platform::labelTextRect(*label).intersect(item.clip);
        if (!text.empty())
            shown.push_back({label, text});
    }
    constexpr float kSlack = 1.5f; // rounding of glyph positions
    for (const Shown& s : shown) {
        const platform::ScreenRect box = s.label->screenRect();
        if (s.text.x < box.x - kSlack || s.text.x + s.text.w > box.x + box.w + kSlack)
            return ::testing::AssertionFailure()
                   << "\"" << s.label->plainText() << "\" (" << s.label->object().name()
                   << ") runs out of its rectangle: text " << describeRect(s.text) << ", box "
                   << describeRect(box);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const platform::ScreenRect both = shown[i].text.intersect(shown[j].text);
            if (both.w > kSlack && both.h > kSlack)
                return ::testing::AssertionFailure()
                       << "\"" << shown[i].label->plainText() << "\" and \""
                       << shown[j].label->plainText() << "\" overlap at " << describeRect(both);
        }
    return ::testing::AssertionSuccess();
}

// Visible buttons under `root` keep at least `gap` reference pixels between them.
inline ::testing::AssertionResult buttonsApart(platform::Engine& engine,
                                               const platform::SceneObject& root, float gap = 24) {
    const float g = gap * platform::Canvas::screenScale(engine);
    std::vector<const platform::Button*> buttons;
    for (auto* b : root.findAllInChildren<platform::Button>(false))
        if (b->object().activeInScene() && b->object().getComponent<platform::RectArea>())
            buttons.push_back(b);
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            platform::ScreenRect a =
                buttons[i]->object().getComponent<platform::RectArea>()->screenRect();
            const platform::ScreenRect b =
                buttons[j]->object().getComponent<platform::RectArea>()->screenRect();
            a = {a.x - g + 0.5f, a.y - g + 0.5f, a.w + 2 * g - 1, a.h + 2 * g - 1};
            if (!a.intersect(b).empty())
                return ::testing::AssertionFailure()
                       << buttons[i]->object().name() << " and " << buttons[j]->object().name()
                       << " are less than " << gap << " apart";
        }
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
