#include "platform/ui/Builder.h"
#include "shell/ShellScenes.h"
#include "shell/Splash.h"

namespace talvero {

void buildSplashScene(platform::Engine& engine) {
    namespace ui = platform::ui;
    using platform::Align;
    using platform::Color;
    addSurvivingObjects(engine);
    auto& splash = engine.createObject("Splash").addComponent<Splash>();
    splash.loadToColor = Color::white();

    auto& canvas = ui::canvas(engine);
    ui::panel(canvas, "background", Color::white());
    auto& logo = ui::label(canvas, "TalveroLogo", "TALVERO", ui::Place::centre(1000, 200, 0, 80),
                           140, Align::Centre);
    logo.bold = true;
    logo.color = Color::rgba8(0, 124, 194);
    auto& tag = ui::label(canvas, "tagline", "uPVC and Aluminium Windows and Doors",
                          ui::Place::centre(1000, 80, 0, -60), 44, Align::Centre);
    tag.color = Color::rgba8(90, 90, 90);
}

} // namespace talvero
