#pragma once

#include <memory>
#include <vector>

namespace platform {
class Material;
class SceneObject;
} // namespace platform

namespace talvero {

// The glass panes of a scene's window models by glazing, and the two single-pane looks.
struct GlassesInfo {
    std::vector<platform::SceneObject*> singleGlass; // also the panes that take the frosted look
    std::vector<platform::SceneObject*> doubleGlass;
    std::vector<platform::SceneObject*> tripleGlass;
    std::shared_ptr<platform::Material> frostedGlassMat;
    std::shared_ptr<platform::Material> normalGlassMat;
};

} // namespace talvero
