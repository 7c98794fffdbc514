/*
 * Builds all the models of a table at once and keeps them in lists that can be switched, moved or
 * recoloured later. The Parts presets choose handle styles, finishes and starting materials for a
 * product range. build() first makes each model with its wall and its position for each room, then
 * a second pass adds glass, handles and screens. The window, wall, position and model lists run in
 * table order, so one index means the same model in each.
 */
#include "customise/common/models/ModelCatalogue.h"

#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/room/WallColours.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

#include <fmt/format.h>

namespace talvero::models {

namespace {

using platform::Color;
using platform::Material;
using platform::SceneObject;

ModelCatalogue::Materials aluminiumColours() {
    return {Material::make("White", Color::rgba8(244, 244, 242)),
            Material::make("Black", Color::rgba8(30, 30, 32)),
            Material::make("Titanium", Color::rgba8(150, 150, 156),
                           finish::finishTexture(finish::Finish::SilverBrush))};
}

} // namespace

ModelCatalogue::Parts ModelCatalogue::aluminiumWindowParts() {
    Parts p;
    // The keys are row families, looked up in build(); a family without an entry gets
    // parts.otherHandles.
    p.handleStyle = {{"Sliding", HandleStyle::Flush},
                     {"Casement", HandleStyle::Offset},
                     {"Tilt & Turn", HandleStyle::Straight}};
    p.finishes = finish::aluminiumFinishMaterials();
    p.colours = aluminiumColours();
    p.startFinish = 2; // White Pristine
    return p;
}

ModelCatalogue::Parts ModelCatalogue::upvcDoorParts() {
    Parts p;
    p.handleStyle = {{"CASEMENT", HandleStyle::Lever},
                     {"L&SD", HandleStyle::Patio},
                     {"S&FD", HandleStyle::Lever},
                     {"Sliding", HandleStyle::Pull}};
    p.finishes = finish::upvcFinishMaterials();
    p.colours = finish::handleColourMaterials();
    // Both numbers are positions in the lists just filled; one past the end gives a null material
    // in build(), not an error.
    p.startFinish = 2;
    p.startColour = 2;
    return p;
}

ModelCatalogue::Parts ModelCatalogue::aluminiumDoorParts() {
    Parts p;
    p.handleStyle = {{"Casement", HandleStyle::Lever},
                     {"L&SD", HandleStyle::Patio},
                     {"S&FD", HandleStyle::Lever},
                     {"SLIDING", HandleStyle::Pull},
                     {"S&S", HandleStyle::Flush}};
    p.finishes = finish::aluminiumFinishMaterials();
    p.colours = aluminiumColours();
    p.startFinish = 2;
    return p;
}

SceneObject* ModelCatalogue::window(std::string_view object) const {
    // Compares the objects' own names and returns the first match, or null when there is none.
    for (SceneObject* o : windows)
        if (o->name() == object)
            return o;
    return nullptr;
}

ModelCatalogue::Objects ModelCatalogue::frames(std::string_view family) const {
    Objects out;
    for (const BuiltModel& m : models)
        if (m.row->family == family)
            out.push_back(m.frame);
    return out;
}

ModelCatalogue::Objects ModelCatalogue::handles(std::string_view family) const {
    Objects out;
    // This relies on handlesByModel_ running parallel to models: build() adds an entry for each
    // model, an empty one when it makes no handles.
    for (size_t i = 0; i < models.size(); ++i)
        if (models[i].row->family == family)
            out.insert(out.end(), handlesByModel_[i].begin(), handlesByModel_[i].end());
    return out;
}

ModelCatalogue ModelCatalogue::build(platform::Engine& engine, SceneObject* parent,
                                     room::RoomSet& rooms, const ModelTable& table,
                                     const Parts& parts) {
    ModelCatalogue c;
    // Only the table's address is kept, and the models point at its rows, so the table must
    // outlive the catalogue.
    c.table = &table;
    c.Textures = parts.finishes;
    c._colors = parts.colours;
    SceneObject& root = engine.createObject(table.name(), parent);
    ModelBuilder b(engine, rooms.bay);
    auto wallMaterial = rooms.wallColors.size() > room::kDefaultWallColour
                            ? rooms.wallColors[room::kDefaultWallColour]
                            : nullptr;
    auto frame = parts.startFinish < c.Textures.size() ? c.Textures[parts.startFinish] : nullptr;
    auto colour = parts.startColour < c._colors.size() ? c._colors[parts.startColour] : nullptr;

    size_t home = 0;
    // Home is the first room that exists; with none, the clamp below keeps the index inside the
    // arrays.
    while (home < room::kRoomCount && !rooms.rooms[home])
        ++home;
    home = std::min(home, room::kRoomCount - 1);

    for (const ModelRow& row : table.rows()) {
        BuiltModel m = b.build(row, &root, frame, wallMaterial);
        Positions wp{}, lp{};
        for (size_t r = 0; r < room::kRoomCount; ++r) {
            // A missing room borrows the home bay, so its slot still holds a position.
            const platform::Vec3 bay = rooms.rooms[r] ? rooms.bays[r] : rooms.bays[home];
            // The window's origin is the frame's foot and needs the sill added; the wall's origin
            // is already on the floor.
            wp[r] = bay + platform::Vec3{0, row.sill, 0};
            lp[r] = bay;
        }
        m.window->transform().setLocalPosition(wp[home]);
        if (m.wall) {
            m.wall->transform().setLocalPosition(lp[home]);
        } else {
            // This wall hangs under the window, which is raised by the sill. Moving it down by as
            // much puts its foot on the floor: a sill of 0.9 gives a local y of -0.9.
            m.wall = &b.wallSection(row, row.object + " wall", m.window, wallMaterial);
            m.wall->transform().setLocalPosition({0, -row.sill, 0});
        }
        rooms.activeSurfaces.push_back(m.wall);
        // This must be read before the push below: only the first row finds the list empty and
        // starts shown.
        const bool shown = c.models.empty();
        m.window->setActive(shown);
        // A separate wall is switched along with its model; one under the window stays on and
        // leaves hiding to its parent.
        m.wall->setActive(shown || m.wall->parent() == m.window);
        c.windows.push_back(m.window);
        c.walls.push_back(m.wall);
        c.windowPositions.push_back(wp);
        c.wallPositions.push_back(lp);
        // The move comes last because the lines above still read m.
        c.models.push_back(std::move(m));
    }

    for (const BuiltModel& m : c.models) {
        const std::string& n = m.row->object;
        for (int p = 0; parts.glassLists && p < int(m.panes.size()); ++p) {
            c.singleGlass.push_back(
                &b.glass(m, p, 0, GlassSheet::Clear, fmt::format("{} single {}", n, p)));
            // Sheets are stored pane after pane across all models: the pane whose single sheet is
            // at 4 has its double sheets at 8 and 9 and its triple ones at 12 to 14. Only the
            // single sheets are left active.
            for (int l = 0; l < 2; ++l) {
                auto& g = b.glass(m, p, l, GlassSheet::Clear, fmt::format("{} double {}", n, p));
                g.setActive(false);
                c.doubleGlass.push_back(&g);
            }
            for (int l = 0; l < 3; ++l) {
                auto& g = b.glass(m, p, l, GlassSheet::Clear, fmt::format("{} triple {}", n, p));
                g.setActive(false);
                c.tripleGlass.push_back(&g);
            }
        }
        Objects hs;
        auto style = parts.handleStyle.find(m.row->family);
        const HandleStyle hsStyle =
            style != parts.handleStyle.end() ? style->second : parts.otherHandles;
        for (int h = 0; parts.familyHandles && h < int(m.handles.size()); ++h)
            hs.push_back(&b.handle(m, h, hsStyle, fmt::format("{} handle {}", n, h), colour));
        c.handlesByModel_.push_back(std::move(hs));
        auto screen = [&](Offer offer, MeshStyle s, const char* kind, Objects& list) {
            if (offer != Offer::Shown || !parts.screens)
                return;
            // The empty pane list asks mesh() for one screen across the whole model.
            auto& o = b.mesh(m, s, {}, fmt::format("{} {} mesh", n, kind));
            o.setActive(false);
            list.push_back(&o);
        };
        screen(m.row->offers.normalMesh, MeshStyle::Normal, "normal", c.normalMeshes);
        screen(m.row->offers.pullDownMesh, MeshStyle::PullDown, "pull-down", c.pullDownMeshes);
        screen(m.row->offers.pleatedMesh, MeshStyle::Pleated, "pleated", c.pleatedMeshes);
    }
    // With no glass made, normalGlassMat is left untouched, so a reader has to allow for that.
    if (!c.singleGlass.empty())
        if (auto* r = c.singleGlass.front()->getComponent<platform::Renderer>())
            c.normalGlassMat = r->material();
    c.frostedGlassMat = Material::make("Frosted glass", Color(0.93f, 0.95f, 0.97f, 0.84f));
    return c;
}

} // namespace talvero::models
