#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class MeshKind { Box, Plane, Quad, Cylinder, Custom };

// Triangle mesh in object space. Triangles wind clockwise seen from the side their normal
// faces, so Vec3::cross(b - a, c - a) points out of the face (left-handed world). Submesh i is
// drawn with material slot i of its renderer.
struct Mesh {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs; // (0, 0) is the texture's bottom left
    std::vector<std::vector<uint32_t>> submeshes;

    size_t triangleCount() const;
    // Object-space bounds; both zero for an empty mesh.
    Vec3 boundsMin() const;
    Vec3 boundsMax() const;

    // Unit shapes centred on the origin:
    // box 1×1×1; plane 1×1 on x-z facing +y; quad 1×1 on x-y facing -z (towards a camera
    // that looks along +z); cylinder of diameter 1 and height 1 along y, sides then caps in
    // one submesh.
    static std::shared_ptr<const Mesh> box();
    static std::shared_ptr<const Mesh> plane();
    static std::shared_ptr<const Mesh> quad();
    static std::shared_ptr<const Mesh> cylinder(int segments = 24);
    static std::shared_ptr<const Mesh> ofKind(MeshKind kind);
};

} // namespace platform
