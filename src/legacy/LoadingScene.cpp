/*
 * Builds the older home screen and connects its controls to one Loading component. The ad strip,
 * the pop-up menu's animator and the loading overlay are handed to Loading through its fields, and
 * the buttons call its handlers. The pop-up carries a Menu component of its own for the two
 * visualiser buttons, while its Close button goes back to Loading, which keeps track of whether
 * the menu is open.
 */
#include "content/common/InformationLayout.h"
#include "legacy/LegacyScenes.h"
#include "legacy/Loading.h"
#include "legacy/Menu.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

#include <fmt/format.h>

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::AnimatorEffect;
using platform::Color;
using platform::SceneObject;
using ui::Place;
using L = Loading;

constexpr float kAdHeight = 760;
constexpr float kMenuWidth = 760;

struct Ad {
    const char* heading;
    const char* line;
    Color colour;
};
// Three entries, matching the strip's width, the loop in adSlider, the "/ 3" text and the paging
// limits in Loading. Adding an ad means changing them all.
constexpr Ad kAds[] = {
    {"Windows made to measure", "uPVC and aluminium, in your colours", theme::accent},
    {"Doors for every room", "From the balcony to the bedroom", Color::rgba8(38, 104, 92)},
    {"See it before you buy", "Try a window on your own wall", Color::rgba8(120, 72, 40)},
};

void adSlider(SceneObject& canvas, L& loading) {
    // The strip is three pages wide; its x picks the page in view.
    auto& strip = ui::field<&L::AdSlider>(
        loading,
        ui::area(canvas, {}, Place::at(Align::TopLeft, 0, -200, 3 * L::kPageStep, kAdHeight)));
    // With the pivot at the top left, the strip's x is its left edge: 0 shows the first page,
    // -1080 the second and -2160 the third.
    strip.getComponent<platform::RectArea>()->pivot = {0, 1};
    for (int i = 0; i < 3; ++i) {
        // Pages lie side by side inside the strip at x 0, 1080 and 2160, so moving the strip moves
        // them together.
        auto& page = ui::panel(
            strip, fmt::format("AdPage {}", i + 1), kAds[i].colour,
            Place::at(Align::TopLeft, L::kPageStep * float(i), 0, L::kPageStep, kAdHeight));
        page.getComponent<platform::RectArea>()->pivot = {0, 1};
        ui::style(ui::label(page, "Heading", kAds[i].heading, Place::centre(960, 140, 0, 60)),
                  theme::textStyle::title);
        ui::label(page, "Line", kAds[i].line, Place::centre(960, 90, 0, -60), theme::size::lead)
            .color = theme::surface;
        ui::label(page, "Page", fmt::format("{} / 3", i + 1),
                  Place::at(Align::Bottom, 0, 30, 300, 60), theme::size::small)
            .color = theme::surface;
    }
}

void popUpMenu(SceneObject& canvas, L& loading) {
    // Slid in from the left under the header by "MenuSpawn", out again by "MenuSpawnBack".
    auto& popUp = ui::panel(canvas, "m_AnimUi", theme::ink,
                            Place::at(Align::Left, -kMenuWidth, -content::kBarHeight / 2,
                                      kMenuWidth, 1920 - content::kBarHeight));
    // With the pivot on the left edge, the start x of -760 puts the 760 wide panel just outside
    // the canvas. Half the bar's height downwards and a full bar less in height leave the header
    // free on a 1920 high canvas.
    popUp.getComponent<platform::RectArea>()->pivot = {0, 0.5f};
    auto& menu = popUp.addComponent<Menu>();
    ui::style(ui::label(popUp, "MenuTitle", "Visualisers", Place::at(Align::Top, 0, -80, 680, 90)),
              theme::textStyle::title);
    ui::style(ui::button<&Menu::onArClicked>(popUp, menu, Place::at(Align::Top, 0, -240, 660, 160),
                                             "Window on your wall"),
              theme::button::primary);
    ui::style(ui::button<&Menu::onVisualiseClicked>(
                  popUp, menu, Place::at(Align::Top, 0, -440, 660, 160), "Window in a room"),
              theme::button::primary);
    ui::style(ui::button<&L::onBackFromAnimClicked>(
                  popUp, loading, Place::at(Align::Bottom, 0, 80, 660, 140), "Close"),
              theme::button::secondary);

    auto& anim = ui::field<&L::m_AnimUi>(loading, popUp.addComponent<platform::Animator>());
    // Loading plays these two states by name, so the names must match the texts there. Both slides
    // run between the hidden x of -760 and 0, each ending where the other begins.
    anim.addState("MenuSpawn").add(AnimatorEffect::slideX("", -kMenuWidth, 0, 0.3f));
    anim.addState("MenuSpawnBack").add(AnimatorEffect::slideX("", 0, -kMenuWidth, 0.3f));
}

} // namespace

void buildLoadingScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& loading = engine.createObject("Loading").addComponent<L>();
    auto& canvas = ui::canvas(engine);
    ui::panel(canvas, "background", theme::page);
    auto header = content::informationHeader(canvas, "Talvero");
    ui::style(ui::button<&L::onMenuButtonClicked>(*header.bar, loading, content::backButtonPlace(),
                                                  "Menu"),
              theme::button::primary);
    adSlider(canvas, loading);

    // The last number keeps 1000 units free at the top: the ads start 200 down and are 760 high,
    // so they end at 960.
    auto& buttons = ui::area(canvas, "Buttons", Place::fill(70, 80, 70, 1000));
    ui::vertical(buttons, 30);
    static const ui::Action<L> entries[] = {
        ui::action<&L::onCustomiseClicked>("Visualise a window"),
        ui::action<&L::onWindowsClicked>("Windows"),
        ui::action<&L::onDoorClicked>("Doors"),
        ui::action<&L::onAboutTalveroClicked>("About Talvero"),
    };
    // The address test is true for the first entry alone, so "Visualise a window" gets the primary
    // style, and moving the entries moves the style.
    for (const auto& e : entries)
        ui::style(ui::button(buttons, loading, e, Place::sized(940, 170)),
                  &e == entries ? theme::button::primary : theme::button::plain);

    popUpMenu(canvas, loading);

    auto& overlay = ui::field<&L::LoadingScreen>(loading, ui::panel(canvas, {}, theme::dim));
    ui::style(ui::label(overlay, "Text", "Loading...", Place::centre(800, 120)),
              theme::textStyle::loading);
    // Hidden until Loading::onCustomiseClicked shows it.
    overlay.setActive(false);
}

} // namespace talvero
