#pragma once

#include <vector>

namespace platform {
class SceneObject;
}

namespace talvero::choices {

using ObjectRef = platform::SceneObject* const*;
using ObjectsRef = const std::vector<platform::SceneObject*>*;

// Some elements of a list field.
struct Elements {
    ObjectsRef list = nullptr;
    std::vector<int> indices{};
};

// Scene objects named by a controller's fields (filled by the scene after the table is made):
// single objects, whole lists and chosen elements of lists.
struct ObjectSet {
    std::vector<ObjectRef> single{};
    std::vector<ObjectsRef> lists{};
    std::vector<Elements> elements{};

    // Shows or hides them all; a missing element is skipped with one log line.
    void setShown(bool shown) const;
};

// Elements first, first + step, ... below end.
std::vector<int> every(int first, int step, int end);

} // namespace talvero::choices
