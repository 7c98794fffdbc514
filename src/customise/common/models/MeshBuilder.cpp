/*
 * Turns boxes, cylinders and flat rectangles into quads appended to one growing mesh. Each shape
 * works out its sides in its own space and hands them to face(), which turns and moves them and
 * writes vertices, normals, texture coordinates and indices. Triangles go to the last submesh, so
 * nextSubmesh() must come before the shapes meant for the next slot. build() gives the mesh away
 * and leaves the builder ready for another.
 */
#include "customise/common/models/MeshBuilder.h"

#include <cmath>

namespace talvero::models {

using platform::Quat;
using platform::Vec2;
using platform::Vec3;

MeshBuilder::MeshBuilder() : mesh_(std::make_shared<platform::Mesh>()) {
    mesh_->submeshes.emplace_back();
}

void MeshBuilder::face(Vec3 centre, Vec3 right, Vec3 up, Quat r, Vec3 origin) {
    platform::Mesh& m = *mesh_;
    // The normal is up cross right, so callers choose the two edges to point it outwards: right +x
    // with up +y gives -z.
    const Vec3 n = (r * Vec3::cross(up, right)).normalised();
    const Vec3 hr = right * 0.5f, hu = up * 0.5f;
    const Vec3 corners[4] = {centre - hr - hu, centre - hr + hu, centre + hr + hu,
                             centre + hr - hu};
    const float lr = right.length(), lu = up.length();
    const bool alongRight = lr >= lu;
    const auto base = uint32_t(m.vertices.size());
    const Vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Offsetting by the centre keeps neighbouring parts from showing the same grain.
    const float shift = (origin.x * 1.7f + origin.y * 2.3f + origin.z * 0.9f) / kTextureMetres;
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(origin + r * corners[i]);
        m.normals.push_back(n);
        // The longer edge drives u: a 1.2 by 0.3 m face covers 2 units of u and 0.5 of v,
        // whichever edge is the long one.
        const float u = (alongRight ? uv[i].x * lr : uv[i].y * lu) / kTextureMetres + shift;
        const float v = (alongRight ? uv[i].y * lu : uv[i].x * lr) / kTextureMetres;
        m.uvs.push_back({u, v});
    }
    auto& t = m.submeshes.back();
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        t.push_back(base + i);
}

MeshBuilder& MeshBuilder::box(Vec3 c, Vec3 s, Quat r) {
    const Vec3 X{s.x, 0, 0}, Y{0, s.y, 0}, Z{0, 0, s.z};
    face({0, 0, -s.z * 0.5f}, X, Y, r, c);
    face({0, 0, s.z * 0.5f}, -X, Y, r, c);
    face({s.x * 0.5f, 0, 0}, Z, Y, r, c);
    face({-s.x * 0.5f, 0, 0}, -Z, Y, r, c);
    face({0, s.y * 0.5f, 0}, X, Z, r, c);
    face({0, -s.y * 0.5f, 0}, X, -Z, r, c);
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(Vec3 c, float diameter, float length, Quat r, int segments) {
    segments = std::clamp(segments, 3, 64);
    const float rad = diameter * 0.5f;
    // Flat side panels and square caps: at handle size nobody sees the difference.
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * platform::kPi * float(i) / float(segments);
        const float a1 = 2 * platform::kPi * float(i + 1) / float(segments);
        const Vec3 p0{std::cos(a0) * rad, 0, std::sin(a0) * rad};
        const Vec3 p1{std::cos(a1) * rad, 0, std::sin(a1) * rad};
        face((p0 + p1) * 0.5f, p1 - p0, {0, length, 0}, r, c);
    }
    for (float side : {1.f, -1.f}) {
        const Vec3 cap{0, side * length * 0.5f, 0};
        // The cap is the square inscribed in the circle: its diagonal equals the diameter, so no
        // corner sticks out past the circle.
        const float w = diameter * 0.7071f;
        face(cap, {w, 0, 0}, {0, 0, side * w}, r, c);
    }
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec3 c, Vec2 s, bool doubleSided) {
    face({}, {s.x, 0, 0}, {0, s.y, 0}, Quat::identity(), c);
    if (doubleSided)
        face({}, {-s.x, 0, 0}, {0, s.y, 0}, Quat::identity(), c);
    return *this;
}

MeshBuilder& MeshBuilder::nextSubmesh() {
    mesh_->submeshes.emplace_back();
    return *this;
}

std::shared_ptr<const platform::Mesh> MeshBuilder::build(std::string name) {
    mesh_->name = std::move(name);
    // The move leaves mesh_ null, so a fresh mesh with its first submesh must follow before the
    // builder is used again.
    std::shared_ptr<const platform::Mesh> out = std::move(mesh_);
    mesh_ = std::make_shared<platform::Mesh>();
    mesh_->submeshes.emplace_back();
    return out;
}

} // namespace talvero::models
