#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

#include <array>

namespace talvero {

// Dollies its camera by one-finger drags (or the mouse) and zooms its field of view by
// two-finger pinches (or the wheel), within fixed bounds.
class Zoom : public platform::Behaviour {
public:
    static constexpr float PanSpeed = 20.f;
    static constexpr float ZoomSpeedTouch = 0.1f;
    static constexpr float ZoomSpeedMouse = 0.5f;
    static constexpr std::array<float, 2> BoundsX{0.f, 0.f};
    static constexpr std::array<float, 2> BoundsY{-1.5f, 2.5f};
    static constexpr std::array<float, 2> BoundsZ{-18.f, -8.2f};
    static constexpr std::array<float, 2> ZoomBounds{52.f, 60.f};

    platform::Camera* cam = nullptr;
    platform::Vec3 lastPanPosition;
    int panFingerId = 0;
    bool wasZoomingLastFrame = false;
    std::array<platform::Vec2, 2> lastZoomPositions{};

    void initialise() override;
    void everyFrame() override;
    void PanCamera(platform::Vec3 newPanPosition);
    void ZoomCamera(float offset, float speed);

private:
    void handleTouch();
    void handleMouse();
};

} // namespace talvero
