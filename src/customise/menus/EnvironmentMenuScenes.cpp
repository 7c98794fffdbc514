#include "customise/menus/EnvironmentMenuScenes.h"

#include "customise/common/room/RoomTiles.h"
#include "customise/menus/CustomiseMenu.h"
#include "customise/menus/CustomiseMenuDoor.h"
#include "customise/menus/CustomiseMenuDoor_AL.h"
#include "customise/menus/CustomiseMenu_AL.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Builder.h"
#include "shell/BottomBar.h"

#include <functional>

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::Color;
using platform::ui::Place;

constexpr Color kBackground = Color::rgba8(236, 240, 244);
constexpr Color kBar = Color::rgba8(38, 42, 50);
constexpr Color kTileColour = Color::rgba8(255, 255, 255);
constexpr float kBarHeight = 200;
constexpr float kSliderHeight = 760;
constexpr float kSliderShown = kBarHeight;
constexpr float kSliderHidden = -kSliderHeight;
constexpr float kSliderMove = 0.4f;

// The rooms behind the first five buttons of every menu, in button order.
constexpr std::array<room::Room, 5> kTileRooms{room::Room::Bedroom, room::Room::Bathroom,
                                               room::Room::Kitchen, room::Room::DrawingRoom,
                                               room::Room::Balcony};

// A room button shows the room as its scene draws it, its caption on a band at the foot.
void roomPicture(platform::Engine& engine, platform::Button& b, room::Room r) {
    auto* bg = b.object().getComponent<platform::Image>();
    if (!bg)
        return;
    bg->sprite = platform::Sprite{room::RoomTiles::tile(engine, r), 0, 0, 0, 0, room::roomName(r)};
    bg->color = Color::white();
    platform::Image& band =
        ui::image(b.object(), "Caption band", Color::rgba8(255, 255, 255, 215), Place::bottom(84));
    band.catchesPointer = false;
    band.object().setSiblingIndex(0);
    if (auto* text = b.object().findChild("Text"))
        if (auto* area = text->getComponent<platform::RectArea>())
            Place::bottom(84).applyTo(*area);
}

// Binds an environment button to the menu class's own handler.
template <typename Menu>
using Binding = std::function<std::function<void()>(Menu& menu, platform::Button& button)>;
template <typename Menu> using Bindings = std::array<Binding<Menu>, 6>;

void ensureChoicesObject(platform::Engine& engine) {
    // Opened straight from the command line there is no earlier scene to bring the flags.
    if (Statics_NonDestructables::inst)
        return;
    engine.createObject("Statics_NonDestructables").addComponent<Statics_NonDestructables>();
}

void tab(platform::SceneObject& bar, const char* handler, std::function<void()> fn, int column,
         const char* caption, const char* imageName, platform::Image*& image, const char* textName,
         platform::TextLabel*& text) {
    platform::Button& b =
        ui::button(bar, handler, std::move(fn),
                   Place::at(Align::BottomLeft, column * 270.f, 0, 270, kBarHeight));
    if (auto* bg = b.object().getComponent<platform::Image>())
        bg->color = kBar;
    image = &ui::image(b.object(), imageName, BottomBar::kIdleIcon,
                       Place::at(Align::Top, 0, -24, 84, 84));
    image->catchesPointer = false;
    text = &ui::label(b.object(), textName, caption, Place::at(Align::Bottom, 0, 20, 260, 60), 36);
    text->color = BottomBar::kIdleText;
}

void slider(platform::SceneObject& root, EnvironmentMenu& menu) {
    platform::SceneObject& s =
        ui::panel(root, "_locateusSlider", Color::white(),
                  Place::at(Align::Bottom, 0, kSliderHidden, 1080, kSliderHeight));
    ui::label(s, "Title", "Locate Us", Place::at(Align::Top, 0, -30, 900, 80), 52);
    ui::button(
        s, "onCloseLocateUsSliderClicked", [&menu] { menu.onCloseLocateUsSliderClicked(); },
        Place::at(Align::TopRight, -20, -20, 120, 120), "X");
    struct Entry {
        const char* handler;
        const char* caption;
        void (EnvironmentMenu::*fn)();
    };
    const Entry entries[] = {
        {"onInternationalMarketClicked", "International Market",
         &EnvironmentMenu::onInternationalMarketClicked},
        {"onParnerShowroomsClicked", "Partner's Showrooms",
         &EnvironmentMenu::onParnerShowroomsClicked},
        {"onOrvalenStudiosClicked", "Orvalen Studios", &EnvironmentMenu::onOrvalenStudiosClicked},
        {"onTalveroOfficeLocations", "Talvero Offices", &EnvironmentMenu::onTalveroOfficeLocations},
    };
    float y = -170;
    for (const Entry& e : entries) {
        auto fn = e.fn;
        ui::button(
            s, e.handler, [&menu, fn] { (menu.*fn)(); }, Place::at(Align::Top, 0, y, 900, 120),
            e.caption);
        y -= 140;
    }
    auto& animator = s.addComponent<platform::Animator>();
    auto move = [](float from, float to) {
        return platform::AnimatorEffect::value(
            from, to, kSliderMove, [](platform::SceneObject& o, float v) {
                if (auto* r = o.getComponent<platform::RectArea>())
                    r->anchoredPosition.y = v;
            });
    };
    animator.addState("LocateUsDown").add(move(kSliderShown, kSliderHidden));
    animator.addState("LocateUsUp").add(move(kSliderHidden, kSliderShown));
    s.setActive(false);
    menu._locateusSlider = &s;
}

template <typename Menu>
void buildMenu(platform::Engine& engine, const char* controllerName,
               const Bindings<Menu>& bindings) {
    ensureChoicesObject(engine);
    auto& menu = engine.createObject(controllerName).addComponent<Menu>();
    const EnvironmentMenuTable& table = menu.table();

    platform::SceneObject& root = ui::canvas(engine);
    ui::panel(root, "Background", kBackground);
    ui::button(
        root, "goBack2Main", [&menu] { menu.goBack2Main(); },
        Place::at(Align::TopLeft, 30, -40, 160, 110), "Back");
    ui::label(root, "Title", table.title, Place::at(Align::Top, 0, -180, 1000, 100), 64);
    ui::label(root, "Subtitle", table.subtitle, Place::at(Align::Top, 0, -280, 1000, 70), 44);

    platform::SceneObject& tiles =
        ui::area(root, "Environments", Place::fill(40, kBarHeight + 60, 40, 400));
    ui::grid(tiles, {480, 380}, {40, 40}, 2);
    for (size_t i = 0; i < table.buttons.size(); ++i) {
        const EnvironmentButton& eb = table.buttons[i];
        platform::Button& b = ui::button(tiles, eb.handler, {}, Place::sized(480, 380), eb.caption);
        b.onClick.add(bindings[i](menu, b));
        if (auto* bg = b.object().getComponent<platform::Image>())
            bg->color = kTileColour;
        if (i < kTileRooms.size())
            roomPicture(engine, b, kTileRooms[i]);
    }

    // Before the bar, so the slider goes down behind it.
    slider(root, menu);

    platform::SceneObject& bar = ui::panel(root, "BottomBar", kBar, Place::bottom(kBarHeight));
    tab(
        bar, "onHomeButtonClicked", [&menu] { menu.onHomeButtonClicked(); }, 0, "Home",
        "_homeImage", menu._homeImage, "_homeText", menu._homeText);
    tab(
        bar, "onLocateUsButtonClicked", [&menu] { menu.onLocateUsButtonClicked(); }, 1, "Locate Us",
        "_locateUsImage", menu._locateUsImage, "_locateUstext", menu._locateUstext);
    tab(
        bar, "onContactUsButtonClicked", [&menu] { menu.onContactUsButtonClicked(); }, 2, "Contact",
        "_ContactImage", menu._ContactImage, "_contactText", menu._contactText);
    tab(
        bar, "onAccountClicked", [&menu] { menu.onAccountClicked(); }, 3, "Account",
        "_AccountImage", menu._AccountImage, "_AccountText", menu._AccountText);

    // Covers the menu (and takes its presses) while a customiser loads.
    platform::SceneObject& loader = ui::panel(root, "loader", Color::rgba8(0, 0, 0, 160));
    ui::label(loader, "Text", "Loading...", Place::centre(800, 90), 56).color = Color::white();
    menu.loader = &loader;
}

template <typename Menu> Binding<Menu> plain(void (Menu::*h)()) {
    return [h](Menu& m, platform::Button&) { return std::function<void()>([&m, h] { (m.*h)(); }); };
}

// The aluminium window menu's room and live-view handlers are given the pressed button.
template <typename Menu> Binding<Menu> withButton(void (Menu::*h)(platform::Button*)) {
    return [h](Menu& m, platform::Button& b) {
        platform::Button* pressed = &b;
        return std::function<void()>([&m, h, pressed] { (m.*h)(pressed); });
    };
}

} // namespace

void buildCustomiseMenuScene(platform::Engine& engine) {
    using M = CustomiseMenu;
    buildMenu<M>(engine, "CustomiseMenu",
                 {plain(&M::onBedRoomClicked), plain(&M::onBathRoomClicked),
                  plain(&M::onKitchenClicked), plain(&M::onDrawingClicked),
                  plain(&M::onBalconyClicked), plain(&M::onLiveViewClicked)});
}

void buildCustomiseMenuDoorScene(platform::Engine& engine) {
    using M = CustomiseMenuDoor;
    buildMenu<M>(engine, "CustomiseMenuDoor",
                 {plain(&M::onBedRoomDoorClicked), plain(&M::onBathRoomDoorClicked),
                  plain(&M::onKitchenDoorClicked), plain(&M::onDrawingRoomDoorClicked),
                  plain(&M::onBalconyClicked), plain(&M::onLiveViewClicked)});
}

void buildCustomiseMenu_ALScene(platform::Engine& engine) {
    using M = CustomiseMenu_AL;
    buildMenu<M>(engine, "CustomiseMenu_AL",
                 {withButton(&M::onBedRoomClicked), withButton(&M::onBathRoomClicked),
                  withButton(&M::onKitchenClicked), withButton(&M::onDrawingClicked),
                  plain(&M::onBalconyClicked), withButton(&M::onLiveViewClicked)});
}

void buildCustomiseMenuDoor_ALScene(platform::Engine& engine) {
    using M = CustomiseMenuDoor_AL;
    buildMenu<M>(engine, "CustomiseMenuDoor_AL",
                 {plain(&M::onBedRoomDoorClicked), plain(&M::onBathRoomDoorClicked),
                  plain(&M::onKitchenDoorClicked), plain(&M::onDrawingRoomDoorClicked),
                  plain(&M::onBalconyClicked), plain(&M::onLiveViewClicked)});
}

void registerEnvironmentMenuScenes(platform::SceneRegistry& registry) {
    registry.add("Live_MenuSel 1", buildCustomiseMenuScene);
    registry.add("Live_MenuSelDoor", buildCustomiseMenuDoorScene);
    registry.add("Live_MenuSel_AL", buildCustomiseMenu_ALScene);
    registry.add("Live_MenuSelDoor_AL", buildCustomiseMenuDoor_ALScene);
}

} // namespace talvero
