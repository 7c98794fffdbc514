#pragma once

namespace platform {
class Engine;
// Installs the platform modules (UI, rendering, HTTP, ...) into a new engine.
void installPlatform(Engine& engine);
} // namespace platform
