/*
 * Holds a mesh, its kind and a list of material slots, and works out a submesh's material and the
 * mesh's world box. Setting a kind replaces the mesh too, except for Custom, which keeps the
 * current one.
 */
#include "platform/render/Renderer.h"

namespace platform {

Renderer::Renderer(MeshKind kind, std::shared_ptr<Material> material)
    : kind_(kind), mesh_(Mesh::ofKind(kind)) {
    if (material)
        materials_.push_back(std::move(material));
}

void Renderer::setMeshKind(MeshKind kind) {
    kind_ = kind;
    if (kind != MeshKind::Custom)
        mesh_ = Mesh::ofKind(kind);
}

void Renderer::setMesh(std::shared_ptr<const Mesh> mesh) {
    kind_ = MeshKind::Custom;
    // Null becomes the box, since worldBounds reads mesh_ unchecked; the kind still says Custom.
    mesh_ = mesh ? std::move(mesh) : Mesh::box();
}

const std::shared_ptr<Material>& Renderer::material() const {
    // Returned by reference, so the null pointer needs static storage.
    static const std::shared_ptr<Material> none;
    return materials_.empty() ? none : materials_.front();
}

void Renderer::setMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
}

std::shared_ptr<Material> Renderer::materialForSubmesh(size_t submesh) const {
    if (materials_.empty())
        return nullptr;
    // With two materials, submesh 5 gives min(5, 1) = 1. The empty case must come first, as size()
    // - 1 would wrap.
    return materials_[std::min(submesh, materials_.size() - 1)];
}

void Renderer::worldBounds(Vec3& min, Vec3& max) const {
    Mat4 m = transform().localToWorld();
    Vec3 lo = mesh_->boundsMin(), hi = mesh_->boundsMax();
    bool first = true;
    // Bits 0, 1 and 2 of i pick the high x, y and z, so i = 5 is (hi.x, lo.y, hi.z). Under
    // rotation any corner can be the extreme one.
    for (int i = 0; i < 8; ++i) {
        Vec3 c{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        Vec3 w = m.transformPoint(c);
        if (first) {
            min = max = w;
            first = false;
        }
        min = {std::min(min.x, w.x), std::min(min.y, w.y), std::min(min.z, w.z)};
        max = {std::max(max.x, w.x), std::max(max.y, w.y), std::max(max.z, w.z)};
    }
}

} // namespace platform
