#include "app/AppMain.h"
#include "desktop/DesktopTestScene.h"

// The app with one more scene, "DesktopTest", for the desktop window test only.
int main(int argc, char** argv) {
    return talvero::app::runApp(argc, argv, [](platform::SceneRegistry& registry) {
        talvero::app::registerDesktopTestScene(registry);
    });
}
