/*
 * Builds the home menu scene in code: it creates the MenuManager first, then the widgets, binding
 * each button to a handler and storing the objects the handlers need in the manager's fields.
 * Creation order is also stacking order, so what must cover the rest comes later: the popup, the
 * product-line panels, the about panel, the logo and last the loader. Animator state and bool
 * names are plain strings shared with MenuManager.cpp and must match there.
 */
#include "platform/anim/Animator.h"
#include "platform/ui/Bind.h"
#include "shell/BottomBar.h"
#include "shell/CanvasGroupFader.h"
#include "shell/Icons.h"
#include "shell/LoadingPanel.h"
#include "shell/MenuManager.h"
#include "shell/ShellScenes.h"
#include "shell/SidePanelMenu.h"
#include "shell/TalveroLogoManager.h"
#include "shell/Theme.h"

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::AnimatorEffect;
using platform::SceneObject;
using ui::Place;
using M = MenuManager;

} // namespace

void buildMenuManagerScene(platform::Engine& engine) {
    // The manager clears its window and door flags on Statics_NonDestructables before the first
    // frame, so the pair is created in the same build. This also lets the menu run as the first
    // scene.
    addSurvivingObjects(engine);
    auto& m = engine.createObject("MenuManager").addComponent<M>();
    m._selectColor = theme::accent;

    auto& canvas = ui::canvas(engine);
    ui::panel(canvas, "background", theme::page);

    // Header with the about (side) menu button.
    auto& header = ui::panel(canvas, "header", theme::ink, Place::top(220));
    ui::style(
        ui::button<&M::onAboutClicked>(header, m, Place::at(Align::Left, 30, 0, 200, 120), "Menu"),
        theme::button::plain);
    ui::style(ui::label(header, "title", "Home", Place::centre(560, 100)), theme::textStyle::title);

    ui::label(canvas, "welcome", "What would you like to see?",
              Place::at(Align::Top, 0, -270, 940, 80), theme::size::lead, Align::Centre);
    // Offsets count down from the top of the canvas. This button ends at 380 + 240 = 620, which
    // leaves 40 before the door button at 660; that one ends at 900, 60 above the customise
    // button.
    ui::style(ui::button<&M::onWindowClicked>(canvas, m, Place::at(Align::Top, 0, -380, 940, 240),
                                              "Window catalogue"),
              theme::button::plain);
    ui::style(ui::button<&M::onDoorClicked>(canvas, m, Place::at(Align::Top, 0, -660, 940, 240),
                                            "Door catalogue"),
              theme::button::plain);
    ui::style(ui::button<&M::onCustomiseClicked>(canvas, m,
                                                 Place::at(Align::Top, 0, -960, 940, 320),
                                                 "Customise a window or door"),
              theme::button::primary);

    // Locate-us slider, above the bottom bar once up.
    auto& slider = ui::field<&M::_locateusSlider>(
        m, ui::panel(canvas, {}, theme::surface, Place::bottom(900, 220)));
    ui::style(ui::label(slider, "locateTitle", "Locate us", Place::at(Align::Top, 0, -30, 900, 80)),
              theme::textStyle::heading);
    // Top of the next row inside the slider; row moves it down.
    float y = -140;
    // The button passed in is created before this body runs, so it takes the current y and the
    // step of 150 is for the next one. The four rows land at -140, -290, -440 and -590, with gaps
    // of 20 between buttons 130 high.
    auto row = [&](auto& button) {
        ui::style(button, theme::button::quiet);
        y -= 150;
    };
    row(ui::button<&M::onInternationalMarketClicked>(
        slider, m, Place::at(Align::Top, 0, y, 900, 130), "International Market"));
    row(ui::button<&M::onParnerShowroomsClicked>(slider, m, Place::at(Align::Top, 0, y, 900, 130),
                                                 "Partner's Showrooms"));
    row(ui::button<&M::onOrvalenStudiosClicked>(slider, m, Place::at(Align::Top, 0, y, 900, 130),
                                                "Orvalen Studios"));
    row(ui::button<&M::onTalveroOfficeLocations>(slider, m, Place::at(Align::Top, 0, y, 900, 130),
                                                 "Talvero Offices"));
    // After four rows y is -740, so this button starts at 750 and ends at 870, inside the slider's
    // height of 900.
    ui::style(ui::button<&M::onCloseLocateUsSliderClicked>(
                  slider, m, Place::at(Align::Top, 0, y - 10, 900, 120), "Close"),
              theme::button::dark);
    auto& slideAnim = slider.addComponent<platform::Animator>();
    // The resting offset 220 is the height of the bottom bar, and -900 is the slider's own height,
    // which puts it wholly below the screen. Change these together with the slider's Place and the
    // bar's height.
    slideAnim.addState("LocateUsDown").add(AnimatorEffect::slideY("", 220, -900, 0.35f));
    slideAnim.addState("LocateUsUp").add(AnimatorEffect::slideY("", -900, 220, 0.35f));

    // Added after the slider, so the slider passes behind the bar as it moves.
    BottomBar::addBar(canvas, m, 220);

    // Customise popup: window or door, then the product line.
    auto& popup = ui::area(canvas, "_popUpSel");
    // The popup stays active and is hidden by its group alone, starting at alpha 0; fadePopup
    // works on this same group.
    ui::field<&M::_popUpSel>(m, ui::group(popup, 0, false, false));
    ui::panel(popup, "dim", theme::dim);
    // Below the screen's heading, so its edge does not cut through the text behind the dim.
    auto& card = ui::panel(popup, "card", theme::surface, Place::centre(960, 1300, 0, -70));
    ui::label(card, "popupTitle", "What would you like to customise?",
              Place::at(Align::Top, 0, -40, 900, 80), theme::size::body, Align::Centre)
        .bold = true;
    // Each choice: its picture drawn white on a dark tile (the chosen one turns the accent).
    auto choice = [&](platform::Button& b, const char* caption,
                      const platform::Sprite& icon) -> platform::Image& {
        ui::style(b, theme::button::quiet);
        ui::label(b.object(), "caption", caption, Place::at(Align::Bottom, 0, 20, 400, 70),
                  theme::size::body, Align::Centre);
        // Neither the tile nor the picture catches the pointer, so a press on them reaches the
        // button they lie on.
        auto& tile =
            ui::panel(b.object(), "iconTile", theme::ink, Place::at(Align::Top, 0, -30, 260, 240));
        tile.getComponent<platform::Image>()->catchesPointer = false;
        auto& picture = ui::image(tile, {}, icon, Place::fill(30, 20, 30, 20));
        picture.preserveAspect = true;
        picture.catchesPointer = false;
        // The picture and not the tile is handed back, so the tint from customiseSelected colours
        // the drawing and leaves its dark ground alone.
        return picture;
    };
    ui::field<&M::_windowType>(m, choice(ui::button<&M::onWindowCustomiseSelected>(
                                             card, m, Place::at(Align::Top, -230, -150, 420, 380)),
                                         "Window", icons::window()));
    ui::field<&M::_doorType>(m, choice(ui::button<&M::onDoorCustomiseSelected>(
                                           card, m, Place::at(Align::Top, 230, -150, 420, 380)),
                                       "Door", icons::door()));

    // The product-line area ends 580 + 520 = 1100 below the card's top; the Close button starts at
    // 1300 - 40 - 120 = 1140.
    auto& range = ui::area(card, "_windowTypeAnim", Place::at(Align::Top, 0, -580, 900, 520));
    ui::group(range, 0, false, false);
    auto& rangeAnim = ui::field<&M::_windowTypeAnim>(m, range.addComponent<platform::Animator>());
    // Hiding takes no time, while showing fades in over 0.3 s. The bool "fadeIn" drives both ways:
    // customiseSelected sets it and onCloseClicked clears it.
    rangeAnim.addState("rangeHidden").add(AnimatorEffect::fadeWithInput("", 0, 0, 0));
    rangeAnim.addState("rangeShown").add(AnimatorEffect::fadeWithInput("", 0, 1, 0.3f));
    rangeAnim.addTransition(
        {"", "rangeShown", platform::AnimatorTransition::When::BoolTrue, "fadeIn"});
    rangeAnim.addTransition(
        {"", "rangeHidden", platform::AnimatorTransition::When::BoolFalse, "fadeIn"});
    ui::label(range, "rangeTitle", "Choose the product line", Place::at(Align::Top, 0, 0, 900, 70),
              theme::size::body, Align::Centre);
    ui::style(ui::button<&M::onUPVCCustomiseSelected>(
                  range, m, Place::at(Align::Top, -230, -90, 420, 160), "uPVC"),
              theme::button::primary);
    ui::style(ui::button<&M::onAluminumCustomiseSelected>(
                  range, m, Place::at(Align::Top, 230, -90, 420, 160), "Aluminium"),
              theme::button::primary);
    // One handler serves both buttons through a bound argument: false opens the uPVC panel and
    // true the aluminium one.
    ui::style(ui::button<&M::IsAluminiumSelection>(
                  range, m, false, Place::at(Align::Top, -230, -270, 420, 110), "About uPVC"),
              theme::button::quiet);
    ui::style(ui::button<&M::IsAluminiumSelection>(
                  range, m, true, Place::at(Align::Top, 230, -270, 420, 110), "About aluminium"),
              theme::button::quiet);
    ui::style(
        ui::button<&M::onCloseClicked>(card, m, Place::at(Align::Bottom, 0, 40, 900, 120), "Close"),
        theme::button::dark);

    // The product-line panels behind the "About" buttons.
    auto line = [&](SceneObject& p, const char* heading, const char* body) {
        ui::style(ui::label(p, "heading", heading, Place::at(Align::Top, 0, -120, 940, 100)),
                  theme::textStyle::heading);
        ui::label(p, "body", body, Place::at(Align::Top, 0, -260, 940, 900), theme::size::body,
                  Align::Left);
        ui::style(ui::button<&M::BackToCategorySelction>(
                      p, m, Place::at(Align::Bottom, 0, 80, 940, 140), "Back"),
                  theme::button::dark);
        p.setActive(false);
    };
    line(ui::field<&M::_upvcSelection>(m, ui::panel(canvas, {}, theme::surface)), "uPVC",
         "Windows and doors with frames of unplasticised PVC: well insulated, weather proof, "
         "free of upkeep and made to last.");
    line(ui::field<&M::_aluminiumSelection>(m, ui::panel(canvas, {}, theme::surface)), "Aluminium",
         "Slim, strong aluminium frames for wide glass, sliding and folding doors, in a choice "
         "of finishes.");

    // About panel sliding in from the left edge, with the leave-at-once side menu.
    Place edge;
    // The anchors stretch the panel over the full height at the left edge, so a height of 0 adds
    // nothing to that stretch. With the pivot on its left side, x = 0 shows the whole panel and x
    // = -860, its width, puts it just off the screen.
    edge.anchorMin = {0, 0};
    edge.anchorMax = {0, 1};
    edge.pivot = {0, 0.5f};
    edge.size = {860, 0};
    edge.set = true;
    // Left active here; MenuManager hides it before the first frame and switches it on again when
    // the menu button is pressed.
    auto& about = ui::panel(canvas, "_edgeSlideAnim", theme::surface, edge);
    auto& aboutHeader = ui::panel(about, "aboutHeader", theme::ink, Place::top(220));
    ui::style(ui::label(aboutHeader, "aboutTitle", "Talvero",
                        Place::at(Align::Left, 40, 0, 500, 100), theme::size::title, Align::Left),
              theme::textStyle::title);
    ui::style(ui::button<&M::onCloseFromAboutClicked>(
                  aboutHeader, m, Place::at(Align::Right, -30, 0, 220, 120), "Close"),
              theme::button::plain);
    // The top inset of 220 keeps the list clear of the header above it.
    auto& items = ui::area(about, "SidePanelMenu", Place::fill(0, 0, 0, 220));
    addSidePanelMenu(items);
    auto& edgeAnim = ui::field<&M::_edgeSlideAnim>(m, about.addComponent<platform::Animator>());
    // Both slides use the panel's width of 860. Their 0.4 s must stay below the 1.0 s after which
    // MenuManager switches the panel off.
    edgeAnim.addState("talveroEdgeSlideclose").add(AnimatorEffect::slideX("", 0, -860, 0.4f));
    edgeAnim.addState("talveroEdgeSlideopen").add(AnimatorEffect::slideX("", -860, 0, 0.4f));

    // The logo over the header fades out shortly after the menu opens.
    auto& logo = ui::panel(canvas, "TalveroLogo", theme::ink, Place::top(220));
    // The logo covers the header, so it must let presses through to the menu button beneath.
    logo.getComponent<platform::Image>()->catchesPointer = false;
    ui::group(logo, 1, false, false);
    ui::style(ui::label(logo, "logoText", "TALVERO", Place::centre(800, 140)),
              theme::textStyle::logo);
    logo.addComponent<CanvasGroupFader>();
    logo.addComponent<TalveroLogoManager>();

    // Loader over everything while a scene loads behind it.
    ui::field<&M::loader>(m, loadingPanel(canvas, {}, "Loading...", "loadingText"));
}

} // namespace talvero
