/*
 * Tests a world ray against a box and a world point against a rectangle. Both bring the query into
 * the collider's object space through worldToLocal, where the shape is axis-aligned, and leave
 * early when the scale is too near zero to invert. The results go back in world terms.
 */
#include "platform/physics/Collider.h"

#include <cmath>

namespace platform {

namespace {
bool degenerate(Vec3 s) {
    return std::fabs(s.x) < 1e-8f || std::fabs(s.y) < 1e-8f || std::fabs(s.z) < 1e-8f;
}
} // namespace

std::optional<RaycastHit> BoxCollider::intersect(const Ray& ray, float maxDistance) const {
    const Transform& t = transform();
    Vec3 scale = t.worldScale();
    // Written as a negated comparison so that a NaN distance is rejected along with negative ones.
    if (degenerate(scale) || !(maxDistance >= 0))
        return std::nullopt;
    // In object space the ray keeps its parameter: world point = origin + s * direction.
    Mat4 toLocal = t.worldToLocal();
    Vec3 o = toLocal.transformPoint(ray.origin);
    Vec3 d = toLocal.transformVector(ray.direction);
    // A negative size is allowed; the absolute values below keep lo <= hi on each axis.
    Vec3 half = Vec3::scale(size, {0.5f, 0.5f, 0.5f});
    Vec3 lo = centre - Vec3{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    Vec3 hi = centre + Vec3{std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    float tmin = -kUnlimited, tmax = kUnlimited;
    int axis = -1;
    float sign = 0;
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, so the origin must already lie
        // between them.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (os[i] < los[i] || os[i] > his[i])
                return std::nullopt;
            continue;
        }
        // Entry and exit on this axis. From -3 along +1 with faces at -0.5 and 0.5, t1 = 2.5, t2 =
        // 3.5 and the normal sign is -1, facing the ray.
        float t1 = (los[i] - os[i]) / ds[i], t2 = (his[i] - os[i]) / ds[i];
        float s = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax)
            return std::nullopt;
    }
    if (tmax < 0)
        return std::nullopt;
    RaycastHit hit;
    hit.object = &object();
    hit.collider = const_cast<BoxCollider*>(this);
    if (tmin < 0) { // starts inside
        hit.distance = 0;
        hit.point = ray.origin;
        hit.normal = -ray.direction;
        return hit;
    }
    if (tmin > maxDistance)
        return std::nullopt;
    hit.distance = tmin;
    hit.point = ray.point(tmin);
    // tmin is finite here, so axis has been set.
    Vec3 n{};
    (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
    // Normals go through the inverse scale.
    hit.normal = (t.rotation() * Vec3{n.x / scale.x, n.y / scale.y, n.z / scale.z}).normalised();
    return hit;
}

bool RectCollider2D::containsPoint(Vec2 p) const {
    const Transform& t = transform();
    if (degenerate({t.worldScale().x, t.worldScale().y, 1}))
        return false;
    // Project along z: the rectangle lies on the object's own x-y plane.
    Mat4 toLocal = t.worldToLocal();
    Vec3 origin = t.position();
    // Borrowing the object's z keeps its depth from shifting the point; edges count as inside
    // below.
    Vec3 local = toLocal.transformPoint({p.x, p.y, origin.z});
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    return std::fabs(local.x - offset.x) <= hx && std::fabs(local.y - offset.y) <= hy;
}

} // namespace platform
