/*
 * Builds the rooms of a scene from scaled boxes and cylinders: RoomSet::build settles one bay
 * size, sets the light, then for each listed room makes the shell, garden, curtains, furniture and
 * two cameras, and records them in the returned set. A Maker carries the room's centre line, so
 * the helpers write their coordinates as if the room stood at x = 0. Inside is negative z, outside
 * positive, and the window wall is centred on z = 0. The walls of all rooms share one material and
 * are listed in activeSurfaces.
 */
#include "customise/common/room/RoomSet.h"

#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/room/WallColours.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace talvero::room {

namespace {

using platform::Color;
using platform::Material;
using platform::SceneObject;
using platform::Vec3;

constexpr float kSpacing = 40;  // rooms stand this far apart along x
constexpr float kHalfWidth = 3; // inside, from the bay's centre to a side wall
constexpr float kDepth = 5;     // inside, from the window wall to the back wall
constexpr float kCeiling = 3;
// The side and back walls add this outside kHalfWidth and kDepth, while the window wall reaches
// from z = -0.1 to 0.1.
constexpr float kWall = 0.2f;
const Color kSky = Color::rgba8(176, 208, 236);

// The x offset goes into each box and not into the room's root, which build leaves unmoved;
// anything placed without a Maker must add x itself.
struct Maker {
    platform::Engine& engine;
    SceneObject* parent;
    float x; // the room's centre line

    // The size becomes the scale and centre is the middle of the box, so a thing standing on the
    // floor needs centre.y = size.y / 2, as the bed has with 0.2 and 0.4.
    SceneObject& box(const char* name, Vec3 centre, Vec3 size, std::shared_ptr<Material> m,
                     platform::MeshKind kind = platform::MeshKind::Box) {
        auto& o = engine.createObject(name, parent);
        o.transform().setLocalPosition({x + centre.x, centre.y, centre.z});
        o.transform().setLocalScale(size);
        o.addComponent<platform::Renderer>(kind, std::move(m));
        return o;
    }
    SceneObject& box(const char* name, Vec3 centre, Vec3 size, Color c,
                     platform::MeshKind kind = platform::MeshKind::Box) {
        return box(name, centre, size, Material::make(name, c), kind);
    }
};

std::shared_ptr<Material> wood(finish::Finish f) {
    auto m = finish::finishMaterial(f);
    m->textureScale = {2, 2};
    return m;
}

// Ground level is the top of the Ground box. Downstairs it lies 0.05 below the room's floor, so
// the grass stays hidden where the two overlap under the window wall; upstairs it drops to -6.
void garden(Maker& k, bool upstairs) {
    const float ground = upstairs ? -6.f : -0.05f;
    k.box("Ground", {0, ground - 0.05f, 15}, {60, 0.1f, 30}, Color::rgba8(112, 160, 88));
    k.box("Path", {0, ground + 0.005f, 4}, {1.4f, 0.02f, 8}, Color::rgba8(190, 180, 164));
    k.box("Hedge", {0, ground + 0.5f, 9}, {16, 1, 0.8f}, Color::rgba8(64, 110, 60));
    for (float tx : {-5.f, 6.f}) {
        k.box("Tree trunk", {tx, ground + 1.2f, 12}, {0.3f, 2.4f, 0.3f}, Color::rgba8(96, 70, 48),
              platform::MeshKind::Cylinder);
        k.box("Tree crown", {tx, ground + 3.2f, 12}, {2.4f, 2.2f, 2.4f}, Color::rgba8(78, 128, 66));
    }
}

// The four walls, floor and ceiling, with the bay cut from the window wall.
void shell(Maker& k, RoomSet& set, const models::Bay& bay, Color floor,
           std::shared_ptr<Material> walls) {
    // Surfaces made through this lambda join activeSurfaces and take the shared wall material; the
    // floor and ceiling stay out of both.
    auto wall = [&](const char* name, Vec3 c, Vec3 s) {
        set.activeSurfaces.push_back(&k.box(name, c, s, walls));
    };
    // 6.4 with these constants: the inner 6 plus both side walls, so the back and window walls
    // close the corners.
    const float w = kHalfWidth * 2 + kWall * 2;
    k.box("Floor", {0, -0.05f, -kDepth / 2}, {w, 0.1f, kDepth + kWall}, floor);
    // Lit from above, the ceiling would only get the ambient light and read grey.
    k.box("Ceiling", {0, kCeiling + 0.05f, -kDepth / 2}, {w, 0.1f, kDepth + kWall},
          Color::rgba8(236, 236, 232))
        .getComponent<platform::Renderer>()
        ->material()
        ->unlit = true;
    wall("Back wall", {0, kCeiling / 2, -kDepth - kWall / 2}, {w, kCeiling, kWall});
    wall("Left wall", {-kHalfWidth - kWall / 2, kCeiling / 2, -kDepth / 2},
         {kWall, kCeiling, kDepth});
    wall("Right wall", {kHalfWidth + kWall / 2, kCeiling / 2, -kDepth / 2},
         {kWall, kCeiling, kDepth});
    // What the bay leaves is split evenly: a 3.0 bay gives 1.7 a side, the left piece centred at
    // -2.35 and reaching from -3.2 to -1.5; a 3.9 bay gives 1.25.
    const float side = (w - bay.width) / 2;
    wall("Window wall left", {-bay.width / 2 - side / 2, kCeiling / 2, 0}, {side, kCeiling, kWall});
    wall("Window wall right", {bay.width / 2 + side / 2, kCeiling / 2, 0}, {side, kCeiling, kWall});
    // The bay starts at the floor, so wall is needed only above it: for a height of 2.6, a strip
    // 0.4 high centred at 2.8. A bay as high as the ceiling gets none, which avoids a box of zero
    // or negative height.
    if (bay.height < kCeiling)
        wall("Window wall top", {0, (bay.height + kCeiling) / 2, 0},
             {bay.width, kCeiling - bay.height, kWall});
}

// Stands at the foot of the bay, 0.065 inside the window wall's inner face, and goes on
// villa3ObjectstoHide so that the set's users can reach it.
void radiator(Maker& k, RoomSet& set) {
    set.villa3ObjectstoHide.push_back(
        &k.box("Radiator", {0, 0.33f, -0.2f}, {1.1f, 0.44f, 0.07f}, Color::rgba8(238, 238, 236)));
}

// Placed from the bay's width so that the curtains hang beside the opening: with 3.0, each is
// centred 1.7 out and spans 1.51 to 1.89, and the rail runs to 2.0.
void curtains(Maker& k, const models::Bay& bay, Color c) {
    for (float side : {-1.f, 1.f})
        k.box("Curtain", {side * (bay.width / 2 + 0.2f), 1.35f, -0.22f}, {0.38f, 2.5f, 0.06f}, c);
    k.box("Curtain rail", {0, 2.66f, -0.22f}, {bay.width + 1, 0.03f, 0.03f},
          Color::rgba8(80, 80, 84));
}

void bedroom(Maker& k) {
    k.box("Rug", {0.4f, 0.005f, -2.4f}, {2.6f, 0.01f, 1.8f}, Color::rgba8(196, 176, 150));
    k.box("Bed", {1.95f, 0.2f, -2.5f}, {2.0f, 0.4f, 1.6f}, wood(finish::Finish::Walnut));
    k.box("Mattress", {1.95f, 0.48f, -2.5f}, {1.94f, 0.16f, 1.52f}, Color::rgba8(246, 246, 244));
    k.box("Duvet", {1.7f, 0.58f, -2.5f}, {1.45f, 0.06f, 1.56f}, Color::rgba8(92, 124, 168));
    k.box("Pillow", {2.65f, 0.62f, -2.9f}, {0.38f, 0.12f, 0.6f}, Color::rgba8(236, 232, 224));
    k.box("Pillow", {2.65f, 0.62f, -2.1f}, {0.38f, 0.12f, 0.6f}, Color::rgba8(236, 232, 224));
    k.box("Headboard", {2.95f, 0.6f, -2.5f}, {0.08f, 1.2f, 1.7f}, wood(finish::Finish::Walnut));
    k.box("Nightstand", {2.7f, 0.25f, -1.35f}, {0.45f, 0.5f, 0.42f}, wood(finish::Finish::Walnut));
    k.box("Lamp", {2.7f, 0.68f, -1.35f}, {0.26f, 0.36f, 0.26f}, Color::rgba8(250, 236, 196),
          platform::MeshKind::Cylinder);
    k.box("Wardrobe", {-2.65f, 1.05f, -3.3f}, {0.6f, 2.1f, 1.6f}, wood(finish::Finish::LightOak));
    k.box("Picture", {-2.98f, 1.6f, -1.4f}, {0.03f, 0.6f, 0.8f}, Color::rgba8(60, 92, 120));
}

void bathroom(Maker& k) {
    // The back of the tiles lies on the wall's inner face at z = -5 and their front at -4.98, so
    // the towel, from -4.97 to -4.93, hangs just in front.
    k.box("Tiles", {0, 1.0f, -kDepth + 0.01f}, {6, 2, 0.02f}, Color::rgba8(226, 232, 236));
    k.box("Bathtub", {2.55f, 0.3f, -2.6f}, {0.8f, 0.6f, 1.7f}, Color::rgba8(250, 250, 250));
    k.box("Bath water", {2.55f, 0.55f, -2.6f}, {0.62f, 0.02f, 1.5f}, Color::rgba8(170, 210, 230));
    k.box("Vanity", {-2.7f, 0.42f, -2.2f}, {0.55f, 0.84f, 0.9f}, wood(finish::Finish::WhiteOak));
    k.box("Basin", {-2.7f, 0.9f, -2.2f}, {0.42f, 0.12f, 0.5f}, Color::rgba8(252, 252, 252),
          platform::MeshKind::Cylinder);
    k.box("Mirror", {-2.97f, 1.55f, -2.2f}, {0.03f, 0.8f, 0.6f}, Color::rgba8(200, 220, 230));
    k.box("Toilet", {-2.65f, 0.22f, -3.7f}, {0.45f, 0.44f, 0.5f}, Color::rgba8(250, 250, 250),
          platform::MeshKind::Cylinder);
    k.box("Cistern", {-2.9f, 0.6f, -3.7f}, {0.18f, 0.4f, 0.42f}, Color::rgba8(248, 248, 248));
    k.box("Towel", {1.2f, 1.2f, -kDepth + 0.05f}, {0.5f, 0.8f, 0.04f}, Color::rgba8(214, 120, 96));
}

// Heights meet exactly: units up to 0.88, worktop 0.88 to 0.92, hob 0.92 to 0.93, so raising the
// units means raising both others. The worktop's front edge stands 0.05 out over the units.
void kitchen(Maker& k) {
    k.box("Base units", {2.68f, 0.44f, -2.6f}, {0.62f, 0.88f, 3.2f},
          wood(finish::Finish::LightOak));
    k.box("Worktop", {2.66f, 0.9f, -2.6f}, {0.68f, 0.04f, 3.24f}, Color::rgba8(60, 62, 66));
    k.box("Hob", {2.66f, 0.925f, -2.9f}, {0.5f, 0.01f, 0.6f}, Color::rgba8(20, 20, 22));
    k.box("Wall units", {2.8f, 1.9f, -2.6f}, {0.36f, 0.7f, 3.2f}, wood(finish::Finish::LightOak));
    k.box("Fridge", {-2.6f, 0.95f, -4.3f}, {0.7f, 1.9f, 0.7f}, Color::rgba8(210, 214, 218));
    k.box("Table", {0.3f, 0.74f, -2.6f}, {1.2f, 0.04f, 0.8f}, wood(finish::Finish::Teak));
    k.box("Table leg", {0.3f, 0.36f, -2.6f}, {0.1f, 0.72f, 0.1f}, Color::rgba8(50, 50, 54));
    for (float sx : {-0.4f, 1.0f})
        k.box("Stool", {sx, 0.3f, -2.6f}, {0.36f, 0.6f, 0.36f}, Color::rgba8(180, 70, 52),
              platform::MeshKind::Cylinder);
}

void drawingRoom(Maker& k) {
    k.box("Rug", {0.6f, 0.005f, -2.6f}, {2.8f, 0.01f, 2.0f}, Color::rgba8(168, 60, 56));
    k.box("Sofa seat", {2.45f, 0.22f, -2.6f}, {0.95f, 0.44f, 2.3f}, Color::rgba8(74, 96, 120));
    k.box("Sofa back", {2.88f, 0.7f, -2.6f}, {0.22f, 0.6f, 2.3f}, Color::rgba8(68, 88, 112));
    // The arms sit 1.0 either side of the sofa's middle at z = -2.6, within the seat's length of
    // 2.3.
    for (float az : {-1.6f, -3.6f})
        k.box("Sofa arm", {2.45f, 0.5f, az}, {0.95f, 0.3f, 0.18f}, Color::rgba8(68, 88, 112));
    k.box("Coffee table", {1.2f, 0.22f, -2.6f}, {0.7f, 0.06f, 1.1f}, wood(finish::Finish::Walnut));
    k.box("Coffee table base", {1.2f, 0.1f, -2.6f}, {0.5f, 0.2f, 0.8f}, Color::rgba8(50, 40, 34));
    k.box("Armchair", {-2.3f, 0.3f, -2.2f}, {0.8f, 0.6f, 0.8f}, Color::rgba8(196, 170, 120));
    k.box("Sideboard", {-2.75f, 0.4f, -3.9f}, {0.45f, 0.8f, 1.6f}, wood(finish::Finish::DarkOak));
    k.box("Plant pot", {-2.4f, 0.2f, -0.7f}, {0.35f, 0.4f, 0.35f}, Color::rgba8(170, 96, 64),
          platform::MeshKind::Cylinder);
    k.box("Plant", {-2.4f, 0.8f, -0.7f}, {0.6f, 0.8f, 0.6f}, Color::rgba8(70, 132, 72));
    k.box("Floor lamp", {2.6f, 0.8f, -0.9f}, {0.05f, 1.6f, 0.05f}, Color::rgba8(40, 40, 40));
    k.box("Lamp shade", {2.6f, 1.7f, -0.9f}, {0.4f, 0.3f, 0.4f}, Color::rgba8(246, 236, 206),
          platform::MeshKind::Cylinder);
}

void balcony(Maker& k) {
    // A small sitting room upstairs, and the balcony outside its window wall.
    k.box("Sofa seat", {2.45f, 0.22f, -2.8f}, {0.95f, 0.44f, 2.0f}, Color::rgba8(120, 130, 96));
    k.box("Sofa back", {2.88f, 0.7f, -2.8f}, {0.22f, 0.6f, 2.0f}, Color::rgba8(110, 120, 88));
    k.box("Rug", {0.5f, 0.005f, -2.6f}, {2.4f, 0.01f, 1.8f}, Color::rgba8(210, 196, 170));
    // Its top is level with the room's floor at 0 and it starts at z = 0.1, the outer face of the
    // window wall, so the two floors meet without a gap.
    k.box("Balcony floor", {0, -0.08f, 1.2f}, {5.0f, 0.16f, 2.2f}, Color::rgba8(186, 176, 164));
    k.box("Railing top", {0, 1.0f, 2.25f}, {5.0f, 0.05f, 0.06f}, Color::rgba8(60, 62, 66));
    k.box("Railing glass", {0, 0.5f, 2.25f}, {4.9f, 0.9f, 0.02f},
          Color(0.75f, 0.88f, 0.95f, 0.35f));
    for (float side : {-1.f, 1.f})
        k.box("Railing side", {side * 2.48f, 0.5f, 1.2f}, {0.04f, 1.0f, 2.2f},
              Color::rgba8(60, 62, 66));
    k.box("Balcony chair", {-1.6f, 0.25f, 1.3f}, {0.5f, 0.5f, 0.5f}, Color::rgba8(214, 214, 208));
    k.box("Balcony table", {-0.9f, 0.35f, 1.4f}, {0.5f, 0.7f, 0.5f}, Color::rgba8(150, 110, 70),
          platform::MeshKind::Cylinder);
    k.box("Planter", {1.8f, 0.25f, 1.6f}, {0.9f, 0.5f, 0.35f}, Color::rgba8(120, 90, 70));
    k.box("Planter leaves", {1.8f, 0.7f, 1.6f}, {0.85f, 0.45f, 0.3f}, Color::rgba8(72, 136, 70));
    // Rises from the ceiling height of 3 to 5 and is wider than the room's 6.4, so the outside
    // camera has house above the window wall instead of sky.
    k.box("Facade", {0, kCeiling + 1.0f, 0}, {12, 2.0f, kWall}, Color::rgba8(196, 170, 150));
}

SceneObject& camera(platform::Engine& engine, SceneObject* parent, const char* name, Vec3 at,
                    Vec3 target, float fov, bool animator) {
    auto& o = engine.createObject(name, parent);
    o.transform().setLocalPosition(at);
    // Comes after the position, because the direction is worked out from where the camera stands.
    o.transform().lookAt(target);
    auto& c = o.addComponent<platform::Camera>();
    c.fieldOfView = fov;
    c.nearClip = 0.1f;
    c.farClip = 200;
    c.clearColour = kSky;
    if (animator)
        o.addComponent<platform::Animator>();
    return o;
}

} // namespace

const char* roomName(Room r) {
    switch (r) {
    case Room::DrawingRoom:
        return "DrawingRoom";
    case Room::Bedroom:
        return "Bedroom";
    case Room::Bathroom:
        return "Bathroom";
    case Room::Kitchen:
        return "Kitchen";
    case Room::Balcony:
        return "Balcony";
    }
    // Reached only by a value outside the enum; a new Room needs its own case here and in both
    // camera lookups.
    return "";
}

// The size one room asks for; build may give it a wider one, since a set shares its widest bay.
models::Bay RoomSet::bayFor(Room r) {
    return r == Room::Balcony ? models::Bay{3.9f, 2.6f, kWall} : models::Bay{3.0f, 2.6f, kWall};
}

SceneObject* RoomSet::interiorCamera(Room r) const {
    switch (r) {
    case Room::DrawingRoom:
        return interiorDrawing;
    case Room::Bedroom:
        return interiorBed;
    case Room::Bathroom:
        return interiorBath;
    case Room::Kitchen:
        return interiorKitchen;
    case Room::Balcony:
        return balconyInterior;
    }
    return nullptr;
}

SceneObject* RoomSet::exteriorCamera(Room r) const {
    switch (r) {
    case Room::DrawingRoom:
        return exteriorDrawing;
    case Room::Bedroom:
        return exteriorBed;
    case Room::Bathroom:
        return exteriorBath;
    case Room::Kitchen:
        return exxteriorKitchen;
    case Room::Balcony:
        return balconyExterior;
    }
    return nullptr;
}

RoomSet RoomSet::build(platform::Engine& engine, SceneObject* parent,
                       std::initializer_list<Room> which) {
    RoomSet set;
    set.root = &engine.createObject("Rooms", parent);
    set.wallColors = wallColourMaterials();
    // Settled before any room is made, because shell and curtains read set.bay: with Kitchen and
    // Balcony listed, the kitchen gets the 3.9 opening too. On equal widths the earlier bay stays.
    for (Room r : which) {
        const models::Bay b = bayFor(r);
        if (b.width > set.bay.width)
            set.bay = b;
    }
    platform::lighting(engine).ambient = Color(0.58f, 0.58f, 0.6f, 1);
    set.light = &engine.createObject("Light", set.root);
    set.light->transform().setLocalRotation(platform::Quat::lookRotation({0.25f, -0.85f, 0.45f}));
    set.light->addComponent<platform::Light>(Color::rgba8(255, 250, 240), 0.55f);

    bool first = true;
    for (Room r : which) {
        // The enum value, not the place in the list, picks the slot and the position, so a room
        // stands at the same x whatever else is built: index 3 gives x = 120.
        const auto i = size_t(r);
        const float x = kSpacing * float(i);
        auto& root = engine.createObject(roomName(r), set.root);
        set.rooms[i] = &root;
        set.bays[i] = {x, 0, 0};
        Maker k{engine, &root, x};
        const bool up = r == Room::Balcony;
        const Color floor = r == Room::Bathroom  ? Color::rgba8(150, 164, 176)
                            : r == Room::Kitchen ? Color::rgba8(176, 160, 140)
                                                 : Color::rgba8(168, 124, 84);
        shell(k, set, set.bay, floor, set.wallColors[kDefaultWallColour]);
        garden(k, up);
        if (r != Room::Balcony)
            radiator(k, set);
        curtains(k, set.bay,
                 r == Room::Bathroom ? Color::rgba8(236, 240, 244) : Color::rgba8(214, 196, 160));
        switch (r) {
        case Room::Bedroom:
            bedroom(k);
            break;
        case Room::Bathroom:
            bathroom(k);
            break;
        case Room::Kitchen:
            kitchen(k);
            break;
        case Room::DrawingRoom:
            drawingRoom(k);
            break;
        case Room::Balcony:
            balcony(k);
            break;
        }

        const Vec3 look{x, 1.35f, 0};
        const Vec3 inside = r == Room::Bathroom  ? Vec3{x + 0.3f, 1.5f, -3.9f}
                            : r == Room::Kitchen ? Vec3{x - 0.3f, 1.5f, -4.1f}
                                                 : Vec3{x, 1.45f, -4.4f};
        // Upstairs the camera is past the railing at z = 2.25; downstairs it is in front of the
        // hedge, whose near side is at 8.6, so neither blocks the view of the window.
        const Vec3 outside = up ? Vec3{x, 1.5f, 6.0f} : Vec3{x, 1.4f, 5.2f};
        // Rows follow the Room values, as i picks the row here and in slots below; reordering the
        // enum or adding a room means changing both tables.
        const char* names[kRoomCount][2] = {{"interiorDrawing", "exteriorDrawing"},
                                            {"interiorBed", "exteriorBed"},
                                            {"interiorBath", "exteriorBath"},
                                            {"interiorKitchen", "exxteriorKitchen"},
                                            {"balconyInterior", "balconyExterior"}};
        auto& in = camera(engine, set.root, names[i][0], inside, look, 60, true);
        auto& out = camera(engine, set.root, names[i][1], outside, {x, 1.3f, 0}, 55, false);
        // The first listed room's inside camera is the one left on, so the scene opens on a single
        // view and the order of the list decides which.
        in.setActive(first);
        out.setActive(false);
        first = false;
        SceneObject** slots[kRoomCount][2] = {{&set.interiorDrawing, &set.exteriorDrawing},
                                              {&set.interiorBed, &set.exteriorBed},
                                              {&set.interiorBath, &set.exteriorBath},
                                              {&set.interiorKitchen, &set.exxteriorKitchen},
                                              {&set.balconyInterior, &set.balconyExterior}};
        *slots[i][0] = &in;
        *slots[i][1] = &out;
    }
    return set;
}

} // namespace talvero::room
