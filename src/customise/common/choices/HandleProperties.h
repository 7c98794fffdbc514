#pragma once

#include <vector>

namespace platform {
class SceneObject;
}

namespace talvero {

// The handle objects of one handle kind on the models of one family, filled by the scene.
struct HandleProperties {
    std::vector<platform::SceneObject*> handles;
};

} // namespace talvero
