/*
 * Declares the component behind the home menu: the widgets it drives, the handlers its buttons are
 * bound to and the routines it starts. buildMenuManagerScene fills the pointers while it creates
 * the objects, and the handlers then work through them. The pointers own nothing, as the scene
 * holds the objects.
 */
#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/BottomBar.h"

#include <string>

namespace talvero {

// The home menu: catalogues, the customise popup, the bottom tabs, the locate-us slider and
// the about panel.
class MenuManager : public platform::Behaviour {
public:
    // The bottom bar's colours under this class's own name, taken from BottomBar so that the two
    // cannot drift apart.
    static constexpr platform::Color kChosenTab = BottomBar::kChosenTab;
    static constexpr platform::Color kIdleIcon = BottomBar::kIdleIcon;
    static constexpr platform::Color kIdleText = BottomBar::kIdleText;

    // May be null: loads then run without a visible loader.
    platform::SceneObject* loader = nullptr;
    platform::CanvasGroup* _popUpSel = nullptr;
    platform::Image* _windowType = nullptr;
    platform::Image* _doorType = nullptr;
    // Tint of the chosen picture; the scene builder replaces this default with the theme's accent.
    platform::Color _selectColor = platform::Color::rgba8(0, 124, 194, 255);
    // Fades the product-line choice through its bool "fadeIn"; the scene's transitions use the
    // same name.
    platform::Animator* _windowTypeAnim = nullptr;
    platform::SceneObject* _upvcSelection = nullptr;
    platform::SceneObject* _aluminiumSelection = nullptr;
    platform::Image* _homeImage = nullptr;
    platform::TextLabel* _homeText = nullptr;
    platform::Image* _locateUsImage = nullptr;
    platform::TextLabel* _locateUstext = nullptr;
    platform::Image* _ContactImage = nullptr;
    platform::TextLabel* _contactText = nullptr;
    platform::Image* _AccountImage = nullptr;
    platform::TextLabel* _AccountText = nullptr;
    platform::SceneObject* _locateusSlider = nullptr;
    // Also gives access to the about panel itself, which is switched on and off through this
    // animator's object.
    platform::Animator* _edgeSlideAnim = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onWindowClicked();
    void onDoorClicked();
    void onCustomiseClicked();
    void onWindowCustomiseSelected();
    void onDoorCustomiseSelected();
    void onUPVCCustomiseSelected();
    void onAluminumCustomiseSelected();
    void onCloseClicked();
    void IsAluminiumSelection(bool status);
    void BackToCategorySelction();
    void onHomeButtonClicked();
    void onLocateUsButtonClicked();
    void onCloseLocateUsSliderClicked();
    void onInternationalMarketClicked();
    void onParnerShowroomsClicked();
    void onOrvalenStudiosClicked();
    void onTalveroOfficeLocations();
    void onContactUsButtonClicked();
    void onAccountClicked();
    void onAboutClicked();
    void onCloseFromAboutClicked();
    // Ends the closing of the about panel; onCloseFromAboutClicked schedules it for after the
    // slide.
    void Close();

    platform::Routine AsynchronousLoad(std::string scene);
    platform::Routine CanvasFadeInOut(platform::CanvasGroup* fadderObject, float time,
                                      bool isFadeInRequest);
    platform::Routine StopSlider();

private:
    bool signedIn() const;
    void backgroundLoad(const std::string& scene);
    void customiseSelected(bool window);
    void rangeSelected(bool upvc);
    void fadePopup(float time, bool in);
    void locate(int type);
};

} // namespace talvero
