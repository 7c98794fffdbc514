/*
 * Assembles the casement doors and the wooden internal doors of a house scene. It runs
 * DoorCatalogue on four renamed uPVC rows, copies the resulting objects and materials into its own
 * arrays and moves those doors to the kitchen. The internal doors come afterwards, because they
 * reuse that catalogue's builder and a handle colour derived from it. The caller's RoomSet is
 * changed too: the internal wall joins its active surfaces.
 */
#include "customise/common/models/InternalDoorCatalogue.h"

#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/models/DoorCatalogue.h"
#include "customise/common/models/MeshBuilder.h"
#include "customise/common/models/ModelTable.h"
#include "customise/common/room/WallColours.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

#include <fmt/format.h>

namespace talvero::models {

namespace {

using platform::SceneObject;
using room::Room;

// The casement doors are the first four of the uPVC door table, under this scene's names.
ModelRow casementRow(size_t i) {
    // Works on a copy, so the shared table keeps its own names. The family text is carried over,
    // and the "CASEMENT" lookups in build() depend on it.
    ModelRow r = upvcDoorTable()[i];
    r.object = fmt::format("_CasementDoor{}", i + 1);
    r.wall = fmt::format("_Casement{}Wall", i + 1);
    return r;
}

// A wooden leaf: one slab per pane, set into the frame.
ModelRow internalRow(const char* object, const char* wall, std::vector<Tier> tiers) {
    ModelRow r;
    r.object = object;
    r.wall = wall;
    r.family = "Internal";
    r.kind = ModelKind::Door;
    r.width = 0.9f;
    r.height = 2.1f;
    r.sill = 0;
    r.frame = 0.06f;
    r.sash = 0.09f;
    r.mullion = 0.08f;
    r.tiers = std::move(tiers);
    return r;
}

const std::vector<ModelRow>& internalRows() {
    // Kept in one static vector; buildInternalDoors() recognises the first door by its address in
    // it.
    static const std::vector<ModelRow> rows{
        internalRow("_InternalKitchenDoor1", "_InternalKitchenWall",
                    {{1, {{1, Opening::SideHungLeft, 1}}}}),
        // Three panels one above the other; the first door's wall section serves both.
        internalRow("_InternalKitchenDoor2", "",
                    {{1, {{1, Opening::Fixed, 0}}},
                     {1, {{1, Opening::Fixed, 0}}},
                     {1, {{1, Opening::SideHungLeft, 1}}}}),
    };
    return rows;
}

SceneObject& slab(platform::Engine& engine, const BuiltModel& m, int pane,
                  std::shared_ptr<platform::Material> wood) {
    // Parented to the door, so the leaf moves and hides with it.
    auto& o = engine.createObject(fmt::format("{} leaf {}", m.row->object, pane), m.window);
    const PaneSlot& p = m.panes[size_t(pane)];
    MeshBuilder b;
    // Slightly wider and taller than the pane slot, so the edges of the leaf run into the frame
    // and leave no gap.
    b.box(p.centre, {p.size.x + 0.01f, p.size.y + 0.01f, 0.04f});
    o.addComponent<platform::Renderer>(platform::MeshKind::Custom, std::move(wood))
        .setMesh(b.build("Leaf"));
    return o;
}

} // namespace

InternalDoorCatalogue InternalDoorCatalogue::build(platform::Engine& engine, SceneObject* parent,
                                                   room::RoomSet& rooms) {
    InternalDoorCatalogue c;
    SceneObject& root = engine.createObject("Doors", parent);
    static const ModelTable casements(
        "casement doors", {casementRow(0), casementRow(1), casementRow(2), casementRow(3)});
    // This catalogue is local and goes away on return, so whatever callers need later has to be
    // copied into `c`.
    const DoorCatalogue doors =
        DoorCatalogue::build(engine, &root, rooms, casements, DoorCatalogue::upvcParts());
    c.finishes = doors.models.Textures;
    c.internalFinishes = finish::internalDoorFinishMaterials();
    const auto& colours = doors.models._colors; // chrome, gold, white, black
    // Reorders to white, gold, black, chrome. With fewer than four colours the list stays empty
    // and the levers get a null material.
    if (colours.size() >= 4)
        c.handleColours = {colours[2], colours[1], colours[3], colours[0]};
    c.glass = doors.glass;
    c.trims = doors.trims;
    c.handles = doors.handles("CASEMENT", HandleStyle::Scroll);
    c.singleBars = doors.bars("CASEMENT", 1);
    c.doubleBars = doors.bars("CASEMENT", 2);
    c.casementWood = doors.frames("CASEMENT");
    c.hinges = doors.hinges;
    c.hingeColours = doors.hingeColours;
    const auto kitchen = size_t(Room::Kitchen);
    // Stops at the shorter of the two lists; slots without a door stay null.
    for (size_t i = 0; i < c.casementDoors.size() && i < doors.doors.size(); ++i) {
        c.casementDoors[i] = doors.doors[i];
        c.casementWalls[i] = doors.walls[i];
        c.casementDoors[i]->transform().setLocalPosition(doors.models.windowPositions[i][kitchen]);
        c.casementWalls[i]->transform().setLocalPosition(doors.models.wallPositions[i][kitchen]);
        const auto pleated = doors.screens(i, MeshStyle::Pleated);
        // Only the first piece is kept, and null marks a door that offers no pleated screen.
        c.pleated[i] = pleated.empty() ? nullptr : pleated.front();
    }

    // The order here sets the indices of internalPositions; element 2, the kitchen, is read below
    // as the starting place.
    for (Room r : {Room::DrawingRoom, Room::Bedroom, Room::Kitchen, Room::Bathroom})
        c.internalPositions.push_back(rooms.bays[size_t(r)]);
    auto wall = rooms.wallColors.size() > room::kDefaultWallColour
                    ? rooms.wallColors[room::kDefaultWallColour]
                    : nullptr;
    auto wood = c.internalFinishes.empty() ? nullptr : c.internalFinishes.front();
    auto lever = c.handleColours.size() > 3 ? c.handleColours[3] : nullptr;
    InternalDoors internal = buildInternalDoors(engine, &root, *doors.builder,
                                                c.internalPositions[2], wood, wall, lever);
    c.internalDoor1 = internal.door1;
    c.internalDoor2 = internal.door2;
    c.internalWall = internal.wall;
    c.internalWood = std::move(internal.wood);
    // The wall is null when there was no wall colour to build it with, and a null must not enter
    // the surface list.
    if (c.internalWall)
        rooms.activeSurfaces.push_back(c.internalWall);
    return c;
}

InternalDoorCatalogue::InternalDoors InternalDoorCatalogue::buildInternalDoors(
    platform::Engine& engine, SceneObject* parent, ModelBuilder& b, platform::Vec3 position,
    std::shared_ptr<platform::Material> wood, std::shared_ptr<platform::Material> wall,
    std::shared_ptr<platform::Material> lever) {
    InternalDoors d;
    for (const ModelRow& row : internalRows()) {
        const bool first = &row == &internalRows().front();
        BuiltModel m = b.build(row, parent, wood, first ? wall : nullptr);
        // Only the first door's wall is kept, and only when a wall material was given. Any other
        // wall the builder made is destroyed, so no stray section remains in the scene.
        if (m.wall) {
            if (first && wall) {
                d.wall = m.wall;
                m.wall->transform().setLocalPosition(position);
                m.wall->setActive(false);
            } else {
                engine.destroy(m.wall);
            }
        }
        // Both doors get the same position and would overlap if shown together.
        m.window->transform().setLocalPosition(position);
        m.window->setActive(false);
        // Gathers the frame first and then its leaves, door by door, so one pass over the list
        // repaints all the wood.
        d.wood.push_back(m.frame);
        for (int p = 0; p < int(m.panes.size()); ++p)
            d.wood.push_back(&slab(engine, m, p, wood));
        for (int h = 0; h < int(m.handles.size()); ++h)
            b.handle(m, h, HandleStyle::Lever, fmt::format("{} handle {}", row.object, h), lever);
        (first ? d.door1 : d.door2) = m.window;
    }
    return d;
}

} // namespace talvero::models
