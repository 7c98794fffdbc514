#include "platform/anim/Animator.h"
#include "platform/ui/Builder.h"
#include "shell/BottomBar.h"
#include "shell/CanvasGroupFader.h"
#include "shell/MenuManager.h"
#include "shell/ShellScenes.h"
#include "shell/SidePanelMenu.h"
#include "shell/TalveroLogoManager.h"

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::SceneObject;
using ui::Place;

const Color kBackground = Color::rgba8(245, 247, 250);
const Color kDark = Color::rgba8(34, 40, 49);
const Color kAccent = Color::rgba8(0, 124, 194);

platform::Button& captioned(SceneObject& parent, const std::string& name, std::function<void()> fn,
                            const Place& place, const std::string& caption,
                            Color background = Color::white(),
                            Color text = Color::rgba8(40, 40, 40)) {
    auto& b = ui::button(parent, name, std::move(fn), place, caption);
    b.object().getComponent<platform::Image>()->color = background;
    if (auto* t = b.object().findChild("Text"))
        t->getComponent<platform::TextLabel>()->color = text;
    return b;
}

// A rectangle's anchored position driven by an animator value.
platform::AnimatorEffect slide(bool vertical, float from, float to, float duration) {
    return platform::AnimatorEffect::value(from, to, duration, [vertical](SceneObject& o, float v) {
        if (auto* r = o.getComponent<platform::RectArea>())
            (vertical ? r->anchoredPosition.y : r->anchoredPosition.x) = v;
    });
}

// Bottom tab: a button with an icon and a label held by the menu's fields.
void tab(SceneObject& bar, const std::string& handler, std::function<void()> fn, int index,
         const std::string& caption, platform::Image*& icon, const std::string& iconName,
         platform::TextLabel*& text, const std::string& textName) {
    auto& b = ui::button(bar, handler, std::move(fn),
                         Place::at(Align::BottomLeft, 270.f * index, 0, 270, 220));
    b.object().getComponent<platform::Image>()->color = kDark;
    icon = &ui::image(b.object(), iconName, BottomBar::kIdleIcon,
                      Place::at(Align::Top, 0, -30, 90, 90));
    icon->catchesPointer = false;
    text = &ui::label(b.object(), textName, caption, Place::at(Align::Bottom, 0, 24, 260, 64), 38,
                      Align::Centre);
    text->color = BottomBar::kIdleText;
}

} // namespace

void buildMenuManagerScene(platform::Engine& engine) {
    addSurvivingObjects(engine);
    auto& m = engine.createObject("MenuManager").addComponent<MenuManager>();
    m._selectColor = kAccent;

    auto& canvas = ui::canvas(engine);
    ui::panel(canvas, "background", kBackground);

    // Header with the about (side) menu button.
    auto& header = ui::panel(canvas, "header", kDark, Place::top(220));
    captioned(
        header, "onAboutClicked", [&m] { m.onAboutClicked(); },
        Place::at(Align::Left, 30, 0, 200, 120), "Menu");
    auto& title = ui::label(header, "title", "Home", Place::centre(560, 100), 60, Align::Centre);
    title.color = Color::white();
    title.bold = true;

    ui::label(canvas, "welcome", "What would you like to see?",
              Place::at(Align::Top, 0, -270, 940, 80), 48, Align::Centre);
    captioned(
        canvas, "onWindowClicked", [&m] { m.onWindowClicked(); },
        Place::at(Align::Top, 0, -380, 940, 240), "Window catalogue");
    captioned(
        canvas, "onDoorClicked", [&m] { m.onDoorClicked(); },
        Place::at(Align::Top, 0, -660, 940, 240), "Door catalogue");
    captioned(
        canvas, "onCustomiseClicked", [&m] { m.onCustomiseClicked(); },
        Place::at(Align::Top, 0, -960, 940, 320), "Customise a window or door", kAccent,
        Color::white());

    // Locate-us slider, above the bottom bar once up.
    auto& slider = ui::panel(canvas, "_locateusSlider", Color::white(), Place::bottom(900, 220));
    m._locateusSlider = &slider;
    ui::label(slider, "locateTitle", "Locate us", Place::at(Align::Top, 0, -30, 900, 80), 52,
              Align::Centre)
        .bold = true;
    struct Row {
        const char* handler;
        void (MenuManager::*fn)();
        const char* caption;
    };
    const Row rows[] = {
        {"onInternationalMarketClicked", &MenuManager::onInternationalMarketClicked,
         "International Market"},
        {"onParnerShowroomsClicked", &MenuManager::onParnerShowroomsClicked, "Partner's Showrooms"},
        {"onOrvalenStudiosClicked", &MenuManager::onOrvalenStudiosClicked, "Orvalen Studios"},
        {"onTalveroOfficeLocations", &MenuManager::onTalveroOfficeLocations, "Talvero Offices"},
    };
    float y = -140;
    for (const auto& r : rows) {
        auto fn = r.fn;
        captioned(
            slider, r.handler, [&m, fn] { (m.*fn)(); }, Place::at(Align::Top, 0, y, 900, 130),
            r.caption, kBackground);
        y -= 150;
    }
    captioned(
        slider, "onCloseLocateUsSliderClicked", [&m] { m.onCloseLocateUsSliderClicked(); },
        Place::at(Align::Top, 0, y - 10, 900, 120), "Close", kDark, Color::white());
    auto& slideAnim = slider.addComponent<platform::Animator>();
    slideAnim.addState("LocateUsDown").add(slide(true, 220, -900, 0.35f));
    slideAnim.addState("LocateUsUp").add(slide(true, -900, 220, 0.35f));

    // Bottom tabs.
    auto& bar = ui::panel(canvas, "bottomBar", kDark, Place::bottom(220));
    tab(
        bar, "onHomeButtonClicked", [&m] { m.onHomeButtonClicked(); }, 0, "Home", m._homeImage,
        "_homeImage", m._homeText, "_homeText");
    tab(
        bar, "onLocateUsButtonClicked", [&m] { m.onLocateUsButtonClicked(); }, 1, "Locate us",
        m._locateUsImage, "_locateUsImage", m._locateUstext, "_locateUstext");
    tab(
        bar, "onContactUsButtonClicked", [&m] { m.onContactUsButtonClicked(); }, 2, "Contact",
        m._ContactImage, "_ContactImage", m._contactText, "_contactText");
    tab(
        bar, "onAccountClicked", [&m] { m.onAccountClicked(); }, 3, "Account", m._AccountImage,
        "_AccountImage", m._AccountText, "_AccountText");

    // Customise popup: window or door, then the product line.
    auto& popup = ui::area(canvas, "_popUpSel");
    m._popUpSel = &ui::group(popup, 0, false, false);
    ui::panel(popup, "dim", Color(0, 0, 0, 0.6f));
    auto& card = ui::panel(popup, "card", Color::white(), Place::centre(960, 1300));
    ui::label(card, "popupTitle", "What would you like to customise?",
              Place::at(Align::Top, 0, -40, 900, 80), 46, Align::Centre)
        .bold = true;
    auto choice = [&](const char* handler, void (MenuManager::*fn)(), float x, const char* icon,
                      const char* caption, platform::Image*& field) {
        auto& b = captioned(
            card, handler, [&m, fn] { (m.*fn)(); }, Place::at(Align::Top, x, -150, 420, 380), "",
            kBackground);
        field =
            &ui::image(b.object(), icon, Color::white(), Place::at(Align::Top, 0, -30, 260, 240));
        field->catchesPointer = false;
        ui::label(b.object(), "caption", caption, Place::at(Align::Bottom, 0, 20, 400, 70), 44,
                  Align::Centre);
    };
    choice("onWindowCustomiseSelected", &MenuManager::onWindowCustomiseSelected, -230,
           "_windowType", "Window", m._windowType);
    choice("onDoorCustomiseSelected", &MenuManager::onDoorCustomiseSelected, 230, "_doorType",
           "Door", m._doorType);

    auto& range = ui::area(card, "_windowTypeAnim", Place::at(Align::Top, 0, -580, 900, 520));
    auto& rangeGroup = ui::group(range, 0, false, false);
    auto& rangeAnim = range.addComponent<platform::Animator>();
    m._windowTypeAnim = &rangeAnim;
    auto setRange = [](SceneObject& o, float v) {
        if (auto* g = o.getComponent<platform::CanvasGroup>()) {
            g->alpha = v;
            g->interactable = g->blocksInput = v > 0.5f;
        }
    };
    rangeAnim.addState("rangeHidden").add(platform::AnimatorEffect::value(0, 0, 0, setRange));
    rangeAnim.addState("rangeShown").add(platform::AnimatorEffect::value(0, 1, 0.3f, setRange));
    rangeAnim.addTransition(
        {"", "rangeShown", platform::AnimatorTransition::When::BoolTrue, "fadeIn"});
    rangeAnim.addTransition(
        {"", "rangeHidden", platform::AnimatorTransition::When::BoolFalse, "fadeIn"});
    (void)rangeGroup;
    ui::label(range, "rangeTitle", "Choose the product line", Place::at(Align::Top, 0, 0, 900, 70),
              44, Align::Centre);
    captioned(
        range, "onUPVCCustomiseSelected", [&m] { m.onUPVCCustomiseSelected(); },
        Place::at(Align::Top, -230, -90, 420, 160), "uPVC", kAccent, Color::white());
    captioned(
        range, "onAluminumCustomiseSelected", [&m] { m.onAluminumCustomiseSelected(); },
        Place::at(Align::Top, 230, -90, 420, 160), "Aluminium", kAccent, Color::white());
    captioned(
        range, ui::argumentName("IsAluminiumSelection", "false"),
        [&m] { m.IsAluminiumSelection(false); }, Place::at(Align::Top, -230, -270, 420, 110),
        "About uPVC", kBackground);
    captioned(
        range, ui::argumentName("IsAluminiumSelection", "true"),
        [&m] { m.IsAluminiumSelection(true); }, Place::at(Align::Top, 230, -270, 420, 110),
        "About aluminium", kBackground);
    captioned(
        card, "onCloseClicked", [&m] { m.onCloseClicked(); },
        Place::at(Align::Bottom, 0, 40, 900, 120), "Close", kDark, Color::white());

    // The product-line panels behind the "About" buttons.
    auto line = [&](const char* name, const char* heading, const char* body, SceneObject*& field) {
        auto& p = ui::panel(canvas, name, Color::white());
        field = &p;
        ui::label(p, "heading", heading, Place::at(Align::Top, 0, -120, 940, 100), 64,
                  Align::Centre)
            .bold = true;
        ui::label(p, "body", body, Place::at(Align::Top, 0, -260, 940, 900), 44, Align::Left);
        captioned(
            p, "BackToCategorySelction", [&m] { m.BackToCategorySelction(); },
            Place::at(Align::Bottom, 0, 80, 940, 140), "Back", kDark, Color::white());
        p.setActive(false);
    };
    line("_upvcSelection", "uPVC",
         "Windows and doors with frames of unplasticised PVC: well insulated, weather proof, "
         "free of upkeep and made to last.",
         m._upvcSelection);
    line("_aluminiumSelection", "Aluminium",
         "Slim, strong aluminium frames for wide glass, sliding and folding doors, in a choice "
         "of finishes.",
         m._aluminiumSelection);

    // About panel sliding in from the left edge, with the leave-at-once side menu.
    Place edge;
    edge.anchorMin = {0, 0};
    edge.anchorMax = {0, 1};
    edge.pivot = {0, 0.5f};
    edge.size = {860, 0};
    edge.set = true;
    auto& about = ui::panel(canvas, "_edgeSlideAnim", Color::white(), edge);
    auto& aboutHeader = ui::panel(about, "aboutHeader", kDark, Place::top(220));
    auto& aboutTitle = ui::label(aboutHeader, "aboutTitle", "Talvero",
                                 Place::at(Align::Left, 40, 0, 500, 100), 60, Align::Left);
    aboutTitle.color = Color::white();
    aboutTitle.bold = true;
    captioned(
        aboutHeader, "onCloseFromAboutClicked", [&m] { m.onCloseFromAboutClicked(); },
        Place::at(Align::Right, -30, 0, 220, 120), "Close");
    auto& items = ui::area(about, "SidePanelMenu", Place::fill(0, 0, 0, 220));
    addSidePanelMenu(items);
    auto& edgeAnim = about.addComponent<platform::Animator>();
    m._edgeSlideAnim = &edgeAnim;
    edgeAnim.addState("talveroEdgeSlideclose").add(slide(false, 0, -860, 0.4f));
    edgeAnim.addState("talveroEdgeSlideopen").add(slide(false, -860, 0, 0.4f));

    // The logo over the header fades out shortly after the menu opens.
    auto& logo = ui::panel(canvas, "TalveroLogo", kDark, Place::top(220));
    logo.getComponent<platform::Image>()->catchesPointer = false;
    ui::group(logo, 1, false, false);
    auto& logoText =
        ui::label(logo, "logoText", "TALVERO", Place::centre(800, 140), 96, Align::Centre);
    logoText.bold = true;
    logoText.color = Color::white();
    logo.addComponent<CanvasGroupFader>();
    logo.addComponent<TalveroLogoManager>();

    // Loader over everything while a scene loads behind it.
    auto& loader = ui::panel(canvas, "loader", Color(0, 0, 0, 0.75f));
    m.loader = &loader;
    auto& loading =
        ui::label(loader, "loadingText", "Loading...", Place::centre(800, 100), 56, Align::Centre);
    loading.color = Color::white();
}

} // namespace talvero
