#pragma once

namespace platform {
class Engine;
// Adds the 3D scene model's per-engine state and the immediate-mode drawing pass.
void installSceneModule(Engine& engine);
} // namespace platform
