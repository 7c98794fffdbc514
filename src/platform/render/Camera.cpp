/*
 * Finds and orders cameras, and converts points between world, viewport and screen space. The
 * viewport runs from 0 to 1 across the camera's pixel rectangle, and the z carried through the
 * conversions is depth in front of the camera in world units. Screen conversions are composed from
 * the viewport ones, and picking rays are built from unprojected points.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"

#include <algorithm>

namespace platform {

Camera* Camera::main(const Engine& engine) {
    for (auto* o : engine.findAllWithTag(kMainTag))
        for (auto* c : o->getComponents<Camera>())
            if (c->isRunning())
                return c;
    return nullptr;
}

Camera* Camera::main() {
    return Engine::exists() ? main(Engine::current()) : nullptr;
}

std::vector<Camera*> Camera::allInDrawOrder(const Engine& engine) {
    auto all = engine.findComponents<Camera>();
    std::erase_if(all, [](Camera* c) { return !c->enabled(); });
    // Lower depth comes first; cameras of equal depth keep their found order.
    std::stable_sort(all.begin(), all.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return all;
}

float Camera::surfaceWidth() const {
    // A target without width falls back to the screen, held to at least one pixel so later
    // divisions stay finite.
    if (target && target->width() > 0)
        return float(target->width());
    return float(std::max(1, engine().input().screenWidth));
}

float Camera::surfaceHeight() const {
    if (target && target->height() > 0)
        return float(target->height());
    return float(std::max(1, engine().input().screenHeight));
}

ViewportRect Camera::pixelRect() const {
    float w = surfaceWidth(), h = surfaceHeight();
    return {viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
}

float Camera::aspect() const {
    ViewportRect r = pixelRect();
    // An empty viewport gives 1 rather than a division by zero.
    return r.h > 0 && r.w > 0 ? r.w / r.h : 1.f;
}

namespace {
// Camera pose without scale: a scaled parent must not stretch the view.
Mat4 cameraToWorld(const Transform& t) {
    return Mat4::trs(t.position(), t.rotation(), Vec3::one());
}
} // namespace

Mat4 Camera::worldToCamera() const {
    return cameraToWorld(transform()).inverse();
}

Mat4 Camera::projection() const {
    if (!orthographic)
        return Mat4::perspective(fieldOfView, aspect(), nearClip, farClip);
    Mat4 r;
    float hh = orthographicSize, hw = orthographicSize * aspect();
    // Maps camera z from near..far to -1..1: with near 1 and far 11, z is scaled by 0.2 and
    // shifted by -1.2, so 1 gives -1 and 11 gives 1.
    r.at(0, 0) = 1.f / hw;
    r.at(1, 1) = 1.f / hh;
    r.at(2, 2) = 2.f / (farClip - nearClip);
    r.at(2, 3) = -(farClip + nearClip) / (farClip - nearClip);
    return r;
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    Vec3 c = worldToCamera().transformPoint(world);
    // Half the view height at the point's depth. With a 90 degree field of view and z = 5 it is 5,
    // so y = 2.5 lands at 0.75. Behind a perspective camera it turns negative and mirrors x and y,
    // so callers need to check z.
    float hh = orthographic ? orthographicSize : std::tan(fieldOfView * kDeg2Rad * 0.5f) * c.z;
    float hw = hh * aspect();
    // A point in the camera's own plane has no projection; report the centre instead of dividing
    // by zero.
    if (hh == 0 || hw == 0)
        return {0.5f, 0.5f, c.z};
    return {0.5f + 0.5f * c.x / hw, 0.5f + 0.5f * c.y / hh, c.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    float z = v.z;
    float hh = orthographic ? orthographicSize : std::tan(fieldOfView * kDeg2Rad * 0.5f) * z;
    float hw = hh * aspect();
    // Undoes worldToViewportPoint, so v.z must be the depth wanted: in perspective, z = 0
    // collapses every point onto the camera.
    Vec3 c{(v.x * 2 - 1) * hw, (v.y * 2 - 1) * hh, z};
    return cameraToWorld(transform()).transformPoint(c);
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
    ViewportRect r = pixelRect();
    return {r.w > 0 ? (s.x - r.x) / r.w : 0.f, r.h > 0 ? (s.y - r.y) / r.h : 0.f, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
    ViewportRect r = pixelRect();
    return {r.x + v.x * r.w, r.y + v.y * r.h, v.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(Vec2 v) const {
    Vec3 nearPoint = viewportToWorldPoint({v.x, v.y, nearClip});
    if (orthographic)
        return Ray(nearPoint, transform().forward());
    // Two depths on the same viewport point give the perspective direction; the ray starts on the
    // near plane, not at the camera.
    Vec3 farPoint = viewportToWorldPoint({v.x, v.y, nearClip + 1.f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    Vec3 v = screenToViewportPoint({screen.x, screen.y, 0});
    return viewportPointToRay({v.x, v.y});
}

} // namespace platform
