#pragma once

#include <memory>
#include <string>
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

// Sets the material of every renderer on the objects of the list and their descendants, except
// on objects switched off themselves (and below them) and on objects tagged `keepTag`.
void setMaterialUnder(const std::vector<platform::SceneObject*>& objects,
                      const std::shared_ptr<platform::Material>& material, const char* keepTag);

} // namespace talvero::choices
