/*
 * Value types for vectors, colours, rotations and 4x4 matrices, with scalar helpers for
 * interpolation and angles. Short operations are inline here and the longer Quat and Mat4 ones are
 * only declared. Angles cross the interface in degrees and are turned into radians just before the
 * trigonometry. The types hold plain floats and have no shared state; normalising something too
 * short to have a direction gives a zero vector or the identity rotation, so callers need not test
 * first.
 */
#pragma once

// Small vector maths for the scene model. Conventions used everywhere:
// - left-handed world: +x right, +y up, +z forward (a camera looks along its +z);
// - Euler angles in degrees, applied z first, then x, then y (q = qy * qx * qz), read back in
//   [0, 360);
// - quaternion product a * b rotates by b first, then by a;
// - Mat4 is column-major, transforming column vectors (p' = M * p).

#include <algorithm>
#include <cmath>

namespace platform {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float sqrLength() const { return x * x + y * y; }
    Vec2 normalised() const {
        // Lengths up to 1e-8 give the zero vector instead of a division that blows up; callers can
        // detect this with sqrLength() == 0.
        float l = length();
        return l > 1e-8f ? *this / l : Vec2{};
    }
    static float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalised() const {
        float l = length();
        return l > 1e-8f ? *this / l : Vec3{};
    }
    static float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Left-handed cross product (same formula; handedness is in the basis).
    static Vec3 cross(Vec3 a, Vec3 b) {
        // The order matters: up cross forward gives right, (0, 1, 0) x (0, 0, 1) = (1, 0, 0), and
        // swapping the arguments negates it. lookRotation builds its basis on this.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Multiplies component by component; this is not a dot product.
    static Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // t is clamped, so the result stays between a and b; Quat::lerp does not clamp.
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
};
inline constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

// Homogeneous vector: w = 1 marks a point that translation moves, w = 0 a direction that it leaves
// alone.
struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vec4&) const = default;
};

// Colour with components in 0..1.
struct Color {
    // The default is opaque white, the neutral value for operator*.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color rgba8(int r, int g, int b, int a = 255) {
        // Maps 0 to 255 onto 0 to 1, so 51 becomes 0.2. Nothing is clamped, so larger inputs give
        // components above 1.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr bool operator==(const Color&) const = default;
    // Tints component by component, alpha included, so two half-transparent colours multiply to an
    // alpha of 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Rotation stored as (axis * sin(half angle), cos(half angle)). The default is no rotation, and q
// and -q describe the same one.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    constexpr bool operator==(const Quat&) const = default;

    // Not commutative: swapping the operands swaps the order of the two rotations.
    Quat operator*(Quat b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // Rotates v without building a matrix, as v + 2w(u x v) + 2u x (u x v); it needs a unit
    // quaternion. For 90 degrees about y and v = +z, t is (1.414, 0, 0), v + t * w is (1, 0, 1),
    // and the last cross product subtracts the z, leaving +x.
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::cross(u, v) * 2.f;
        return v + t * w + Vec3::cross(u, t);
    }
    // Equals the inverse for a unit quaternion only; inverse() also divides by the squared length.
    Quat conjugate() const { return {-x, -y, -z, w}; }
    Quat inverse() const {
        float n = x * x + y * y + z * z + w * w;
        return n > 0 ? Quat{-x / n, -y / n, -z / n, w / n} : identity();
    }
    Quat normalised() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        return n > 1e-8f ? Quat{x / n, y / n, z / n, w / n} : identity();
    }
    // For unit quaternions this is the cosine of half the angle between them, up to sign; a
    // negative value means one should be negated to take the shorter way.
    static float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

    static Quat angleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.normalised();
        // Half the angle, because the product with a vector applies the quaternion twice: 90
        // degrees about y is stored as (0, 0.707, 0, 0.707).
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    static Quat euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts first, so this order is what makes z apply before x and x
        // before y. eulerAngles() inverts exactly this product and must change with it.
        return angleAxis(yDeg, Vec3::up()) * angleAxis(xDeg, Vec3::right()) *
               angleAxis(zDeg, Vec3::forward());
    }
    static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }

    // Angles in [0, 360) that give back this rotation through euler().
    Vec3 eulerAngles() const;

    // Shortest-path spherical interpolation, t clamped to [0, 1].
    static Quat slerp(Quat a, Quat b, float t);
    // A t outside 0 to 1 carries on along the same arc; rotateTowards relies on this form with its
    // own limit.
    static Quat slerpUnclamped(Quat a, Quat b, float t);
    static Quat lerp(Quat a, Quat b, float t);
    // Rotation that turns +z towards forward with +y as close to up as possible.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat fromToRotation(Vec3 from, Vec3 to);
    static float angle(Quat a, Quat b);
    static Quat rotateTowards(Quat from, Quat to, float maxDegrees);
};

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // column-major
    static Mat4 identity() { return {}; }
    // Columns are contiguous, so the translation at (0, 3), (1, 3), (2, 3) sits in m[12], m[13],
    // m[14].
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformVector(Vec3 v) const;
    Vec4 transform(Vec4 v) const;
    Mat4 inverse() const;
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    // Left-handed perspective projecting view-space +z forward to clip space (depth -1..1).
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
};

inline float moveTowards(float current, float target, float maxDelta) {
    // Snapping to the target inside the last step prevents overshoot: from 5 towards 2 by 2 gives
    // 3, then exactly 2.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline float lerpf(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}
inline float inverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero and give 0 instead. A reversed range works too: a = 10, b =
    // 0, v = 7.5 gives 0.25.
    return a != b ? std::clamp((v - a) / (b - a), 0.f, 1.f) : 0.f;
}
// Angle wrapped to [0, 360).
inline float wrapAngle360(float a) {
    // fmod keeps the sign of a, so -90 stays -90 here and becomes 270 below.
    float r = std::fmod(a, 360.f);
    if (r < 0)
        r += 360.f;
    // A tiny negative remainder plus 360 can round to exactly 360, which must read as 0 to keep
    // the upper end open.
    if (r >= 360.f)
        r -= 360.f;
    return r;
}
// Angle wrapped to (-180, 180].
inline float wrapAngle180(float a) {
    float r = wrapAngle360(a);
    // 270 becomes -90, while 180 itself stays positive.
    return r > 180.f ? r - 360.f : r;
}
inline float deltaAngle(float current, float target) {
    // Signed shortest turn: from 350 to 10 the raw difference is -340, which wraps to +20.
    return wrapAngle180(target - current);
}

} // namespace platform
