#pragma once

#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "shell/Statics_NonDestructables.h"

#include <memory>
#include <string>

namespace platform {
class Button;
class Image;
class TextLabel;
} // namespace platform

namespace talvero {

// One environment button of a menu: the room flag it sets and the customiser scene it loads.
// The button is named after the menu class's handler that uses this row.
struct EnvironmentButton {
    const char* caption;
    Flag roomFlag;
    const char* scene;
    bool disablesPressedButton = false; // the aluminium window menu turns a pressed room button off
};

// The six buttons, in the order they are shown.
struct EnvironmentButtons {
    EnvironmentButton bedroom, bathroom, kitchen, drawingRoom, balcony, liveView;
};

// The door menus' rooms: the four rooms open the room door customiser; balcony and live view
// open the scenes given.
EnvironmentButtons doorRooms(const char* balconyScene, const char* liveViewScene);

// What tells one environment menu from the others.
struct EnvironmentMenuTable {
    const char* title;
    const char* subtitle;
    bool isUPVCCategory;
    bool isWindowSelected;
    bool isDoorSelected;
    Flag productFlag;      // cleared by home and goBack2Main
    const char* returnKey; // "fromwindow" or "fromdoor"
    bool* classStatic;     // customiseMenu or customiseMenuDoor of the class
    EnvironmentButtons buttons;
};

// The shared behaviour of the four environment menus; each menu class gives its table and
// its own environment handlers.
class EnvironmentMenu : public platform::Behaviour {
public:
    static constexpr float kSliderHideDelay = 0.7f;

    explicit EnvironmentMenu(const EnvironmentMenuTable& table) : table_(table) {}
    const EnvironmentMenuTable& table() const { return table_; }

    platform::Image* _homeImage = nullptr;
    platform::TextLabel* _homeText = nullptr;
    platform::Image* _locateUsImage = nullptr;
    platform::TextLabel* _locateUstext = nullptr;
    platform::Image* _ContactImage = nullptr;
    platform::TextLabel* _contactText = nullptr;
    platform::Image* _AccountImage = nullptr;
    platform::TextLabel* _AccountText = nullptr;
    platform::SceneObject* _locateusSlider = nullptr;
    platform::SceneObject* loader = nullptr;

    void onEnabled() override;
    void beforeFirstFrame() override;
    void everyFrame() override;

    // One environment button of the table; `pressed` is the tapped button.
    void onEnvironmentClicked(const EnvironmentButton& b, platform::Button* pressed = nullptr);

    void onHomeButtonClicked();
    void onLocateUsButtonClicked();
    void onCloseLocateUsSliderClicked();
    void onInternationalMarketClicked() { openLocator(1); }
    void onParnerShowroomsClicked() { openLocator(2); }
    void onOrvalenStudiosClicked() { openLocator(3); }
    void onTalveroOfficeLocations() { openLocator(4); }
    void onContactUsButtonClicked();
    void onAccountClicked();
    void goBack2Main();

    platform::Routine AsynchronousLoad(std::string sceneName);
    platform::Routine StopSlider();

private:
    enum class Tab { Home, LocateUs, Contact, Account, None };
    void highlight(Tab tab);
    void openLocator(int locationType);
    void storeReturnKey();
    void showLoader(bool on);

    const EnvironmentMenuTable& table_;
    platform::RoutineRef stopSlider_;
};

} // namespace talvero
