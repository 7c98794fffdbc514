#pragma once

namespace platform {
class SceneObject;
}

namespace talvero {

class CustomizeSelectTexture_AL;

// The finish step of the aluminium scenes: its panel ("texturePanel") with the five swatches of
// a `CustomizeSelectTexture_AL`, in the order of the panel's materials.
struct AluminiumFinishStep {
    CustomizeSelectTexture_AL& finishes;
    platform::SceneObject* whitePristine; // the White Pristine swatch's cell
};
AluminiumFinishStep aluminiumFinishStep(platform::SceneObject& panels,
                                        platform::SceneObject*& texturePanel);

} // namespace talvero
