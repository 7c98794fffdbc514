#pragma once

#include "platform/ui/Bind.h"

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace talvero::live {

class LiveBackground;

// What stands behind a live customiser's model: the camera looking at it, its light and the
// background's two planes filling the view, upright and facing the camera. Returns the root
// that the models go under.
platform::SceneObject& buildStage(platform::Engine& engine, LiveBackground& background);

// The photo and camera buttons over the picture, bound to the customiser's handlers.
template <class M> void backgroundButtons(platform::SceneObject& root, M& m) {
    namespace ui = platform::ui;
    using ui::Place;
    platform::SceneObject& row = ui::area(root, "BackgroundButtons",
                                          Place::at(platform::Align::TopLeft, 20, -320, 520, 100));
    ui::horizontal(row, 16);
    ui::button<&M::OnPressShowPicker>(row, m, Place::sized(250, 96), "Photo");
    ui::button<&M::LiveViewRender>(row, m, Place::sized(250, 96), "Camera");
}

} // namespace talvero::live
