/*
 * Hands the object and its layer name to an installed function, and does nothing while there is
 * none.
 */
#include "customise/behaviours/ui/DropDownWorkAround.h"

#include "platform/core/Engine.h"

#include <functional>

namespace talvero {

// One function for all instances.
std::function<bool(platform::SceneObject&, const std::string&)>
    DropDownWorkAround::setCanvasSortingLayer;

void DropDownWorkAround::initialise() {
    if (setCanvasSortingLayer)
        setCanvasSortingLayer(object(), _SortingLayerName);
}

} // namespace talvero
