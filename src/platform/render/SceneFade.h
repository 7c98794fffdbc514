#pragma once

#include "platform/core/SceneObject.h"

#include <optional>
#include <string>

namespace platform {

class Engine;

// Covers the screen with a colour, loads a scene at full cover and uncovers it again. Each
// frame the overlay's opacity moves by linear interpolation towards 1.1 with parameter
// speed × scaled frame time (clamped to 0..1); once it reaches 1 the scene is loaded (at the
// end of that frame); the overlay survives the load, moves towards -0.1 the same way and is
// removed once it reaches 0. Drawn over everything, its opacity clamped to 0..1.
class SceneFade : public Behaviour {
public:
    static constexpr const char* kObjectName = "SceneFade";
    enum class Phase { Covering, Uncovering };

    std::string scene;
    Color colour = Color::black();
    float speed = 1.f;
    // Unclamped opacity as the interpolation leaves it.
    float opacity = 0.f;
    Phase phase = Phase::Covering;

    // The colour to draw with its opacity clamped to 0..1.
    Color overlayColour() const;
    void everyFrame() override;
};

// Starts a fade to a registered scene. Refused (logged, false) for an unknown scene or while
// another fade is running; a speed that is not positive loads the scene at once.
bool fadeToScene(Engine& engine, const std::string& sceneName, Color colour, float speed);
// The running fade, or null.
SceneFade* currentSceneFade(const Engine& engine);
// Overlay colour with its drawn alpha, or none when no fade is running.
std::optional<Color> sceneFadeOverlay(const Engine& engine);

} // namespace platform
