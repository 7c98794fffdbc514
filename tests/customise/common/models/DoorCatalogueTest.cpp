#include "customise/common/models/DoorCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

namespace models = talvero::models;
namespace room = talvero::room;
using models::DoorCatalogue;
using models::HandleStyle;
using models::MeshStyle;
using platform::SceneObject;

bool under(const SceneObject* o, const SceneObject* door) {
    for (; o; o = o->parent())
        if (o == door)
            return true;
    return false;
}

struct Doors {
    testing_support::TestWorld world{270, 480};
    room::RoomSet rooms;
    DoorCatalogue cat;
    Doors() {
        auto& root = world->createObject("Scene");
        rooms = room::RoomSet::build(*world, &root, {room::Room::Balcony});
        cat = DoorCatalogue::build(*world, &root, rooms, models::upvcDoorTable(),
                                   DoorCatalogue::upvcParts());
    }
};

// The arrays the door handlers index: three sheets a pane with the doors that take triple
// glazing in the first 32 pane groups, four trims a door, handles of each family's styles on
// every handle spot, screens only where a door offers them, bars and hinges on their doors.
TEST(DoorCatalogue, UpvcDoorsHaveTheArraysTheDoorHandlersIndex) {
    Doors d;
    const auto& t = models::upvcDoorTable();
    const auto& cat = d.cat;
    ASSERT_EQ(cat.doors.size(), 15u);
    ASSERT_EQ(cat.firstGroup.size(), 15u);
    ASSERT_EQ(cat.glass.size(), 129u);
    EXPECT_EQ(cat.trims.size(), 60u);
    EXPECT_EQ(cat.interiorCameras.size(), 15u);
    EXPECT_EQ(cat.exteriorCameras.size(), 15u);

    size_t pleated = 0, normal = 0, pull = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const auto& row = t[i];
        SceneObject* door = cat.door(row.object);
        ASSERT_NE(door, nullptr) << row.object;
        EXPECT_EQ(cat.wall(row.wall), cat.walls[i]) << row.wall;
        EXPECT_EQ(door->activeFlag(), i == 0) << row.object;
        const int panes = row.paneCount();
        const int first = cat.firstGroup[i];
        for (int g = first; g < first + panes; ++g)
            for (int s = 0; s < 3; ++s) {
                SceneObject* sheet = cat.glass[size_t(3 * g + s)];
                EXPECT_TRUE(under(sheet, door)) << row.object << " sheet " << 3 * g + s;
                EXPECT_EQ(sheet->activeFlag(), s == 0);
            }
        // Triple glazing shows groups 0 to 31 only.
        if (row.offers.tripleGlass == models::Offer::Shown)
            EXPECT_LE(first + panes, 32) << row.object;
        else
            EXPECT_GE(first, 32) << row.object;
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(under(cat.trims[i * 4 + size_t(k)], door));
            EXPECT_FALSE(cat.trims[i * 4 + size_t(k)]->activeFlag());
        }
        pleated += cat.screens(i, MeshStyle::Pleated).size();
        normal += cat.screens(i, MeshStyle::Normal).size();
        pull += cat.screens(i, MeshStyle::PullDown).size();
        for (auto style : {MeshStyle::Normal, MeshStyle::PullDown, MeshStyle::Pleated})
            for (SceneObject* s : cat.screens(i, style)) {
                EXPECT_TRUE(under(s, door));
                EXPECT_FALSE(s->activeFlag());
            }
        // Interior camera in the room, exterior one on the balcony, both facing the door.
        EXPECT_LT(cat.interiorCameras[i].z, d.rooms.bays[4].z - 2.0f);
        EXPECT_GT(cat.exteriorCameras[i].z, d.rooms.bays[4].z + 3.0f);
    }
    // Pleated: one on each casement door, two on each lift-and-slide and slide-and-fold door;
    // normal: one on sliding door 3 and two on sliding door 4.
    EXPECT_EQ(pleated, 4u + 3u * 2 + 4u * 2);
    EXPECT_EQ(normal, 3u);
    EXPECT_EQ(pull, 0u);
    EXPECT_EQ(cat.screens(13, MeshStyle::Normal).size(), 1u);
    EXPECT_EQ(cat.screens(14, MeshStyle::Normal).size(), 2u);

    const std::pair<const char*, std::vector<HandleStyle>> styles[] = {
        {"CASEMENT", {HandleStyle::Scroll}},
        {"L&SD", {HandleStyle::Dsc}},
        {"S&FD", {HandleStyle::BiFold}},
        {"Sliding",
         {HandleStyle::Inline, HandleStyle::Flush, HandleStyle::Pull, HandleStyle::Patio,
          HandleStyle::DLine}}};
    std::set<SceneObject*> all;
    for (const auto& [family, list] : styles) {
        size_t spots = 0;
        for (const auto& row : t.rows())
            if (row.family == family)
                spots += size_t(row.handleCount());
        for (HandleStyle s : list) {
            auto hs = cat.handles(family, s);
            EXPECT_EQ(hs.size(), spots) << family;
            for (SceneObject* h : hs) {
                EXPECT_TRUE(all.insert(h).second);
                EXPECT_NE(h->getComponent<platform::Renderer>(), nullptr);
            }
        }
        EXPECT_EQ(cat.bars(family, 1).size(), cat.frames(family).size());
        EXPECT_EQ(cat.bars(family, 2).size(), cat.frames(family).size());
        for (SceneObject* b : cat.bars(family, 2))
            EXPECT_FALSE(b->activeFlag());
    }
    EXPECT_TRUE(cat.handles("CASEMENT", HandleStyle::Flush).empty());

    // Hinges on the hinged and folding leaves only: slot 0 the finish, slot 1 the colour.
    ASSERT_FALSE(cat.hinges.empty());
    ASSERT_EQ(cat.hingeColours.size(), 2u);
    for (platform::Renderer* r : cat.hinges) {
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->materials().size(), 2u);
        EXPECT_EQ(r->materials()[0], cat.models.Textures[2]);
        EXPECT_EQ(r->materials()[1], cat.hingeColours[1]);
        bool hinged = false;
        for (size_t i = 0; i < t.size(); ++i)
            if (under(&r->object(), cat.doors[i]))
                hinged = t[i].family == "CASEMENT" || t[i].family == "S&FD";
        EXPECT_TRUE(hinged) << r->object().name();
    }
}

// Each door's two camera places take in the door: its corners fall inside the exterior view,
// and the interior view, limited by the room, keeps all but a sliver of the widest doors.
TEST(DoorCatalogue, CameraPlacesSeeTheWholeDoor) {
    Doors d;
    const auto& t = models::upvcDoorTable();
    const platform::Vec3 bay = d.rooms.bays[4];
    for (size_t i = 0; i < t.size(); ++i) {
        const auto& row = t[i];
        for (auto [view, at] : {std::pair{d.rooms.balconyInterior, d.cat.interiorCameras[i]},
                                std::pair{d.rooms.balconyExterior, d.cat.exteriorCameras[i]}}) {
            view->transform().setLocalPosition(at);
            auto* cam = view->getComponent<platform::Camera>();
            const float edge = view == d.rooms.balconyInterior ? 0.45f : 0.5f;
            for (float fx : {-edge, edge})
                for (float fy : {0.0f, 1.0f}) {
                    const platform::Vec3 v = cam->worldToViewportPoint(
                        bay + platform::Vec3{fx * row.width, fy * row.height, 0});
                    EXPECT_GT(v.z, 0);
                    EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)
                        << row.object << " " << view->name() << " " << fx << "," << fy;
                }
        }
    }
}

} // namespace
