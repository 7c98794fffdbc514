/*
 * Checks the built-in meshes, how renderers share materials, and how a material maps texture
 * coordinates. The mesh test runs once per kind and compares the winding of the triangles with the
 * stored normals.
 */
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class MeshShapes : public ::testing::TestWithParam<MeshKind> {};

TEST_P(MeshShapes, TrianglesFaceOutAlongTheirNormalsAndFillTheUnitBounds) {
    auto mesh = Mesh::ofKind(GetParam());
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->submeshes.size(), 1u);
    ASSERT_GT(mesh->triangleCount(), 0u);
    const auto& t = mesh->submeshes[0];
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        Vec3 a = mesh->vertices[t[i]], b = mesh->vertices[t[i + 1]], c = mesh->vertices[t[i + 2]];
        // The cross product points to the side the corner order makes the front. A positive dot
        // product with the first corner's normal means both point the same way; swapping two
        // corners would flip the sign.
        Vec3 face = Vec3::cross(b - a, c - a);
        EXPECT_GT(Vec3::dot(face, mesh->normals[t[i]]), 0.f) << "triangle " << i / 3;
    }
    Vec3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
    // An extent of 1 and a centre at 0 put x between -0.5 and 0.5.
    EXPECT_NEAR(hi.x - lo.x, 1.f, 1e-5f);
    EXPECT_NEAR(hi.x + lo.x, 0.f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(All, MeshShapes,
                         ::testing::Values(MeshKind::Box, MeshKind::Plane, MeshKind::Quad,
                                           MeshKind::Cylinder));

TEST(MeshTest, QuadFacesACameraLookingAlongZAndPlaneFacesUp) {
    EXPECT_EQ(Mesh::quad()->normals[0], (Vec3{0, 0, -1}));
    EXPECT_EQ(Mesh::plane()->normals[0], (Vec3{0, 1, 0}));
}

TEST(RendererTest, MaterialsAreSharedByPointerAndSubmeshesFallBackToTheLastSlot) {
    testing_support::TestWorld world;
    auto wood = Material::make("wood", Color::rgba8(120, 80, 40));
    auto glass = Material::make("glass", {1, 1, 1, 0.3f});
    auto& a = world->createObject("a").addComponent<Renderer>(MeshKind::Box, wood);
    auto& b = world->createObject("b").addComponent<Renderer>(MeshKind::Plane, wood);
    // The colour is changed through the shared pointer after both renderers were made, so b shows
    // it without being told.
    wood->colour = Color::black();
    EXPECT_EQ(b.material()->colour, Color::black());
    a.setMaterial(glass);
    EXPECT_EQ(a.material(), glass);
    EXPECT_EQ(b.material(), wood);
    a.setMaterials({wood, glass});
    EXPECT_EQ(a.materialForSubmesh(0), wood);
    EXPECT_EQ(a.materialForSubmesh(5), glass);
    a.object().transform().setLocalPosition({0, 2, 0});
    a.object().transform().setLocalScale({2, 1, 1});
    Vec3 lo, hi;
    a.worldBounds(lo, hi);
    // Scale first, then position: x reaches 0.5 * 2 = 1 to either side of 0, and y is 2 plus and
    // minus 0.5.
    EXPECT_EQ(lo, (Vec3{-1, 1.5f, -0.5f}));
    EXPECT_EQ(hi, (Vec3{1, 2.5f, 0.5f}));
}

TEST(MaterialTest, TextureScaleAndOffsetMapCoordinates) {
    Material m("tiles");
    m.textureScale = {2, 3};
    m.textureOffset = {0.5f, -1};
    // Scale comes before offset: 0.25 * 2 + 0.5 = 1 and 1 * 3 - 1 = 2.
    EXPECT_EQ(m.textureCoordinate({0.25f, 1}), (Vec2{1, 2}));
}

} // namespace
