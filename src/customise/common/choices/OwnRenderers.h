#pragma once

#include <memory>
#include <vector>

namespace platform {
class Material;
class SceneObject;
} // namespace platform

namespace talvero::choices {

// Sets the material of each object's own renderer (not its children's); an object without one
// is skipped with a log line naming `who`.
void setOwnMaterial(const std::vector<platform::SceneObject*>& objects,
                    const std::shared_ptr<platform::Material>& material, const char* who);

} // namespace talvero::choices
