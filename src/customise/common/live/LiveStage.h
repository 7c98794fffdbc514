#pragma once

#include "platform/core/Math.h"
#include "platform/ui/Bind.h"

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace talvero::live {

class LiveBackground;

// Where the main camera stands and looks at the model at the origin, and where the background's
// two planes fill its view; a wide door wants the camera further back than a window.
struct StageView {
    platform::Vec3 camera{0, 1.25f, -4.2f};
    platform::Vec3 lookAt{0, 1.1f, 0};
    platform::Vec3 planeCentre{0, 1.1f, 8};
    platform::Vec3 planeSize{8.3f, 14.8f, 1};
};

// The camera stands back far enough for the widest door, which stands at the origin.
inline const StageView kDoorView{.camera = {0, 1.4f, -7.2f},
                                 .lookAt = {0, 0.55f, 0},
                                 .planeCentre = {0, 1.1f, 9},
                                 .planeSize = {11.5f, 20.5f, 1}};

// What stands behind a live customiser's model: the camera looking at it, its light and the
// background's two planes filling the view, upright and facing the camera. Returns the root
// that the models go under.
platform::SceneObject& buildStage(platform::Engine& engine, LiveBackground& background,
                                  const StageView& view = {});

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
