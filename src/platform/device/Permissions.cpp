/*
 * Returns the engine's registered permissions service, or else one desktop instance shared by all
 * callers.
 */
#include "platform/device/Permissions.h"

#include "platform/core/Engine.h"

namespace platform {

Permissions& permissions(Engine& engine) {
    if (auto* p = engine.services().get<Permissions>())
        return *p;
    static DesktopPermissions desktop;
    return desktop;
}

} // namespace platform
