#pragma once

namespace platform {
class Engine;
// Adds the screen renderer and the capture service with their frame hooks.
void installRenderModule(Engine& engine);
} // namespace platform
