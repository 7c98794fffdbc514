#pragma once

#include "platform/core/SceneObject.h"
#include "customise/common/mouseRotate.h"

namespace talvero {

// Holds only its nested camera behaviour.
class MouseOrbit : public platform::Behaviour {
public:
    class CameraScript : public mouseRotate {};
};

} // namespace talvero
