/*
 * Finds the engine's Lighting among its services, registering a default one when there is none
 * yet.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"

namespace platform {

Lighting& lighting(Engine& engine) {
    if (auto* l = engine.services().get<Lighting>())
        return *l;
    auto l = std::make_shared<Lighting>();
    engine.services().set<Lighting>(l);
    return *l;
}

} // namespace platform
