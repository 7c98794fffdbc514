#pragma once

#include <memory>
#include <vector>

namespace platform {
class Image;
class Material;
class SceneObject;
} // namespace platform

namespace talvero::choices {

// The fields of the handle, glass and mesh steps that every window customiser (uPVC and
// aluminium, room and live) names alike; the scene fills them.
struct WindowOptionFields {
    using Objects = std::vector<platform::SceneObject*>;

    // The family of the model chosen.
    bool isSlidingWindowSelected = false;
    bool isCasementWindowSelected = false;
    bool isTiltTurnWindowSelected = false;

    // Handles: style buttons and colour rows by style index, and the colours.
    Objects _handlesType;
    platform::SceneObject* _HandleColorPanel = nullptr;
    Objects _HandleColorTypes;
    std::vector<std::shared_ptr<platform::Material>> _colors;

    // Glass and mesh buttons that a model pick offers or takes away, and the mesh message.
    platform::Image* _SingleGlass = nullptr;
    platform::Image* _DoubleGlass = nullptr;
    platform::SceneObject* TripleGlass = nullptr;
    platform::SceneObject* FrostedGlass = nullptr;
    platform::SceneObject* _NormalMesh = nullptr;
    platform::SceneObject* _PullDownMesh = nullptr;
    platform::SceneObject* _pleatedMesh = nullptr;
    platform::SceneObject* _slidingMesh = nullptr;
    platform::SceneObject* _messageMesh = nullptr;
    int meshClickCount = 0; // mesh kinds on the window
};

} // namespace talvero::choices
