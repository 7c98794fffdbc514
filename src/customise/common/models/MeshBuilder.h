#pragma once

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace talvero::models {

// Merges boxes and cylinders into one mesh, so a frame, a handle or a wall section is one
// renderer: a material swap on the object then changes all of it. Texture coordinates are in
// metres over kTextureMetres, running along each face's longer side, so wood grain follows the
// length of a stile or a rail and keeps one scale on every part.
class MeshBuilder {
public:
    static constexpr float kTextureMetres = 0.6f;

    MeshBuilder();

    // A box of the given size centred on `centre`, turned by `rotation` about its centre.
    MeshBuilder& box(platform::Vec3 centre, platform::Vec3 size,
                     platform::Quat rotation = platform::Quat::identity());
    // A cylinder along y, of the given diameter and length.
    MeshBuilder& cylinder(platform::Vec3 centre, float diameter, float length,
                          platform::Quat rotation = platform::Quat::identity(), int segments = 12);
    // A flat rectangle facing -z (towards an interior camera), size x by y.
    MeshBuilder& quad(platform::Vec3 centre, platform::Vec2 size, bool doubleSided = true);

    // Later parts go into a new submesh, drawn with the renderer's next material slot.
    MeshBuilder& nextSubmesh();

    bool empty() const { return mesh_->vertices.empty(); }
    std::shared_ptr<const platform::Mesh> build(std::string name);

private:
    void face(platform::Vec3 centre, platform::Vec3 right, platform::Vec3 up, platform::Quat r,
              platform::Vec3 origin);
    std::shared_ptr<platform::Mesh> mesh_;
};

} // namespace talvero::models
