/*
 * Runs what the environment menus have in common, driven by the table each menu class hands in.
 * Enabling a menu writes its category and product into the choices object that outlives scenes;
 * pressing a room adds the room flag there and starts the customiser's load behind the loader. The
 * other ways out store a return key or clear the product flag before they change scene.
 */
#include "customise/menus/EnvironmentMenu.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/StoredPreferences.h"
#include "platform/ui/Button.h"
#include "services/Constants.h"
#include "shell/BottomBar.h"
#include "shell/SceneLoads.h"

namespace talvero {

namespace {

// Null when the choices object does not exist; callers then skip their flag writes but still
// change scene.
Statics_NonDestructables* flags() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        platform::log::error("environment menu: no scene-surviving choices object");
    return s;
}

} // namespace

// The four rooms set door flags of their own, while balcony and live view set the same flags as
// the window menus. The rows keep the pointers they are given, so both names must outlive the
// table, as string literals do.
EnvironmentButtons doorRooms(const char* balconyScene, const char* liveViewScene) {
    using S = Statics_NonDestructables;
    constexpr const char* kRooms = "New_AllComplete Customise DoorsEnv";
    return {
        .bedroom = {.caption = "Bedroom", .roomFlag = &S::_BedroomSelectedDoor, .scene = kRooms},
        .bathroom = {.caption = "Bathroom", .roomFlag = &S::_BathroomSelectedDoor, .scene = kRooms},
        .kitchen = {.caption = "Kitchen", .roomFlag = &S::_KitchenSelectedDoor, .scene = kRooms},
        .drawingRoom = {.caption = "Drawing Room",
                        .roomFlag = &S::_DrawingRoomSelectedDoor,
                        .scene = kRooms},
        .balcony = {.caption = "Balcony", .roomFlag = &S::_BalconySelected, .scene = balconyScene},
        .liveView = {.caption = "Live View",
                     .roomFlag = &S::_LiveviewSelected,
                     .scene = liveViewScene},
    };
}

// Writes both product flags, not just the true one: a door menu opened after a window menu stores
// window false and door true.
void EnvironmentMenu::onEnabled() {
    if (auto* s = flags()) {
        s->_isUPVCCategory = table_.isUPVCCategory;
        s->_isWindowSelected = table_.isWindowSelected;
        s->_isDoorSelected = table_.isDoorSelected;
    }
}

void EnvironmentMenu::beforeFirstFrame() {
    *table_.classStatic = false;
    showLoader(false);
}

void EnvironmentMenu::everyFrame() {
    if (engine().input().getKeyDown("back"))
        engine().loadScene("Menu 1");
}

void EnvironmentMenu::onEnvironmentClicked(const EnvironmentButton& b, platform::Button* pressed) {
    if (b.disablesPressedButton && pressed)
        pressed->setInteractable(false);
    // Set before the load starts, so the choice is already stored when the customiser scene comes
    // up.
    if (auto* s = flags())
        s->*b.roomFlag = true;
    startRoutine(AsynchronousLoad(b.scene));
}

platform::Routine EnvironmentMenu::AsynchronousLoad(std::string sceneName) {
    // The loader would otherwise cover the menu for good.
    return loadBehindLoader(engine(), std::move(sceneName), loader, LoaderOnFailure::Hide);
}

// At most one comparison is true, and Tab::None matches no tab, so it turns all four off.
void EnvironmentMenu::highlight(Tab tab) {
    BottomBar::colourTab(_homeImage, _homeText, tab == Tab::Home);
    BottomBar::colourTab(_locateUsImage, _locateUstext, tab == Tab::LocateUs);
    BottomBar::colourTab(_ContactImage, _contactText, tab == Tab::Contact);
    BottomBar::colourTab(_AccountImage, _AccountText, tab == Tab::Account);
}

void EnvironmentMenu::onHomeButtonClicked() {
    highlight(Tab::Home);
    if (auto* s = flags())
        s->*table_.productFlag = false;
    engine().loadScene("Menu 1");
}

void EnvironmentMenu::goBack2Main() {
    if (auto* s = flags())
        s->*table_.productFlag = false;
    engine().loadScene("Menu 1");
}

void EnvironmentMenu::onLocateUsButtonClicked() {
    highlight(Tab::LocateUs);
    BottomBar::raiseSlider(*this, _locateusSlider, &stopSlider_);
}

void EnvironmentMenu::onCloseLocateUsSliderClicked() {
    highlight(Tab::None);
    BottomBar::lowerSlider(_locateusSlider);
    // The handle is kept so that the next raise is given this pending hide.
    stopSlider_ = startRoutine(StopSlider());
}

platform::Routine EnvironmentMenu::StopSlider() {
    return BottomBar::hideSliderAfter(_locateusSlider, kSliderHideDelay, &stopSlider_);
}

void EnvironmentMenu::storeReturnKey() {
    engine().preferences().setString(table_.returnKey, "true");
}

// Runs for the four locator buttons with types 1 to 4; type and return key are stored before the
// scene changes.
void EnvironmentMenu::openLocator(int locationType) {
    Constant::Constants::location_type = locationType;
    storeReturnKey();
    engine().loadScene("LocateUs");
}

void EnvironmentMenu::onContactUsButtonClicked() {
    highlight(Tab::Contact);
    *table_.classStatic = true;
    storeReturnKey();
    engine().loadScene("ContactUs");
}

void EnvironmentMenu::onAccountClicked() {
    highlight(Tab::Account);
    *table_.classStatic = true;
    storeReturnKey();
    engine().loadScene("MyProfile");
}

void EnvironmentMenu::showLoader(bool on) {
    if (loader)
        loader->setActive(on);
}

} // namespace talvero
