/*
 * Builds the basic unit shapes as triangle meshes and measures any mesh's triangles and bounds.
 * Flat shapes go through addFace, which works out corners and normal, and addQuad, which appends
 * vertices and indices to the last submesh, so a submesh must exist first. Box, plane and quad are
 * each built once and shared as const; cylinder builds a new mesh per call, and ofKind keeps one
 * default cylinder to share.
 */
#include "platform/render/Mesh.h"

namespace platform {

namespace {

// Adds a quad a-b-c-d (clockwise seen from the front) with one normal.
void addQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
    // Taken before the corners are pushed, so indices 0 to 3 land on this quad even when the mesh
    // already holds others.
    auto base = uint32_t(m.vertices.size());
    for (Vec3 v : {a, b, c, d}) {
        m.vertices.push_back(v);
        m.normals.push_back(n);
    }
    for (Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        m.uvs.push_back(uv);
    auto& t = m.submeshes.back();
    // Splits the quad along a-c into a-b-c and a-c-d, both keeping the clockwise winding.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
        t.push_back(base + i);
}

// Quad spanned by `right` and `up` around a centre; the front faces along cross(up, right).
void addFace(Mesh& m, Vec3 centre, Vec3 right, Vec3 up) {
    // With right = +x and up = +y this gives -z, the way the quad shape faces.
    Vec3 n = Vec3::cross(up, right).normalised();
    Vec3 r = right * 0.5f, u = up * 0.5f;
    addQuad(m, centre - r - u, centre - r + u, centre + r + u, centre + r - u, n);
}

} // namespace

size_t Mesh::triangleCount() const {
    size_t n = 0;
    // Counted per submesh, so leftover indices that form no full triple are dropped: 7 indices
    // count as 2 triangles.
    for (auto& s : submeshes)
        n += s.size() / 3;
    return n;
}

Vec3 Mesh::boundsMin() const {
    if (vertices.empty())
        return {};
    // Starting from a real vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    Vec3 r = vertices.front();
    for (Vec3 v : vertices)
        r = {std::min(r.x, v.x), std::min(r.y, v.y), std::min(r.z, v.z)};
    return r;
}

Vec3 Mesh::boundsMax() const {
    if (vertices.empty())
        return {};
    Vec3 r = vertices.front();
    for (Vec3 v : vertices)
        r = {std::max(r.x, v.x), std::max(r.y, v.y), std::max(r.z, v.z)};
    return r;
}

std::shared_ptr<const Mesh> Mesh::box() {
    static const auto mesh = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "Box";
        m->submeshes.emplace_back();
        const Vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
        // Each face brings its own four vertices, 24 in all, since corners shared between faces
        // would need three different normals.
        addFace(*m, -Z * 0.5f, X, Y);  // front, facing -z
        addFace(*m, Z * 0.5f, -X, Y);  // back
        addFace(*m, X * 0.5f, Z, Y);   // right
        addFace(*m, -X * 0.5f, -Z, Y); // left
        addFace(*m, Y * 0.5f, X, Z);   // top
        addFace(*m, -Y * 0.5f, X, -Z); // bottom
        return m;
    }();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::plane() {
    static const auto mesh = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "Plane";
        m->submeshes.emplace_back();
        addFace(*m, {}, {1, 0, 0}, {0, 0, 1});
        return m;
    }();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::quad() {
    static const auto mesh = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "Quad";
        m->submeshes.emplace_back();
        addFace(*m, {}, {1, 0, 0}, {0, 1, 0});
        return m;
    }();
    return mesh;
}

std::shared_ptr<const Mesh> Mesh::cylinder(int segments) {
    // Fewer than 3 segments would enclose no volume.
    segments = std::clamp(segments, 3, 256);
    auto m = std::make_shared<Mesh>();
    m->name = "Cylinder";
    m->submeshes.emplace_back();
    auto& tris = m->submeshes.back();
    const float r = 0.5f, h = 0.5f;
    auto ring = [&](int i) {
        float a = 2 * kPi * float(i) / float(segments);
        return Vec3{std::cos(a), 0, std::sin(a)};
    };
    // Sides: the angle runs anticlockwise seen from above (+y), so seen from outside the
    // bottom-to-top, left-to-right order is a-b-c-d clockwise.
    for (int i = 0; i < segments; ++i) {
        // The last segment asks for ring(segments), a full turn, so it closes the side with its
        // own vertices; there u reaches 1 while the first segment starts at 0.
        Vec3 d0 = ring(i), d1 = ring(i + 1);
        auto base = uint32_t(m->vertices.size());
        float u0 = float(i) / float(segments), u1 = float(i + 1) / float(segments);
        m->vertices.insert(m->vertices.end(), {d0 * r + Vec3{0, -h, 0}, d0 * r + Vec3{0, h, 0},
                                               d1 * r + Vec3{0, h, 0}, d1 * r + Vec3{0, -h, 0}});
        // The unit ring directions serve as normals, so neighbouring segments shade smoothly
        // across their shared edge.
        m->normals.insert(m->normals.end(), {d0, d0, d1, d1});
        m->uvs.insert(m->uvs.end(), {Vec2{u0, 0}, Vec2{u0, 1}, Vec2{u1, 1}, Vec2{u1, 0}});
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
            tris.push_back(base + k);
    }
    // Caps as fans around a centre vertex.
    for (float side : {1.f, -1.f}) {
        Vec3 n{0, side, 0};
        auto centre = uint32_t(m->vertices.size());
        m->vertices.push_back({0, h * side, 0});
        m->normals.push_back(n);
        m->uvs.push_back({0.5f, 0.5f});
        // The rim holds segments + 1 points, the first position repeated at the end, so the fan
        // below needs no wrap-around: with 24 segments the last b is centre + 25.
        for (int i = 0; i <= segments; ++i) {
            Vec3 d = ring(i);
            m->vertices.push_back(d * r + Vec3{0, h * side, 0});
            m->normals.push_back(n);
            m->uvs.push_back({0.5f + d.x * 0.5f, 0.5f + d.z * 0.5f});
        }
        for (int i = 0; i < segments; ++i) {
            uint32_t a = centre + 1 + uint32_t(i), b = a + 1;
            // Seen from below the ring runs the other way, so the bottom cap swaps a and b to keep
            // its front facing out.
            if (side > 0)
                tris.insert(tris.end(), {centre, b, a});
            else
                tris.insert(tris.end(), {centre, a, b});
        }
    }
    return m;
}

std::shared_ptr<const Mesh> Mesh::ofKind(MeshKind kind) {
    switch (kind) {
    case MeshKind::Plane:
        return plane();
    case MeshKind::Quad:
        return quad();
    case MeshKind::Cylinder: {
        // Cached here because cylinder() makes a new mesh on every call.
        static const auto c = cylinder();
        return c;
    }
    case MeshKind::Box:
    // Custom has no built-in shape and falls back to the box.
    case MeshKind::Custom:
        break;
    }
    return box();
}

} // namespace platform
