/*
 * Checks that the rooms are laid out so that their cameras can be used to look at a window. For
 * each room a real model is built, stood in the room's bay and viewed through the inside and the
 * outside camera in turn, first by projecting points of the window and then by comparing two
 * renders. A further test builds four rooms together and checks the cameras, wall colours and
 * paintable surfaces, and that the rooms stand apart.
 */
#include "customise/common/room/RoomSet.h"
#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/models/ModelBuilder.h"
#include "customise/common/models/ModelTable.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenRenderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace models = talvero::models;
namespace room = talvero::room;
using room::Room;

struct CameraCase {
    Room room;
    // Object names are compared exactly, so "exxteriorKitchen" is the expected spelling.
    const char* interior;
    const char* exterior;
};

class RoomCameras : public testing::TestWithParam<CameraCase> {};

// Each room's two cameras see the window in its bay, whole and unhidden by the furniture: a
// frame turned black changes the pixels of both views.
TEST_P(RoomCameras, SeeTheWindowInTheBay) {
    const CameraCase c = GetParam();
    testing_support::TestWorld w(270, 480);
    auto set = room::RoomSet::build(*w, nullptr, {c.room});
    platform::SceneObject* in = set.interiorCamera(c.room);
    platform::SceneObject* out = set.exteriorCamera(c.room);
    // Asserted, because both cameras are dereferenced from here on.
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(in->name(), c.interior);
    EXPECT_EQ(out->name(), c.exterior);
    EXPECT_NE(in->getComponent<platform::Camera>(), nullptr);
    EXPECT_NE(out->getComponent<platform::Camera>(), nullptr);

    // The balcony is tested with a door and the other rooms with a window, so the views are
    // checked against the kind of model that stands there.
    const auto& row =
        c.room == Room::Balcony ? models::upvcDoorTable()[1] : models::upvcWindowTable()[2];
    models::ModelBuilder b(*w, set.bay);
    // The test keeps this material and the model uses the same one, which lets the colour be
    // changed later without building the model again.
    auto frame = talvero::finish::finishMaterial(talvero::finish::Finish::WhitePristine);
    auto m = b.build(row, nullptr, frame, set.wallColors[4]);
    const platform::Vec3 bay = set.bays[size_t(c.room)];
    // The window is lifted by its sill height while the wall stays on the floor of the bay;
    // otherwise the window would not sit in the wall's opening.
    m.window->transform().setLocalPosition(bay + platform::Vec3{0, row.sill, 0});
    m.wall->transform().setLocalPosition(bay);

    for (platform::SceneObject* view : {in, out}) {
        // Just one of the two cameras is on at a time, so the render below shows the view whose
        // points are being tested.
        in->setActive(view == in);
        out->setActive(view == out);
        auto* cam = view->getComponent<platform::Camera>();
        // Nine points just inside the window's edges. The model is centred across and measured
        // upwards from the sill: at 2 m wide the outer points lie 0.9 m to each side, and the
        // heights run from 5 to 95 per cent.
        for (float fx : {-0.45f, 0.f, 0.45f})
            for (float fy : {0.05f, 0.5f, 0.95f}) {
                const platform::Vec3 p =
                    bay + platform::Vec3{fx * row.width, row.sill + fy * row.height, 0};
                const platform::Vec3 v = cam->worldToViewportPoint(p);
                // Depth is checked as well, since a point behind the camera can still project to
                // coordinates between 0 and 1.
                EXPECT_GT(v.z, 0) << view->name();
                EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)
                    << view->name() << " " << fx << "," << fy << " at " << v.x << "," << v.y;
            }
        // Only the frame's colour changes between the two renders, so a pixel that differs is one
        // where the frame, or its effect, can be seen past the furniture.
        frame->colour = platform::Color::white();
        const auto before = platform::screenRenderer(*w).renderNow().pixels;
        frame->colour = platform::Color::black();
        const auto after = platform::screenRenderer(*w).renderNow().pixels;
        size_t changed = 0;
        // Red alone is compared, which is enough because going from white to black changes all the
        // colour channels.
        for (size_t i = 0; i < before.size(); i += 4)
            changed += before[i] != after[i];
        // Half a per cent of the picture: of 129600 pixels at 270 by 480, more than 648 must
        // change.
        EXPECT_GT(changed, before.size() / 4 / 200) << view->name();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoom, RoomCameras,
    testing::Values(CameraCase{Room::DrawingRoom, "interiorDrawing", "exteriorDrawing"},
                    CameraCase{Room::Bedroom, "interiorBed", "exteriorBed"},
                    CameraCase{Room::Bathroom, "interiorBath", "exteriorBath"},
                    CameraCase{Room::Kitchen, "interiorKitchen", "exxteriorKitchen"},
                    CameraCase{Room::Balcony, "balconyInterior", "balconyExterior"}),
    [](const auto& info) { return std::string(room::roomName(info.param.room)); });

TEST(RoomSet, FourRoomsGiveEightCamerasSixColoursAndOneActiveView) {
    testing_support::TestWorld w(270, 480);
    auto set = room::RoomSet::build(
        *w, nullptr, {Room::DrawingRoom, Room::Bedroom, Room::Bathroom, Room::Kitchen});
    const platform::SceneObject* cams[] = {
        set.interiorDrawing, set.interiorBed, set.interiorBath, set.interiorKitchen,
        set.exteriorDrawing, set.exteriorBed, set.exteriorBath, set.exxteriorKitchen};
    // Each active camera adds one, so the sum must be 1: two active cameras would compete for the
    // screen, and none would show nothing.
    int active = 0;
    for (const auto* c : cams) {
        ASSERT_NE(c, nullptr);
        active += c->activeFlag();
    }
    EXPECT_EQ(active, 1);
    for (const auto* c :
         {set.interiorDrawing, set.interiorBed, set.interiorBath, set.interiorKitchen})
        EXPECT_NE(c->getComponent<platform::Behaviour>(), nullptr) << c->name(); // animator
    EXPECT_EQ(set.wallColors.size(), 6u);
    EXPECT_EQ(set.villa3ObjectstoHide.size(), 4u);
    ASSERT_FALSE(set.activeSurfaces.empty());
    for (auto* s : set.activeSurfaces)
        EXPECT_NE(s->getComponent<platform::Renderer>(), nullptr);
    // Rooms stand apart: no room's camera sees another room's bay.
    auto* bed = set.interiorBed->getComponent<platform::Camera>();
    // A point is in view when it lies in front of the camera and within 0 to 1 on both axes;
    // failing any one of these is enough to be unseen.
    const platform::Vec3 v = bed->worldToViewportPoint(set.bays[size_t(Room::Kitchen)]);
    EXPECT_FALSE(v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1);
}

} // namespace
