/*
 * Builds the onboarding overlay and wires it to its controller. A local helper makes each page
 * with its text and buttons, and ui::field ties the result to the matching onBoarding member.
 */
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"
#include "shell/onBoarding.h"

namespace talvero {

onBoarding& addOnBoarding(platform::SceneObject& canvas) {
    namespace ui = platform::ui;
    using platform::Align;
    using ui::Place;
    using O = onBoarding;
    auto& holder = ui::area(canvas, "onBoarding");
    auto& ob = holder.addComponent<O>();
    // The component sits on the holder, one level above this panel, so hiding the panel to close
    // the overlay leaves the controller's own object active.
    auto& pan = ui::field<&O::onBoardingPan>(ob, ui::panel(holder, {}, theme::dim));

    // All pages take the same centred place and would cover one another, so the controller has to
    // show one at a time. The explicit auto& hands back the panel itself, not a copy.
    auto page = [&](const char* text, std::initializer_list<ui::Action<O>> buttons) -> auto& {
        auto& p = ui::panel(pan, {}, theme::surface, Place::centre(940, 760));
        ui::label(p, "instruction", text, Place::at(Align::Top, 0, -60, 860, 420),
                  theme::size::body, Align::Centre);
        // One button sits in the middle; two go to -220 and 220, which at 400 wide leaves a gap of
        // 40. The spacing is made for at most two.
        float x = buttons.size() == 1 ? 0.f : -220.f;
        for (const auto& b : buttons) {
            ui::style(ui::button(p, ob, b, Place::at(Align::Bottom, x, 60, 400, 140)),
                      theme::button::primary);
            x += 440;
        }
        return p;
    };
    ui::field<&O::gyro>(
        ob, page("Move your phone to look around the room.",
                 {ui::action<&O::onStartMain>("Skip"), ui::action<&O::onNextFromGyro>("Next")}));
    ui::field<&O::calibrate>(ob, page("Hold the phone upright and still to set the view.",
                                      {ui::action<&O::onBackFromCalibrate>("Back"),
                                       ui::action<&O::onNextFromCalibrate>("Next")}));
    ui::field<&O::view>(ob, page("Drag with one finger to turn the view; pinch to zoom.",
                                 {ui::action<&O::onNextFromView>("Next")}));
    ui::field<&O::edit>(ob, page("Open the journey panel to change an earlier choice.",
                                 {ui::action<&O::onNextFromEdit>("Next")}));
    ui::field<&O::choice>(ob, page("Tap a choice to see it on the window or door.",
                                   {ui::action<&O::onNextFromChoice>("Next")}));
    ui::field<&O::slider>(ob, page("Slide the panel to see more choices.",
                                   {ui::action<&O::onNextFromSlider>("Next")}));
    ui::field<&O::progress>(ob, page("The ticks show how far you have come.",
                                     {ui::action<&O::onNextFromProgress>("Start")}));
    return ob;
}

} // namespace talvero
