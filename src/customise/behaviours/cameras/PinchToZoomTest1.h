#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Zooms and pans a flat object about the pinch point through a pivot parent; a double tap
// (or a pinch ending below scale 1) puts it back.
class PinchToZoomTest1 : public platform::Behaviour {
public:
    float scale_factor = 0.07f;
    float MAXSCALE = 1.1f;
    float MIN_SCALE = 0.5f;
    bool isMousePressed = false;
    platform::Vec2 prevDist;
    platform::Vec2 curDist;
    platform::Vec2 midPoint;
    platform::Vec2 ScreenSize;
    platform::Vec3 originalPos;
    platform::SceneObject* parentObject = nullptr;
    static platform::Vec3 prevPos;

    void beforeFirstFrame() override;
    void everyFrame() override;
    void scaleFromPosition(platform::Vec3 scale, platform::Vec3 fromPos);

private:
    void pinchCheck();
    void pinchEnd();
    void resetView();
    platform::Vec3 limited(platform::Vec3 p) const;
};

} // namespace talvero
