#pragma once

#include "customise/behaviours/cameras/mouseRotate.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// Holds only its nested camera behaviour.
class MouseOrbit : public platform::Behaviour {
public:
    class CameraScript : public mouseRotate {};
};

} // namespace talvero
