/*
 * Sets up the scene piece by piece in build, and lets a controller on the canvas run the capture.
 * A press of the button reaches the controller, which swaps the button for the label at once and
 * leaves reading the screen to a routine spread over later frames. The controller keeps plain
 * pointers to both objects, which build fills in last, once the widgets exist.
 */
#include "desktop/DesktopTestScene.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Png.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/ui/Builder.h"
#include "platform/ui/InputField.h"

namespace talvero::app {

namespace {

using namespace platform;

class DesktopTestController : public Behaviour {
public:
    SceneObject* button = nullptr;
    SceneObject* done = nullptr;

    void capture() {
        if (button)
            button->setActive(false);
        if (done)
            done->setActive(true);
        startRoutine(captureLater());
    }

private:
    Routine captureLater() {
        // The swap has to be drawn before the screen is read, otherwise the picture could still
        // hold the button.
        for (int i = 0; i < 10; ++i)
            co_await nextFrame();
        co_await endOfFrame();
        const auto png =
            render::encodePng(screenCapture(engine()).readScreen(), {.dropAlpha = true});
        const std::string folder = galleryFolder(engine());
        // Without a folder or an encoded picture the routine ends here, with no file and no log
        // line.
        if (folder.empty() || png.empty())
            co_return;
        const std::string path = files::join(folder, "desktop-capture.png");
        // The view only points into png, which lives until the write has returned.
        if (files::writeAll(
                path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
            log::debug("desktop test capture written to {}", path);
    }
};

void build(Engine& e) {
    auto& cam = e.createObject("Main Camera");
    cam.setTag(Camera::kMainTag);
    cam.transform().setLocalPosition({0, 0.5f, -4});
    cam.transform().lookAt({0, 0, 0});
    cam.addComponent<Camera>().clearColour = Color::rgba8(60, 90, 130);
    auto& light = e.createObject("Light");
    light.transform().setLocalEulerAngles({40, 30, 0});
    light.addComponent<Light>(Color::white(), 0.8f);
    auto& box = e.createObject("Box");
    box.transform().setLocalEulerAngles({0, 30, 0});
    box.addComponent<Renderer>(MeshKind::Box, Material::make("box", Color::rgba8(200, 120, 60)));

    auto& canvas = ui::canvas(e);
    auto& c = canvas.addComponent<DesktopTestController>();
    ui::label(canvas, "Title", "Desktop test", ui::Place::top(200), 80);
    // The lambda outlives this function. As c is itself a reference, the capture refers to the
    // component, not to a local.
    auto& b = ui::button(
        canvas, "Capture", [&c] { c.capture(); }, ui::Place::at(Align::Bottom, 0, 200, 600, 200),
        "Capture");
    // It has the button's exact place, so it appears where the button was; it stays hidden until a
    // capture.
    auto& doneLabel = ui::label(canvas, "Captured", "Captured",
                                ui::Place::at(Align::Bottom, 0, 200, 600, 200), 70);
    doneLabel.object().setActive(false);
    // What the keyboard typed into a field, written out when the edit ends (Return).
    auto& field = ui::input(canvas, "typing", "Type here", InputField::ContentType::EmailAddress,
                            ui::Place::at(Align::Top, 0, -500, 900, 120));
    field.onEndEdit.add([&e](const std::string& text) {
        const std::string path = files::join(dataFolder(e), "typed.txt");
        if (files::writeAll(path, text))
            log::debug("typed text written to {}", path);
    });
    c.button = &b.object();
    c.done = &doneLabel.object();
}

} // namespace

void registerDesktopTestScene(platform::SceneRegistry& registry) {
    registry.add("DesktopTest", build);
}

} // namespace talvero::app
