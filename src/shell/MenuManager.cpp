/*
 * Turns presses on the home menu into scene loads and into showing, fading or sliding its panels.
 * What was chosen is written to Constants or to the surviving Statics_NonDestructables before the
 * scene changes. Loads through backgroundLoad run behind the loader, while Home and the sign-in
 * step of customising switch at once with loadScene. Customising has an order: customiseSelected
 * sets the window or door flag that rangeSelected later reads.
 */
#include "shell/MenuManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/io/StoredPreferences.h"
#include "services/Constants.h"
#include "services/StoredUser.h"
#include "shell/CanvasGroupFader.h"
#include "shell/SceneLoads.h"
#include "shell/Statics_NonDestructables.h"

namespace talvero {

using BottomBar::colourTab;
using Constant::Constants;

namespace {
constexpr float kPopupFade = 0.5f;
constexpr double kSliderHide = 0.7;
constexpr double kAboutClose = 1.0;

void show(platform::SceneObject* o, bool on) {
    if (o)
        o->setActive(on);
}
} // namespace

// Signed in means that some user data is stored; its content is not looked at here.
bool MenuManager::signedIn() const {
    return !engine().preferences().getString(services::userDataKey).empty();
}

// The flags live on an object that outlasts the scene, so a choice from an earlier visit has to be
// cleared here. The about panel and the slider are built active and are hidden here, before the
// first frame.
void MenuManager::beforeFirstFrame() {
    show(loader, false);
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_isDoorSelected = false;
        s->_isWindowSelected = false;
    }
    fadePopup(0, false);
    if (_edgeSlideAnim)
        _edgeSlideAnim->object().setActive(false);
    show(_locateusSlider, false);
}

void MenuManager::everyFrame() {
    if (engine().input().getKeyDown("back"))
        engine().appServices().quit();
}

void MenuManager::backgroundLoad(const std::string& scene) {
    startRoutine(AsynchronousLoad(scene));
}

// The name is passed by value down to the coroutine, which keeps its own copy while it waits
// between frames; the caller's string may be gone by then.
platform::Routine MenuManager::AsynchronousLoad(std::string scene) {
    // A failed load leaves the loader as it is.
    return loadBehindLoader(engine(), std::move(scene), loader, LoaderOnFailure::Keep);
}

platform::Routine MenuManager::CanvasFadeInOut(platform::CanvasGroup* fadderObject, float time,
                                               bool isFadeInRequest) {
    return fadeCanvasGroup(platform::Handle<platform::CanvasGroup>(fadderObject), time,
                           isFadeInRequest);
}

void MenuManager::fadePopup(float time, bool in) {
    if (!_popUpSel) {
        platform::log::warning("home menu has no popup group");
        return;
    }
    startRoutine(CanvasFadeInOut(_popUpSel, time, in));
}

// The 0.7 s given here outlasts the 0.35 s of the slide-down state the scene sets up.
platform::Routine MenuManager::StopSlider() {
    return BottomBar::hideSliderAfter(_locateusSlider, kSliderHide, nullptr);
}

// The listing type is set before the load starts: 1 for windows here, 2 for doors below, the same
// values SidePanelMenu writes.
void MenuManager::onWindowClicked() {
    Constants::product_type = 1;
    backgroundLoad("WindowListing");
}

void MenuManager::onDoorClicked() {
    Constants::product_type = 2;
    backgroundLoad("DoorListing");
}

void MenuManager::onCustomiseClicked() {
    fadePopup(kPopupFade, true);
}

// First step of customising. The kind is put in prefs before the sign-in check, so it is set on
// both paths; the flags, the tint and the product-line choice follow for a signed-in user and are
// skipped otherwise.
void MenuManager::customiseSelected(bool window) {
    Constants::prefs = window ? "Window" : "Door";
    if (!signedIn()) {
        engine().loadScene("Login-SignUp4");
        return;
    }
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_isWindowSelected = window;
        s->_isDoorSelected = !window;
    }
    // The chosen one first, then the other back to white.
    platform::Image* chosen = window ? _windowType : _doorType;
    platform::Image* other = window ? _doorType : _windowType;
    if (chosen)
        chosen->color = _selectColor;
    if (other)
        other->color = platform::Color::white();
    if (_windowTypeAnim)
        _windowTypeAnim->setBool("fadeIn", true);
}

void MenuManager::onWindowCustomiseSelected() {
    customiseSelected(true);
}

void MenuManager::onDoorCustomiseSelected() {
    customiseSelected(false);
}

// Second step of customising: the flag picks the kind and the argument the material. With the door
// flag set and upvc false, for example, Live_MenuSelDoor_AL is loaded. With neither flag set
// nothing happens.
void MenuManager::rangeSelected(bool upvc) {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    if (s->_isWindowSelected)
        backgroundLoad(upvc ? "Live_MenuSel 1" : "Live_MenuSel_AL");
    else if (s->_isDoorSelected)
        backgroundLoad(upvc ? "Live_MenuSelDoor" : "Live_MenuSelDoor_AL");
}

void MenuManager::onUPVCCustomiseSelected() {
    rangeSelected(true);
}

void MenuManager::onAluminumCustomiseSelected() {
    rangeSelected(false);
}

void MenuManager::onCloseClicked() {
    if (_windowTypeAnim)
        _windowTypeAnim->setBool("fadeIn", false);
    fadePopup(kPopupFade, false);
}

// Swaps the popup for one of the two product-line panels; BackToCategorySelction undoes it. The
// range animator is not touched, so the choice made so far still stands on return.
void MenuManager::IsAluminiumSelection(bool status) {
    show(_aluminiumSelection, status);
    show(_upvcSelection, !status);
    fadePopup(kPopupFade, false);
}

void MenuManager::BackToCategorySelction() {
    show(_upvcSelection, false);
    show(_aluminiumSelection, false);
    fadePopup(kPopupFade, true);
}

void MenuManager::onHomeButtonClicked() {
    colourTab(_homeImage, _homeText, true);
    engine().loadScene("Menu 1");
}

void MenuManager::onLocateUsButtonClicked() {
    colourTab(_locateUsImage, _locateUstext, true);
    // A hide still pending from an earlier close is left to run.
    BottomBar::raiseSlider(*this, _locateusSlider, nullptr);
}

// Sets the four tabs back to idle, since opening the slider coloured one of them.
void MenuManager::onCloseLocateUsSliderClicked() {
    colourTab(_homeImage, _homeText, false);
    colourTab(_locateUsImage, _locateUstext, false);
    colourTab(_ContactImage, _contactText, false);
    colourTab(_AccountImage, _AccountText, false);
    BottomBar::lowerSlider(_locateusSlider);
    startRoutine(StopSlider());
}

void MenuManager::locate(int type) {
    Constants::location_type = type;
    backgroundLoad("LocateUs");
}

void MenuManager::onInternationalMarketClicked() {
    locate(1);
}
void MenuManager::onParnerShowroomsClicked() {
    locate(2);
}
void MenuManager::onOrvalenStudiosClicked() {
    locate(3);
}
void MenuManager::onTalveroOfficeLocations() {
    locate(4);
}

void MenuManager::onContactUsButtonClicked() {
    colourTab(_ContactImage, _contactText, true);
    backgroundLoad("ContactUs");
}

// The target is noted in prefs before the load, as customiseSelected does, whether or not the user
// still has to sign in.
void MenuManager::onAccountClicked() {
    Constants::prefs = "Profile";
    colourTab(_AccountImage, _AccountText, true);
    backgroundLoad(signedIn() ? "MyProfile" : "Login-SignUp4");
}

void MenuManager::onAboutClicked() {
    if (!_edgeSlideAnim)
        return;
    _edgeSlideAnim->object().setActive(true);
    _edgeSlideAnim->play("talveroEdgeSlideopen");
}

// The panel is switched off by Close after 1.0 s, well past the 0.4 s slide, so it does not vanish
// while still moving.
void MenuManager::onCloseFromAboutClicked() {
    if (_edgeSlideAnim)
        _edgeSlideAnim->play("talveroEdgeSlideclose");
    callLater(&MenuManager::Close, kAboutClose);
}

void MenuManager::Close() {
    if (_edgeSlideAnim)
        _edgeSlideAnim->object().setActive(false);
}

} // namespace talvero
