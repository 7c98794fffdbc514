/*
 * Runs a menu that picks a room scene and has tabs for home, locator, contact and account. table_
 * supplies the category, the buttons with their scenes, the product flag and the return key.
 * Choices that must outlive the scene go to the Statics_NonDestructables object, and the handlers
 * carry on without it. Rooms load in a routine behind a loader, other scenes by a direct
 * loadScene.
 */
#include "customise/common/EnvironmentMenu.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/StoredPreferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "services/Constants.h"

namespace talvero {

namespace {

constexpr platform::Color kHighlighted = platform::Color::rgba8(0, 124, 194, 255);
constexpr platform::Color kOtherImage = platform::Color::rgba8(255, 255, 255, 255);
constexpr platform::Color kOtherText = platform::Color::rgba8(124, 124, 124, 255);

// Returns null after logging, so a caller must test the result.
Statics_NonDestructables* flags() {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        platform::log::error("environment menu: no scene-surviving choices object");
    return s;
}

void tint(platform::Image* image, platform::TextLabel* text, bool on) {
    if (image)
        image->color = on ? kHighlighted : kOtherImage;
    if (text)
        text->color = on ? kHighlighted : kOtherText;
}

} // namespace

// Runs on each enabling, so the category follows this menu even if other code wrote the flags
// since.
void EnvironmentMenu::onEnabled() {
    if (auto* s = flags()) {
        s->_isUPVCCategory = table_.isUPVCCategory;
        s->_isWindowSelected = table_.isWindowSelected;
        s->_isDoorSelected = table_.isDoorSelected;
    }
}

// Clears the flag that the contact and account handlers set before they leave.
void EnvironmentMenu::beforeFirstFrame() {
    *table_.classStatic = false;
    showLoader(false);
}

void EnvironmentMenu::everyFrame() {
    if (engine().input().getKeyDown("back"))
        engine().loadScene("Menu 1");
}

// An index beyond the table is ignored. The room flag is set before the load starts, so the new
// scene finds it in place.
void EnvironmentMenu::onEnvironmentClicked(size_t index, platform::Button* pressed) {
    if (index >= table_.buttons.size())
        return;
    const EnvironmentButton& b = table_.buttons[index];
    if (b.disablesPressedButton && pressed)
        pressed->setInteractable(false);
    if (auto* s = flags())
        s->*b.roomFlag = true;
    startRoutine(AsynchronousLoad(b.scene));
}

// sceneName is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first suspension.
platform::Routine EnvironmentMenu::AsynchronousLoad(std::string sceneName) {
    std::shared_ptr<platform::SceneLoading> loading = engine().loadSceneInBackground(sceneName);
    for (;;) {
        if (loading->isDone())
            co_return;
        if (loading->failed()) {
            // The loader would otherwise cover the menu for good.
            showLoader(false);
            co_return;
        }
        showLoader(true);
        // Exactly the held value: the load has finished its work and waits for us.
        if (loading->progress() == platform::SceneLoading::kHeldProgress)
            loading->allowActivation = true;
        // Gives the frame back; without it the loop would spin inside a single frame.
        co_await platform::nextFrame();
    }
}

// Each tab is compared with the wanted one, so lighting one dims the other three, and Tab::None
// dims all four.
void EnvironmentMenu::highlight(Tab tab) {
    tint(_homeImage, _homeText, tab == Tab::Home);
    tint(_locateUsImage, _locateUstext, tab == Tab::LocateUs);
    tint(_ContactImage, _contactText, tab == Tab::Contact);
    tint(_AccountImage, _AccountText, tab == Tab::Account);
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
    if (!_locateusSlider)
        return;
    // A hide still pending from an earlier close would take the slider away again.
    if (stopSlider_) {
        stopRoutine(stopSlider_);
        // Both steps are needed: the stop ends the routine, the reset tells the next opening that
        // no hide is pending.
        stopSlider_.reset();
    }
    // StopSlider leaves the slider inactive, so it is switched on before it is animated.
    _locateusSlider->setActive(true);
    if (auto* a = _locateusSlider->getComponent<platform::Animator>())
        a->play("LocateUsUp");
}

void EnvironmentMenu::onCloseLocateUsSliderClicked() {
    highlight(Tab::None);
    if (_locateusSlider)
        if (auto* a = _locateusSlider->getComponent<platform::Animator>())
            a->play("LocateUsDown");
    // The hide waits kSliderHideDelay seconds, which leaves the closing animation time to show.
    stopSlider_ = startRoutine(StopSlider());
}

platform::Routine EnvironmentMenu::StopSlider() {
    co_await platform::seconds(kSliderHideDelay);
    if (_locateusSlider)
        _locateusSlider->setActive(false);
    // Cleared at the end, so a later opening does not try to stop a finished routine.
    stopSlider_.reset();
}

void EnvironmentMenu::storeReturnKey() {
    engine().preferences().setString(table_.returnKey, "true");
}

// The type and the return key are written before the scene changes.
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
