/*
 * Defines a behaviour that adds nothing to its base class.
 */
#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

class NewBehaviourScript : public platform::Behaviour {};

} // namespace talvero
