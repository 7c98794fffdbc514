#include "platform/ui/Builder.h"
#include "shell/ShellScenes.h"
#include "shell/onBoarding.h"

namespace talvero {

onBoarding& addOnBoarding(platform::SceneObject& canvas) {
    namespace ui = platform::ui;
    using platform::Align;
    using platform::Color;
    using ui::Place;
    auto& holder = ui::area(canvas, "onBoarding");
    auto& ob = holder.addComponent<onBoarding>();
    auto& pan = ui::panel(holder, "onBoardingPan", Color(0, 0, 0, 0.7f));
    ob.onBoardingPan = &pan;

    struct Button {
        const char* handler;
        void (onBoarding::*fn)();
        const char* caption;
    };
    auto page = [&](const char* name, const char* text, std::initializer_list<Button> buttons) {
        auto& p = ui::panel(pan, name, Color::white(), Place::centre(940, 760));
        ui::label(p, "instruction", text, Place::at(Align::Top, 0, -60, 860, 420), 46,
                  Align::Centre);
        float x = buttons.size() == 1 ? 0.f : -220.f;
        for (const auto& b : buttons) {
            auto fn = b.fn;
            auto& btn = ui::button(
                p, b.handler, [&ob, fn] { (ob.*fn)(); }, Place::at(Align::Bottom, x, 60, 400, 140),
                b.caption);
            btn.object().getComponent<platform::Image>()->color = Color::rgba8(0, 124, 194);
            x += 440;
        }
        return &p;
    };
    using O = onBoarding;
    ob.gyro = page(
        "gyro", "Move your phone to look around the room.",
        {{"onStartMain", &O::onStartMain, "Skip"}, {"onNextFromGyro", &O::onNextFromGyro, "Next"}});
    ob.calibrate = page("calibrate", "Hold the phone upright and still to set the view.",
                        {{"onBackFromCalibrate", &O::onBackFromCalibrate, "Back"},
                         {"onNextFromCalibrate", &O::onNextFromCalibrate, "Next"}});
    ob.view = page("view", "Drag with one finger to turn the view; pinch to zoom.",
                   {{"onNextFromView", &O::onNextFromView, "Next"}});
    ob.edit = page("edit", "Open the journey panel to change an earlier choice.",
                   {{"onNextFromEdit", &O::onNextFromEdit, "Next"}});
    ob.choice = page("choice", "Tap a choice to see it on the window or door.",
                     {{"onNextFromChoice", &O::onNextFromChoice, "Next"}});
    ob.slider = page("slider", "Slide the panel to see more choices.",
                     {{"onNextFromSlider", &O::onNextFromSlider, "Next"}});
    ob.progress = page("progress", "The ticks show how far you have come.",
                       {{"onNextFromProgress", &O::onNextFromProgress, "Start"}});
    return ob;
}

} // namespace talvero
