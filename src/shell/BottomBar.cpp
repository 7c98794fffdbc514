/*
 * Recolours tabs and moves the slider through its cycle: raise, lower, then hide after a delay.
 * The owner keeps the waiting hide in a RoutineRef, which raiseSlider cancels and hideSliderAfter
 * clears.
 */
#include "shell/BottomBar.h"

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace talvero::BottomBar {

void colourTab(platform::Image* icon, platform::TextLabel* text, bool chosen) {
    if (icon)
        icon->color = chosen ? kChosenTab : kIdleIcon;
    if (text)
        text->color = chosen ? kChosenTab : kIdleText;
}

void raiseSlider(platform::Behaviour& owner, platform::SceneObject* slider,
                 platform::RoutineRef* pendingHide) {
    if (!slider)
        return;
    // The first test is for a given pointer, the second for a routine held in it.
    if (pendingHide && *pendingHide) {
        owner.stopRoutine(*pendingHide);
        pendingHide->reset();
    }
    // Activated before playing, since the clip could not be seen on a hidden slider.
    slider->setActive(true);
    if (auto* a = slider->getComponent<platform::Animator>())
        a->play("LocateUsUp");
}

// Leaves the slider active, so the clip can be seen until hideSliderAfter runs out.
void lowerSlider(platform::SceneObject* slider) {
    if (slider)
        if (auto* a = slider->getComponent<platform::Animator>())
            a->play("LocateUsDown");
}

platform::Routine hideSliderAfter(platform::SceneObject* slider, double delay,
                                  platform::RoutineRef* pendingHide) {
    co_await platform::seconds(delay);
    if (slider)
        slider->setActive(false);
    // Cleared so that a later raiseSlider finds no finished routine to stop.
    if (pendingHide)
        pendingHide->reset();
}

} // namespace talvero::BottomBar
