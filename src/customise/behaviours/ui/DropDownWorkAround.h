#pragma once

#include "platform/core/SceneObject.h"
#include <functional>
#include <string>

namespace talvero {

// Puts the canvas of its object on a sorting layer.
class DropDownWorkAround : public platform::Behaviour {
public:
    std::string _SortingLayerName = "Default";
    // Sets the sorting layer of an object's canvas; false when it has none. The UI layer
    // installs it.
    static std::function<bool(platform::SceneObject&, const std::string&)> setCanvasSortingLayer;
    void initialise() override;
};

} // namespace talvero
