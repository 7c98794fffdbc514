/*
 * Builds the four environment menu scenes from one template and registers them by name. The
 * template makes the menu component first, takes its texts and rows from that component's table,
 * and then lays out background, tiles, slider, bottom bar and loader. Later siblings are drawn
 * over earlier ones, so the order of these calls decides what covers what. Window and door menus
 * differ here only in the function that binds tiles to handlers, because their handler names
 * differ.
 */
#include "customise/menus/EnvironmentMenuScenes.h"

#include "customise/common/room/RoomTiles.h"
#include "customise/menus/CustomiseMenu.h"
#include "customise/menus/CustomiseMenuDoor.h"
#include "customise/menus/CustomiseMenuDoor_AL.h"
#include "customise/menus/CustomiseMenu_AL.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/Bind.h"
#include "shell/BottomBar.h"
#include "shell/IconButton.h"
#include "shell/Icons.h"
#include "shell/LoadingPanel.h"
#include "shell/Theme.h"

#include <optional>

namespace talvero {

namespace {

namespace ui = platform::ui;
using platform::Align;
using platform::AnimatorEffect;
using platform::ui::Place;

constexpr float kBarHeight = 200;
constexpr float kSliderHeight = 760;
// The slider hangs from the bottom edge, so a y of 200 rests it on top of the bar.
constexpr float kSliderShown = kBarHeight;
// One full height below the edge: at y -760 a slider 760 high has its top at 0, just out of sight.
constexpr float kSliderHidden = -kSliderHeight;
// Shorter than the menu's hide delay of 0.7, so the downward slide can end before the slider is
// turned off.
constexpr float kSliderMove = 0.4f;

// A room button shows the room as its scene draws it, its caption on a band at the foot.
void roomPicture(platform::Engine& engine, platform::Button& b, room::Room r) {
    // Without an image the button keeps its plain look and its caption where it was.
    auto* bg = b.object().getComponent<platform::Image>();
    if (!bg)
        return;
    bg->sprite = platform::Sprite{room::RoomTiles::tile(engine, r), 0, 0, 0, 0, room::roomName(r)};
    bg->color = platform::Color::white();
    platform::Image& band = ui::image(
        b.object(), "Caption band", platform::Color::rgba8(255, 255, 255, 215), Place::bottom(84));
    // The band lies over the button's lower part and must let presses through to it.
    band.catchesPointer = false;
    // Moved to the first place among the button's children, so the caption text is drawn over the
    // band instead of under it.
    band.object().setSiblingIndex(0);
    if (auto* text = b.object().findChild("Text"))
        if (auto* area = text->getComponent<platform::RectArea>())
            Place::bottom(84).applyTo(*area);
}

void ensureChoicesObject(platform::Engine& engine) {
    // Opened straight from the command line there is no earlier scene to bring the flags.
    if (Statics_NonDestructables::inst)
        return;
    engine.createObject("Statics_NonDestructables").addComponent<Statics_NonDestructables>();
}

void slider(platform::SceneObject& root, EnvironmentMenu& menu) {
    using E = EnvironmentMenu;
    // Starts at the hidden position and fills the menu's slider field, which the open and close
    // handlers use.
    auto& s = ui::field<&E::_locateusSlider>(
        menu, ui::panel(root, {}, theme::surface,
                        Place::at(Align::Bottom, 0, kSliderHidden, 1080, kSliderHeight)));
    ui::style(ui::label(s, "Title", "Locate us", Place::at(Align::Top, 0, -30, 900, 80)),
              theme::textStyle::heading);
    addIcon(ui::style(ui::button<&E::onCloseLocateUsSliderClicked>(
                          s, menu, Place::at(Align::TopRight, -20, -20, 120, 120)),
                      theme::button::plain),
            icons::close(), 56, theme::text);
    // Rows are 120 high and start 140 apart, leaving gaps of 20; the last one starts at -590 and
    // ends at -710, inside the slider's 760.
    auto row = [](float y) { return Place::at(Align::Top, 0, y, 900, 120); };
    ui::style(
        ui::button<&E::onInternationalMarketClicked>(s, menu, row(-170), "International Market"),
        theme::button::quiet);
    ui::style(ui::button<&E::onParnerShowroomsClicked>(s, menu, row(-310), "Partner's Showrooms"),
              theme::button::quiet);
    ui::style(ui::button<&E::onOrvalenStudiosClicked>(s, menu, row(-450), "Orvalen Studios"),
              theme::button::quiet);
    ui::style(ui::button<&E::onTalveroOfficeLocations>(s, menu, row(-590), "Talvero Offices"),
              theme::button::quiet);
    auto& animator = s.addComponent<platform::Animator>();
    // The two states mirror each other, so each slide begins where the other ended. A change to
    // the shown or hidden height must reach both, which the shared constants ensure.
    animator.addState("LocateUsDown")
        .add(AnimatorEffect::slideY("", kSliderShown, kSliderHidden, kSliderMove));
    animator.addState("LocateUsUp")
        .add(AnimatorEffect::slideY("", kSliderHidden, kSliderShown, kSliderMove));
    // Inactive until the locate button raises it.
    s.setActive(false);
}

// The room tile of one row, bound to the menu class's own handler.
template <auto Handler, class Menu>
void tile(platform::SceneObject& tiles, Menu& menu, const EnvironmentButton& row,
          std::optional<room::Room> picture = {}) {
    // The handler is a template argument, so a tile can only be bound to a method the menu class
    // really has. The caption comes from the row, but the scene loaded comes from the row the
    // handler picks, so both must name the same row.
    auto& b = ui::button<Handler>(tiles, menu, Place::sized(480, 380), row.caption);
    ui::style(b, theme::button::plain);
    if (picture)
        roomPicture(tiles.engine(), b, *picture);
}

// `tiles(grid, menu, rows)` adds the six tiles.
template <typename Menu, typename Tiles>
void buildMenu(platform::Engine& engine, const char* controllerName, Tiles tiles) {
    // Must come before the menu is made: enabling the menu writes its flags into this object, and
    // without it they would be dropped with a logged error.
    ensureChoicesObject(engine);
    auto& menu = engine.createObject(controllerName).addComponent<Menu>();
    const EnvironmentMenuTable& table = menu.table();

    platform::SceneObject& root = ui::canvas(engine);
    ui::panel(root, "Background", theme::pale);
    addIcon(ui::style(ui::button<&Menu::goBack2Main>(
                          root, menu, Place::at(Align::TopLeft, 30, -40, 200, 110), "Back"),
                      theme::button::plain),
            icons::back(), 40);
    ui::label(root, "Title", table.title, Place::at(Align::Top, 0, -180, 1000, 100),
              theme::size::title);
    ui::label(root, "Subtitle", table.subtitle, Place::at(Align::Top, 0, -280, 1000, 70),
              theme::size::body);

    // The space starts 60 above the bar and 400 below the top, clear of the subtitle, which ends
    // at 350.
    platform::SceneObject& grid =
        ui::area(root, "Environments", Place::fill(40, kBarHeight + 60, 40, 400));
    // Two columns of 480 with a gap of 40 take 1000, the 1080 width less 40 at each side. Six
    // tiles make three rows, 1220 high.
    ui::grid(grid, {480, 380}, {40, 40}, 2);
    // The grid places tiles in the order they are added, so the tile functions keep the order of
    // the rows in the table.
    tiles(grid, menu, table.buttons);

    // Before the bar, so the slider goes down behind it.
    slider(root, menu);
    BottomBar::addBar(root, menu, kBarHeight);

    // Covers the menu (and takes its presses) while a customiser loads.
    ui::field<&Menu::loader>(menu, loadingPanel(root, {}, "Loading..."));
}

// The window menus' six handlers (the aluminium ones are given the pressed button).
template <typename M>
void windowTiles(platform::SceneObject& grid, M& m, const EnvironmentButtons& b) {
    tile<&M::onBedRoomClicked>(grid, m, b.bedroom, room::Room::Bedroom);
    tile<&M::onBathRoomClicked>(grid, m, b.bathroom, room::Room::Bathroom);
    tile<&M::onKitchenClicked>(grid, m, b.kitchen, room::Room::Kitchen);
    tile<&M::onDrawingClicked>(grid, m, b.drawingRoom, room::Room::DrawingRoom);
    tile<&M::onBalconyClicked>(grid, m, b.balcony, room::Room::Balcony);
    // Live view has no room to show, so it passes no picture and keeps the plain button.
    tile<&M::onLiveViewClicked>(grid, m, b.liveView);
}

// Same order and pictures as the window menus; only the four room handlers have other names.
template <typename M>
void doorTiles(platform::SceneObject& grid, M& m, const EnvironmentButtons& b) {
    tile<&M::onBedRoomDoorClicked>(grid, m, b.bedroom, room::Room::Bedroom);
    tile<&M::onBathRoomDoorClicked>(grid, m, b.bathroom, room::Room::Bathroom);
    tile<&M::onKitchenDoorClicked>(grid, m, b.kitchen, room::Room::Kitchen);
    tile<&M::onDrawingRoomDoorClicked>(grid, m, b.drawingRoom, room::Room::DrawingRoom);
    tile<&M::onBalconyClicked>(grid, m, b.balcony, room::Room::Balcony);
    tile<&M::onLiveViewClicked>(grid, m, b.liveView);
}

} // namespace

void buildCustomiseMenuScene(platform::Engine& engine) {
    buildMenu<CustomiseMenu>(engine, "CustomiseMenu", windowTiles<CustomiseMenu>);
}

void buildCustomiseMenuDoorScene(platform::Engine& engine) {
    buildMenu<CustomiseMenuDoor>(engine, "CustomiseMenuDoor", doorTiles<CustomiseMenuDoor>);
}

void buildCustomiseMenu_ALScene(platform::Engine& engine) {
    buildMenu<CustomiseMenu_AL>(engine, "CustomiseMenu_AL", windowTiles<CustomiseMenu_AL>);
}

void buildCustomiseMenuDoor_ALScene(platform::Engine& engine) {
    buildMenu<CustomiseMenuDoor_AL>(engine, "CustomiseMenuDoor_AL",
                                    doorTiles<CustomiseMenuDoor_AL>);
}

// Scenes are loaded by these exact strings, so a changed name must also change wherever it is
// loaded.
void registerEnvironmentMenuScenes(platform::SceneRegistry& registry) {
    registry.add("Live_MenuSel 1", buildCustomiseMenuScene);
    registry.add("Live_MenuSelDoor", buildCustomiseMenuDoorScene);
    registry.add("Live_MenuSel_AL", buildCustomiseMenu_ALScene);
    registry.add("Live_MenuSelDoor_AL", buildCustomiseMenuDoor_ALScene);
}

} // namespace talvero
