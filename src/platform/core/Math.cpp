/*
 * Implements the larger rotation and matrix operations of the scene maths. Rotations are handled
 * as unit quaternions: the interpolating functions pick the shorter way round and renormalise, and
 * rotateTowards builds on angle and slerpUnclamped. The matrix half composes, applies and inverts
 * 4x4 matrices through at(row, col), except inverse, which indexes the column-major array
 * directly. Degenerate input such as a zero look direction or a singular matrix gives the identity
 * instead of NaN. The functions keep no state.
 */
#include "platform/core/Math.h"

namespace platform {

Vec3 Quat::eulerAngles() const {
    // Inverse of q = qy * qx * qz: read the rotated basis.
    Quat q = normalised();
    Vec3 fwd = q * Vec3::forward();
    Vec3 up = q * Vec3::up();
    Vec3 right = q * Vec3::right();
    // With q = qy * qx * qz the forward axis is (sin y cos x, -sin x, cos y cos x), so its y alone
    // gives the x angle. Clamping keeps rounding from pushing asin out of its domain.
    float sx = -fwd.y;
    sx = std::clamp(sx, -1.f, 1.f);
    float ex = std::asin(sx);
    float ey, ez;
    // Below the limit cos x is not near zero, so it cancels inside each atan2. Near 90 degrees
    // both arguments would vanish.
    if (std::fabs(sx) < 0.9999f) {
        ey = std::atan2(fwd.x, fwd.z);
        ez = std::atan2(right.y, up.y);
    } else {
        // Gimbal lock: put all of the remaining turn into y.
        ez = 0;
        // Only the combined turn survives here: euler(90, 30, 10) reads back as about (90, 20, 0),
        // which is the same rotation.
        ey = std::atan2(-right.z, right.x);
    }
    return {wrapAngle360(ex * kRad2Deg), wrapAngle360(ey * kRad2Deg), wrapAngle360(ez * kRad2Deg)};
}

Quat Quat::slerpUnclamped(Quat a, Quat b, float t) {
    float d = dot(a, b);
    // q and -q are the same rotation; flipping b when the dot is negative takes the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Nearly equal rotations make sin(theta) tiny, so the division below would lose precision; a
    // normalised lerp is almost identical there.
    if (d > 0.9995f)
        return lerp(a, b, t);
    float theta = std::acos(std::clamp(d, -1.f, 1.f));
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalised();
}

Quat Quat::slerp(Quat a, Quat b, float t) {
    return slerpUnclamped(a, b, std::clamp(t, 0.f, 1.f));
}

// t is not clamped, because slerpUnclamped passes its own t straight through.
Quat Quat::lerp(Quat a, Quat b, float t) {
    if (dot(a, b) < 0)
        b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t}
        .normalised();
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalised();
    if (f.sqrLength() == 0)
        return identity();
    Vec3 r = Vec3::cross(up, f);
    // up is parallel to forward, so it gives no right axis. World forward stands in for up, and if
    // the view also lies along z, +x is used. Looking along +y this gives right = -x and up = +z.
    if (r.sqrLength() < 1e-12f)
        r = Vec3::cross(Vec3::forward(), f).sqrLength() > 1e-12f ? Vec3::cross(Vec3::forward(), f)
                                                                 : Vec3::right();
    r = r.normalised();
    Vec3 u = Vec3::cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // Each branch takes the root for a component that is well away from zero, so s, four times
    // that component, is a good divisor. A half turn about y has diagonal (-1, 1, -1) and trace
    // -1, so the m11 branch runs: s = 4, y = 1, w = 0.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalised();
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalised(), b = to.normalised();
    float d = Vec3::dot(a, b);
    if (d > 0.999999f)
        return identity();
    // Opposite vectors have a zero cross product and 1 + d near 0, so the formula below has no
    // axis. Any axis perpendicular to a will do: x cross a, or y cross a when a lies along x.
    if (d < -0.999999f) {
        Vec3 axis = Vec3::cross(Vec3::right(), a);
        if (axis.sqrLength() < 1e-6f)
            axis = Vec3::cross(Vec3::up(), a);
        return angleAxis(180.f, axis);
    }
    Vec3 c = Vec3::cross(a, b);
    // This is the half-angle quaternion before scaling, since |a x b| = sin and 1 + d = 1 + cos.
    // From +x to +y it is (0, 0, 1, 1), which normalises to 90 degrees about z. A zero-length
    // input leaves (0, 0, 0, 1), the identity.
    return Quat{c.x, c.y, c.z, 1 + d}.normalised();
}

float Quat::angle(Quat a, Quat b) {
    // The absolute value treats q and -q as equal, so the result lies in 0 to 180. Angles below
    // about 0.16 degrees are reported as exactly 0.
    float d = std::min(std::fabs(dot(a.normalised(), b.normalised())), 1.f);
    return d > 0.999999f ? 0.f : 2.f * std::acos(d) * kRad2Deg;
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
    float ang = angle(from, to);
    // Also avoids dividing by zero below. Otherwise, 90 degrees apart with maxDegrees 30 gives t =
    // 1/3, and min stops the turn at the target.
    if (ang == 0.f)
        return to;
    return slerpUnclamped(from, to, std::min(1.f, maxDegrees / ang));
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int rr = 0; rr < 4; ++rr) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += at(rr, k) * o.at(k, c);
            r.at(rr, c) = s;
        }
    return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
    Vec4 v = transform({p.x, p.y, p.z, 1});
    // Only a projective matrix produces another w; affine ones skip the divide, and w = 0 has no
    // finite point.
    if (v.w != 0 && v.w != 1)
        return {v.x / v.w, v.y / v.w, v.z / v.w};
    return {v.x, v.y, v.z};
}

Vec3 Mat4::transformVector(Vec3 v) const {
    // w = 0 drops the translation column, so directions turn and scale but do not move.
    Vec4 r = transform({v.x, v.y, v.z, 0});
    return {r.x, r.y, r.z};
}

Vec4 Mat4::transform(Vec4 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
            at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
}

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    // The columns are the scaled axes after rotation, so a point is scaled, then rotated, then
    // translated. The bottom row keeps the identity's 0, 0, 0, 1.
    Vec3 cx = q * Vec3{s.x, 0, 0};
    Vec3 cy = q * Vec3{0, s.y, 0};
    Vec3 cz = q * Vec3{0, 0, s.z};
    r.at(0, 0) = cx.x, r.at(1, 0) = cx.y, r.at(2, 0) = cx.z;
    r.at(0, 1) = cy.x, r.at(1, 1) = cy.y, r.at(2, 1) = cy.z;
    r.at(0, 2) = cz.x, r.at(1, 2) = cz.y, r.at(2, 2) = cz.z;
    r.at(0, 3) = t.x, r.at(1, 3) = t.y, r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::perspective(float fovY, float aspect, float n, float f) {
    Mat4 r;
    float t = 1.f / std::tan(fovY * kDeg2Rad * 0.5f);
    // A default Mat4 is the identity, whose bottom-right 1 would otherwise be added to the clip w.
    for (float& v : r.m)
        v = 0;
    r.at(0, 0) = t / aspect;
    r.at(1, 1) = t;
    // Row 3 copies view z into w, and the divide then maps n to -1 and f to 1. With n = 1 and f =
    // 3 the terms are 2 and -3: z = 1 gives -1 / 1 and z = 3 gives 3 / 3.
    r.at(2, 2) = (f + n) / (f - n);
    r.at(2, 3) = -2.f * f * n / (f - n);
    r.at(3, 2) = 1.f;
    return r;
}

Mat4 Mat4::inverse() const {
    // General 4x4 inverse by cofactors.
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] +
             a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
             a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] +
             a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
              a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
             a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] +
             a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] -
             a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] +
              a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] -
             a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] +
              a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] -
              a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] -
             a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column, reusing cofactors already computed; inv holds the transposed
    // cofactors, so dividing by det finishes the inverse.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // A matrix that flattens space, such as a trs with a zero scale axis, has no inverse and
    // yields the identity.
    if (std::fabs(det) < 1e-20f)
        return identity();
    for (int i = 0; i < 16; ++i)
        r.m[i] = inv[i] / det;
    return r;
}

} // namespace platform
