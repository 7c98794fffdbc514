#include "customise/common/models/InternalDoorCatalogue.h"

#include "customise/common/finishes/FinishMaterials.h"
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
    ModelRow r = upvcDoorTable()[i];
    r.object = fmt::format("_CasementDoor{}", i + 1);
    r.wall = fmt::format("_Casement{}Wall", i + 1);
    return r;
}

// A wooden leaf: one slab per pane, set into the frame.
ModelRow internalRow(const char* object, std::vector<Tier> tiers) {
    ModelRow r;
    r.object = object;
    r.wall = "_InternalKitchenWall";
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
    static const std::vector<ModelRow> rows{
        internalRow("_InternalKitchenDoor1", {{1, {{1, Opening::SideHungLeft, 1}}}}),
        // Three panels one above the other.
        internalRow("_InternalKitchenDoor2", {{1, {{1, Opening::Fixed, 0}}},
                                              {1, {{1, Opening::Fixed, 0}}},
                                              {1, {{1, Opening::SideHungLeft, 1}}}}),
    };
    return rows;
}

SceneObject& slab(platform::Engine& engine, const BuiltModel& m, int pane,
                  std::shared_ptr<platform::Material> wood) {
    auto& o = engine.createObject(fmt::format("{} leaf {}", m.row->object, pane), m.window);
    const PaneSlot& p = m.panes[size_t(pane)];
    MeshBuilder b;
    b.box(p.centre, {p.size.x + 0.01f, p.size.y + 0.01f, 0.04f});
    o.addComponent<platform::Renderer>(platform::MeshKind::Custom, std::move(wood))
        .setMesh(b.build("Leaf"));
    return o;
}

} // namespace

InternalDoorCatalogue InternalDoorCatalogue::build(platform::Engine& engine, SceneObject* parent,
                                                   room::RoomSet& rooms) {
    InternalDoorCatalogue c;
    c.finishes = finish::upvcFinishMaterials();
    c.internalFinishes = finish::internalDoorFinishMaterials();
    const auto colours = finish::handleColourMaterials(); // chrome, gold, white, black
    c.handleColours = {colours[2], colours[1], colours[3], colours[0]};
    SceneObject& root = engine.createObject("Doors", parent);
    ModelBuilder b(engine, rooms.bay);
    auto wall = rooms.wallColors.size() > room::kDefaultWallColour
                    ? rooms.wallColors[room::kDefaultWallColour]
                    : nullptr;
    auto at = [&](Room r) { return rooms.bays[size_t(r)]; };

    static const std::array<ModelRow, 4> casements{casementRow(0), casementRow(1), casementRow(2),
                                                   casementRow(3)};
    for (size_t i = 0; i < casements.size(); ++i) {
        BuiltModel m =
            b.build(casements[i], &root, c.finishes[size_t(finish::Finish::WhitePristine)], wall);
        m.window->transform().setLocalPosition(at(Room::Kitchen));
        m.wall->transform().setLocalPosition(at(Room::Kitchen));
        rooms.activeSurfaces.push_back(m.wall);
        m.window->setActive(i == 0);
        m.wall->setActive(i == 0);
        c.casementDoors[i] = m.window;
        c.casementWalls[i] = m.wall;
        c.casementWood.push_back(m.frame);
        const std::string& n = m.row->object;
        for (int p = 0; p < int(m.panes.size()); ++p)
            for (int l = 0; l < 3; ++l) {
                auto& g =
                    b.glass(m, p, l, GlassSheet::Clear, fmt::format("{} glass {} {}", n, p, l));
                g.setActive(l == 0);
                c.glass.push_back(&g);
            }
        for (TrimKind k :
             {TrimKind::Bullnose, TrimKind::LTrim, TrimKind::Pencil, TrimKind::Quadrant}) {
            auto& t = b.trim(m, k, fmt::format("{} trim {}", n, int(k)));
            t.setActive(false);
            c.trims.push_back(&t);
        }
        for (int h = 0; h < int(m.handles.size()); ++h) {
            auto& o = b.handle(m, h, HandleStyle::Lever, fmt::format("{} handle {}", n, h),
                               c.handleColours[1]);
            o.setActive(false);
            c.handles.push_back(&o);
        }
        auto& mesh = b.mesh(m, MeshStyle::Pleated, {}, fmt::format("{} pleated mesh", n));
        mesh.setActive(false);
        c.pleated[i] = &mesh;
        for (auto [list, perPane] : {std::pair{&c.singleBars, 1}, std::pair{&c.doubleBars, 2}}) {
            auto& bars = b.bars(m, perPane, fmt::format("{} bars {}", n, perPane));
            bars.setActive(false);
            list->push_back(&bars);
        }
    }

    const std::array<Room, 4> byPosition{Room::DrawingRoom, Room::Bedroom, Room::Kitchen,
                                         Room::Bathroom};
    for (Room r : byPosition)
        c.internalPositions.push_back(at(r));
    auto wood = c.internalFinishes.empty() ? nullptr : c.internalFinishes.front();
    for (const ModelRow& row : internalRows()) {
        const bool first = &row == &internalRows().front();
        ModelRow own = row;
        if (!first)
            own.wall.clear(); // the first door's wall section serves both
        BuiltModel m = b.build(first ? row : own, &root, wood, wall);
        if (first) {
            c.internalWall = m.wall;
            rooms.activeSurfaces.push_back(m.wall);
            m.wall->transform().setLocalPosition(c.internalPositions[2]);
            m.wall->setActive(false);
        }
        m.window->transform().setLocalPosition(c.internalPositions[2]);
        m.window->setActive(false);
        c.internalWood.push_back(m.frame);
        for (int p = 0; p < int(m.panes.size()); ++p)
            c.internalWood.push_back(&slab(engine, m, p, wood));
        for (int h = 0; h < int(m.handles.size()); ++h)
            b.handle(m, h, HandleStyle::Lever, fmt::format("{} handle {}", row.object, h),
                     c.handleColours[3]);
        (first ? c.internalDoor1 : c.internalDoor2) = m.window;
    }
    return c;
}

} // namespace talvero::models
