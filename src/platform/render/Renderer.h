#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <vector>

namespace platform {

// Draws a mesh with one material per submesh. A submesh without its own slot uses the last
// material; a renderer without materials draws in plain white.
class Renderer : public Component {
public:
    Renderer() = default;
    explicit Renderer(MeshKind kind, std::shared_ptr<Material> material = nullptr);

    MeshKind meshKind() const { return kind_; }
    void setMeshKind(MeshKind kind);
    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const Mesh> mesh);

    // Slot 0, or null when there is none.
    const std::shared_ptr<Material>& material() const;
    // Sets slot 0 (adds it when the array is empty).
    void setMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
    void setMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
    // Material a submesh is drawn with (see the class comment); may be null.
    std::shared_ptr<Material> materialForSubmesh(size_t submesh) const;

    // Drawn only when enabled and its object is active in the hierarchy.
    bool visible() const { return isRunning(); }
    // World-space axis-aligned bounds of the mesh.
    void worldBounds(Vec3& min, Vec3& max) const;

    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<Renderer>(*this);
    }

private:
    MeshKind kind_ = MeshKind::Box;
    std::shared_ptr<const Mesh> mesh_ = Mesh::box();
    std::vector<std::shared_ptr<Material>> materials_;
};

} // namespace platform
