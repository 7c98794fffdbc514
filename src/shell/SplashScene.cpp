/*
 * Builds the splash screen: the objects that outlive scenes, the Splash controller that later
 * moves on, and a canvas with logo and tagline.
 */
#include "platform/ui/Builder.h"
#include "shell/ShellScenes.h"
#include "shell/Splash.h"
#include "shell/Theme.h"

namespace talvero {

void buildSplashScene(platform::Engine& engine) {
    namespace ui = platform::ui;
    addSurvivingObjects(engine);
    auto& splash = engine.createObject("Splash").addComponent<Splash>();
    // Matches the background panel below, so the fade starts from the colour already filling the
    // screen.
    splash.loadToColor = theme::surface;

    auto& canvas = ui::canvas(engine);
    ui::panel(canvas, "background", theme::surface);
    ui::style(ui::label(canvas, "TalveroLogo", "TALVERO", ui::Place::centre(1000, 200, 0, 80)),
              {140, theme::accent, true});
    ui::style(ui::label(canvas, "tagline", "uPVC and Aluminium Windows and Doors",
                        ui::Place::centre(1000, 80, 0, -60)),
              {theme::size::body, theme::muted, false});
}

} // namespace talvero
