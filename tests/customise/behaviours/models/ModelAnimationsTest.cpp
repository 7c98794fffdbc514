/*
 * Runs window, door, texture tiling and small motion behaviours in a simulated world and checks
 * where they end up. Clicks, keys and pointer positions go in between frames, and the world is
 * then stepped or run for some seconds before transforms or materials are read. The window and
 * tiling tests share fixtures whose SetUp already runs the first frame, so their tests begin with
 * components that have been through one step.
 */
#include "customise/behaviours/cameras/MouseLook1.h"
#include "customise/behaviours/models/TextureTilingController.h"
#include "customise/behaviours/models/TwoWaySlidingDoors.h"
#include "customise/behaviours/models/WindowAnim.h"
#include "customise/behaviours/motions/AutoMove.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace talvero;
using platform::Vec2;
using platform::Vec3;
using platform::wrapAngle180;
using testing_support::TestWorld;

namespace {

// Wrapping makes a left turn read as negative: a stored yaw of 270 comes back as -90, so it can be
// compared with the targets and ordered against other headings.
float heading(const platform::SceneObject& o) {
    return wrapAngle180(o.transform().localEulerAngles().y);
}

// The objects belong to the world; the raw pointers only refer to them and are good as long as the
// world lives.
class WindowAnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        openButton = &world->createObject("OpenButton");
        closeButton = &world->createObject("CloseButton");
        sash = &world->createObject("sash");
        anim = &sash->addComponent<WindowAnim>();
        anim->OpenButton = openButton;
        anim->CloseButton = closeButton;
        // This frame runs after both buttons are assigned; the first test relies on it to find the
        // open button shown and the close button hidden before any click.
        world.step();
    }
    TestWorld world;
    platform::SceneObject *openButton = nullptr, *closeButton = nullptr, *sash = nullptr;
    WindowAnim* anim = nullptr;
};

TEST_F(WindowAnimTest, SashSwingsToMinus90AndBack) {
    EXPECT_TRUE(openButton->activeFlag());
    EXPECT_FALSE(closeButton->activeFlag());
    anim->onOpenClicked();
    EXPECT_TRUE(closeButton->activeFlag());
    EXPECT_FALSE(openButton->activeFlag());
    world.runFor(4);
    EXPECT_NEAR(heading(*sash), -90, 0.1f);
    anim->onCloseClicked();
    world.runFor(4);
    EXPECT_NEAR(heading(*sash), 0, 0.1f);
    EXPECT_TRUE(openButton->activeFlag());
}

// Closes the window while it is still opening, to show that the way back starts from the present
// angle and not from an end position.
TEST_F(WindowAnimTest, ClosingMidSwingTurnsBackWithoutJump) {
    anim->onOpenClicked();
    world.runFor(0.3);
    float mid = heading(*sash);
    // These bounds prove that the sash is under way, neither near 0 nor already at -90. They also
    // give the last check its force: from below -20, a jump straight to 0 would change the heading
    // by more than 20, well over the allowed 10.
    ASSERT_LT(mid, -20);
    ASSERT_GT(mid, -85);
    anim->onCloseClicked();
    world.step();
    float next = heading(*sash);
    // A restart from the fully open pose would fail here, because -90 is smaller than any mid the
    // bounds let through.
    EXPECT_GT(next, mid);      // turning back
    EXPECT_LT(next - mid, 10); // from where it was
}

TEST(windowanimupdtTest, KeysOpenAndShut) {
    TestWorld world;
    auto& sash = world->createObject("sash");
    sash.addComponent<windowanimupdt>();
    world.step();
    world->input().pressKey("o");
    world.runFor(4);
    EXPECT_NEAR(heading(sash), -90, 0.1f);
    world->input().pressKey("p");
    world.runFor(4);
    EXPECT_NEAR(heading(sash), 0, 0.1f);
}

// The component sits on one leaf and moves the other through target. With no key pressed the
// leaves settle 0.753 apart; after "v" they travel in opposite directions, one by 0.751 and the
// other by -0.753, and end 2.257 apart.
TEST(TwoWaySlidingDoorsTest, VSlidesBothLeavesOutAndBackIn) {
    TestWorld world;
    auto& leaf = world->createObject("leaf");
    auto& other = world->createObject("leaf2");
    auto& doors = leaf.addComponent<Quillmoor::TwoWaySlidingDoors>();
    doors.target = &other;
    world.runFor(4);
    EXPECT_NEAR(leaf.transform().localPosition().x, -0.216f, 1e-3f);
    EXPECT_NEAR(other.transform().localPosition().x, -0.969f, 1e-3f);
    world->input().pressKey("v");
    world.step();
    world.runFor(4);
    EXPECT_NEAR(leaf.transform().localPosition().x, 0.535f, 1e-3f);
    EXPECT_NEAR(other.transform().localPosition().x, -1.722f, 1e-3f);
    EXPECT_NEAR(other.transform().localPosition().y, 1.100075f, 1e-4f);
}

class TilingTest : public ::testing::Test {
protected:
    void SetUp() override {
        shared = platform::Material::make("wood");
        // The texture is twice as wide as high, with four bytes for each pixel, and the expected
        // tiling shows the same ratio: scale 2 along x gives 5, or 2.5 a unit, while scale 3 along
        // z gives 15, or 5 a unit.
        texture =
            std::make_shared<platform::Texture>(512, 256, std::vector<uint8_t>(512 * 256 * 4));
        wall = &world->createObject("wall");
        wall->transform().setLocalScale({2, 1, 3});
        wall->addComponent<platform::Renderer>(platform::MeshKind::Box, shared);
        tiling = &wall->addComponent<TextureTilingController>();
        tiling->texture = texture;
        world.step();
    }
    // Reads the material through the renderer at each call, so it sees the one the wall uses now,
    // even if that is no longer the shared one.
    Vec2 scaleOfWall() const {
        return wall->getComponent<platform::Renderer>()->material()->textureScale;
    }
    TestWorld world;
    std::shared_ptr<platform::Material> shared;
    std::shared_ptr<platform::Texture> texture;
    platform::SceneObject* wall = nullptr;
    TextureTilingController* tiling = nullptr;
};

TEST_F(TilingTest, TilingFollowsSizeOnItsOwnMaterial) {
    EXPECT_EQ(scaleOfWall(), (Vec2{5, 15}));
    EXPECT_EQ(shared->textureScale, (Vec2{1, 1})); // the shared material is left alone
}

// A recompute can't be seen when it yields the same numbers, so the test plants a false tiling and
// watches whether it survives. It outlives three frames without a change, then gives way once to a
// new scale and once to a new divisor.
TEST_F(TilingTest, RecomputedOnlyWhenScaleOrDivisorChanges) {
    auto& m = *wall->getComponent<platform::Renderer>()->material();
    m.textureScale = {9, 9}; // a mark that a recompute would overwrite
    world.step(3);
    EXPECT_EQ(scaleOfWall(), (Vec2{9, 9}));
    wall->transform().setLocalScale({4, 1, 3});
    world.step();
    EXPECT_EQ(scaleOfWall(), (Vec2{10, 15}));
    m.textureScale = {9, 9};
    // Both axes depend on this value: setting it to 4 halves the tiling, from 10 to 5 and from 15
    // to 7.5, while the wall keeps its scale.
    tiling->textureToMeshZ = 4;
    world.step();
    EXPECT_EQ(scaleOfWall(), (Vec2{5, 7.5f}));
}

TEST(SmallMotionTest, AutoMoveReachesEndAfterOneSecondAndStartAfterTwo) {
    TestWorld world;
    auto& a = world->createObject("a");
    auto& b = world->createObject("b");
    b.transform().setPosition({4, 0, 0});
    auto& mover = world->createObject("mover").addComponent<AutoMove>();
    mover.PointStart = &a;
    mover.PointEnd = &b;
    world.runFor(1);
    EXPECT_NEAR(mover.transform().position().x, 4, 1e-3f);
    world.runFor(1);
    EXPECT_NEAR(mover.transform().position().x, 0, 1e-3f);
}

TEST(SmallMotionTest, MouseLookNeverTiltsPast60) {
    TestWorld world;
    auto& look = world->createObject("eye").addComponent<MouseLook1>();
    world.step();
    for (int i = 0; i < 30; ++i) {
        // The pointer climbs 10 pixels a frame up to 290, far more than the limit needs, so the
        // tilt has many frames in which it could run past 60.
        world->input().setMousePosition({0, float(i) * 10});
        world.step();
    }
    EXPECT_FLOAT_EQ(look.rotationY, 60);
    // The transform's x angle has the opposite sign to rotationY, and wrapping turns a stored 300
    // into -60.
    EXPECT_NEAR(wrapAngle180(look.transform().localEulerAngles().x), -60, 1e-3f);
}

} // namespace
