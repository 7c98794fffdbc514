/*
 * Takes the app from its command line to an exit code. Options and settings are checked before
 * anything is created, then the engine gets its clock and services, and only then is a scene
 * loaded, so components can find the services from their first frame. The run itself is a script,
 * a desktop window or a limited number of frames, and a window that cannot open falls back to the
 * last. Bad options or settings give 2, an unreadable script 1.
 */
#include "app/AppMain.h"

#include "app/DesktopWindow.h"
#include "app/Options.h"
#include "app/Scenes.h"
#include "app/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/device/DesktopCameras.h"
#include "platform/device/DesktopDevices.h"
#include "platform/device/SocialSignIn.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/io/Settings.h"
#include "platform/io/StoredPreferences.h"
#include "services/ServiceSettings.h"
#include "services/ServiceSetup.h"

#include <cstdlib>
#include <iostream>

namespace talvero::app {

int runApp(int argc, char** argv, const SceneAdder& addScenes) {
    std::string error;
    // Skips the program name, so argc must be at least 1.
    auto options = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "talvero: " << error << "\n" << usage();
        return 2;
    }
    if (options->help) {
        std::cout << usage();
        return 0;
    }
    const char* display = std::getenv("DISPLAY");
    // A script forces headless mode even where a display exists. A DISPLAY that is set but empty
    // counts as no display.
    bool headless = options->headless || !options->script.empty() || !display || !*display;

    // An empty option becomes nullopt, which leaves the choice of path to resolveSettingsPath.
    auto settingsPath = platform::io::resolveSettingsPath(
        options->settings.empty() ? std::nullopt
                                  : std::optional<std::string_view>(options->settings));
    auto settings = platform::io::loadSettings(settingsPath);
    if (!settings.settings) {
        std::cerr << "talvero: " << settings.error << "\n";
        return 2;
    }
    talvero::services::ServiceSettings::set(*settings.settings);

    std::string dataDir = resolveDataDir(*options);
    platform::files::makeDirectories(dataDir);
    platform::files::makeDirectories(platform::files::join(dataDir, "gallery"));

    platform::EngineConfig cfg;
    // Both branches are converted to the base pointer because unique_ptrs to two different clock
    // classes have no common type for the conditional.
    cfg.clock = headless
                    ? std::unique_ptr<platform::Clock>(std::make_unique<platform::SimClock>())
                    : std::unique_ptr<platform::Clock>(std::make_unique<platform::RealClock>());
    cfg.preferences = std::make_shared<platform::FilePreferences>(
        platform::files::join(dataDir, "preferences.json"));
    // A second reference is kept because cfg is moved into the engine, while the window and the
    // frame loop below still need this object.
    auto app = std::make_shared<platform::DesktopAppServices>(dataDir);
    cfg.appServices = app;
    cfg.screenWidth = options->width;
    cfg.screenHeight = options->height;
    platform::Engine engine(std::move(cfg));
    talvero::services::installWebServices(engine);
    platform::setDataFolder(engine, dataDir);
    engine.services().set<platform::SocialSignIn>(
        std::make_shared<platform::DesktopSocialSignIn>());
    platform::installDesktopDevices(engine, dataDir);
    // Needs the finished engine as an argument, so it cannot go into cfg like the app services.
    engine.services().set<platform::CameraDevices>(
        std::make_shared<platform::DesktopCameras>(engine, settings.settings->camera_source));
    registerAllScenes(engine.sceneRegistry());
    // Calling an empty std::function would throw, and the default argument is empty.
    if (addScenes)
        addScenes(engine.sceneRegistry());

    std::string script;
    if (!options->script.empty()) {
        auto text = platform::files::readAll(options->script, 4u << 20);
        if (!text) {
            std::cerr << "cannot read script " << options->script << "\n";
            return 1;
        }
        script = std::move(*text);
    }
    std::string first = options->scene.empty() ? "Splash" : options->scene;
    // A script that begins with `load` picks its own first scene.
    if (options->scene.empty() && scriptStartsWithLoad(script))
        first.clear();
    // An unknown scene is logged but does not end the run; the engine goes on without one.
    if (!first.empty()) {
        if (engine.sceneRegistry().contains(first))
            engine.loadSceneNow(first);
        else
            platform::log::error("scene \"{}\" is not in the build", first);
    }

    // Tests the option and not the text, so an empty script file still goes to the runner.
    if (!options->script.empty())
        return runScriptText(engine, script, std::cout, std::cerr);
    // If the window fails, control falls through to the loop below. The engine then keeps the real
    // clock, since that was chosen before the window was tried.
    if (!headless) {
        std::string windowError;
        if (runDesktopWindow(engine, *app, windowError))
            return 0;
        platform::log::error("no window ({}); running headless", windowError);
    }
    // Without a script the headless run steps a few seconds and stops.
    for (int i = 0; i < 300 && !app->quitRequested(); ++i)
        engine.step();
    return 0;
}

} // namespace talvero::app
