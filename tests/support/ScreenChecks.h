#pragma once

#include "platform/core/Engine.h"
#include "platform/render/CanvasPass.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

// What a person sees on screen: each visible text inside its own rectangle and no two texts over
// each other and readable against what is behind it; buttons far enough apart for a finger.
namespace testing_support {

inline std::string describeRect(const platform::ScreenRect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " +
           std::to_string(int(r.w)) + " x " + std::to_string(int(r.h)) + ")";
}

// Names of the labels a person sees showing exactly `text` (such as a loader's "Loading...").
inline std::vector<std::string> labelsShowing(platform::Engine& engine, const std::string& text) {
    std::vector<std::string> names;
    for (const auto& item : platform::ui::drawList(engine)) {
        auto* label = dynamic_cast<const platform::TextLabel*>(item.graphic);
        if (label && label->plainText() == text &&
            !item.clip.intersect(label->screenRect()).empty())
            names.push_back(label->object().name());
    }
    return names;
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

// WCAG relative luminance and contrast ratio of two opaque colours.
inline float luminance(platform::Color c) {
    auto lin = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
inline float contrastRatio(platform::Color a, platform::Color b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
inline platform::Color over(platform::Color top, platform::Color under) {
    const float a = std::clamp(top.a, 0.f, 1.f);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
            top.b * a + under.b * (1 - a), 1};
}

inline std::string describeColor(platform::Color c) {
    return "(" + std::to_string(std::lround(c.r * 255)) + ", " +
           std::to_string(std::lround(c.g * 255)) + ", " + std::to_string(std::lround(c.b * 255)) +
           ")";
}

// A text colour the screens were given rather than chose (on any background, or on the one
// given), allowed below the ratio.
struct GivenColour {
    platform::Color text;
    std::optional<platform::Color> behind;
    const char* why;
};

// Every visible text against the plain colours drawn behind it (panels, bars, buttons, with
// the translucent ones over them) has at least `ratio`:1. Texts over a picture, an icon or the
// 3D view have no one colour behind them and are left out; `given` colours are allowed.
inline ::testing::AssertionResult textsContrast(platform::Engine& engine,
                                                const std::vector<GivenColour>& given = {},
                                                float ratio = 4.5f) {
    const auto items = platform::ui::drawList(engine);
    auto covers = [](const platform::UiDrawItem& item, const platform::ScreenRect& r) {
        const platform::ScreenRect shown = item.rect.intersect(item.clip);
        constexpr float k = 1.0f;
        return shown.x <= r.x + k && shown.y <= r.y + k && shown.x + shown.w >= r.x + r.w - k &&
               shown.y + shown.h >= r.y + r.h - k;
    };
    auto same = [](platform::Color a, platform::Color b) {
        return std::abs(a.r - b.r) < 0.004f && std::abs(a.g - b.g) < 0.004f &&
               std::abs(a.b - b.b) < 0.004f;
    };
    auto isGiven = [&](platform::Color text, platform::Color behind) {
        for (const GivenColour& g : given)
            if (same(g.text, text) && (!g.behind || same(*g.behind, behind)))
                return true;
        return false;
    };
    for (size_t i = 0; i < items.size(); ++i) {
        auto* label = dynamic_cast<const platform::TextLabel*>(items[i].graphic);
        if (!label || label->plainText().empty() || items[i].color.a < 0.5f)
            continue;
        const platform::ScreenRect text = platform::labelTextRect(*label).intersect(items[i].clip);
        if (text.empty())
            continue;
        // What is behind: from the nearest opaque plain colour up, the translucent ones over it.
        std::vector<platform::Color> layers;
        bool plain = false;
        for (size_t j = i; j-- > 0;) {
            const auto& item = items[j];
            if (dynamic_cast<const platform::TextLabel*>(item.graphic) || item.color.a <= 0.01f ||
                !covers(item, text))
                continue;
            auto* image = dynamic_cast<const platform::Image*>(item.graphic);
            if (!image || image->sprite)
                break; // a picture or icon: no one colour
            layers.push_back(item.color);
            if (item.color.a >= 0.99f) {
                plain = true;
                break;
            }
        }
        if (!plain)
            continue;
        platform::Color behind = layers.back();
        for (size_t k = layers.size() - 1; k-- > 0;)
            behind = over(layers[k], behind);
        std::vector<platform::Color> colours{items[i].color};
        for (const platform::TextRun& run : label->runs())
            if (run.hasColor && !run.text.empty())
                colours.push_back(run.color * label->tint);
        for (const platform::Color& c : colours) {
            if (isGiven(c, behind))
                continue;
            const float r = contrastRatio(over(c, behind), behind);
            if (r < ratio)
                return ::testing::AssertionFailure()
                       << "\"" << label->plainText() << "\" (" << label->object().name() << ") in "
                       << describeColor(c) << " on " << describeColor(behind) << ": "
                       << std::round(r * 100) / 100 << ":1";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
