#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Back to the home menu, forgetting whether windows or doors were chosen.
class close : public platform::Behaviour {
public:
    void closetomenu();
};

} // namespace talvero
