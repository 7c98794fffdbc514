/*
 * Turns a door table into a scene's doors with their glass, handles, hinges, trims, screens, bars
 * and camera positions. ModelCatalogue makes the doors and walls first, then one pass over the
 * models in table order adds the remaining parts through a shared ModelBuilder. Callers address
 * the flat arrays by position, so the order of that pass must not change. Handles, screens and
 * bars go into one parts_ entry per model, which the lookups by family or model index read back.
 */
#include "customise/common/models/DoorCatalogue.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace talvero::models {

namespace {

using platform::Color;
using platform::Material;
using platform::SceneObject;
using platform::Vec3;

const char* styleName(HandleStyle s) {
    // Indexed by the enumerator's numeric value, so the entries must stay in HandleStyle order and
    // a new style needs a name here.
    static const char* names[] = {"inline",   "flush", "pull",   "patio", "dline", "offset",
                                  "straight", "lever", "scroll", "dsc",   "bifold"};
    return names[size_t(s)];
}

const char* screenName(MeshStyle s) {
    switch (s) {
    case MeshStyle::Normal:
        return "normal";
    case MeshStyle::PullDown:
        return "pull-down";
    case MeshStyle::Pleated:
        return "pleated";
    }
    return "";
}

template <class Key>
DoorCatalogue::Objects listAt(const std::map<Key, DoorCatalogue::Objects>& lists, Key key) {
    // Uses find() because the map is const and a missing key is normal: it yields an empty list.
    auto it = lists.find(key);
    return it != lists.end() ? it->second : DoorCatalogue::Objects{};
}

// Distance at which a portrait camera of vertical field of view `fov` takes in `width` metres.
float distanceFor(float width, float fov) {
    // The vertical field of view is narrowed to the horizontal one by the 9:16 aspect. fov * pi /
    // 360 is half the angle in radians: for 60 degrees, tan(30) * 0.5625 is about 0.325, so 1.9 m
    // needs 1.9 / 2 / 0.325, about 2.9 m. The floor of 0.01 avoids dividing by zero.
    constexpr float kPortrait = 9.0f / 16.0f;
    const float half = std::tan(fov * 3.14159265f / 360.0f) * kPortrait;
    return width / 2 / std::max(half, 0.01f);
}

} // namespace

DoorCatalogue::Parts DoorCatalogue::upvcParts() {
    Parts p;
    p.models = ModelCatalogue::upvcDoorParts();
    p.models.glassLists = false;
    p.models.familyHandles = false;
    p.models.screens = false;
    // Keys are matched exactly, case included, against the family text of the table rows. The
    // first style in each list is the one shown at the start.
    p.handleStyles = {{"CASEMENT", {HandleStyle::Scroll}},
                      {"L&SD", {HandleStyle::Dsc}},
                      {"S&FD", {HandleStyle::BiFold}},
                      {"Sliding",
                       {HandleStyle::Inline, HandleStyle::Flush, HandleStyle::Pull,
                        HandleStyle::Patio, HandleStyle::DLine}}};
    // An entry by model name wins over one by family; build() looks them up in that order.
    p.screenPieces = {{"L&SD", 2}, {"S&FD", 2}};
    p.modelScreenPieces = {{"_slidingDoor4", 2}};
    p.hingeColours = {Material::make("Hinge bronze", Color::rgba8(92, 74, 52)),
                      Material::make("Hinge white", Color::rgba8(240, 240, 236))};
    p.startHingeColour = 1; // the doors start in White Pristine
    return p;
}

DoorCatalogue::Parts DoorCatalogue::aluminiumParts() {
    Parts p;
    p.models = ModelCatalogue::aluminiumDoorParts();
    p.models.glassLists = true;
    p.models.familyHandles = false;
    p.models.screens = false;
    // With sheets off, `glass` stays empty and firstGroup holds 0 for each model.
    p.sheets = false;
    // The sliding doors carry both their handles; which one shows is the customer's choice.
    p.handleStyles = {{"Casement", {HandleStyle::Lever}},
                      {"L&SD", {HandleStyle::Dsc}},
                      {"S&FD", {HandleStyle::Straight}},
                      {"SLIDING", {HandleStyle::Patio, HandleStyle::DLine}},
                      {"S&S", {HandleStyle::Flush}}};
    p.hingeColours = {Material::make("Hinge silver", Color::rgba8(168, 170, 174))};
    return p;
}

SceneObject* DoorCatalogue::door(std::string_view object) const {
    return models.window(object);
}

SceneObject* DoorCatalogue::wall(std::string_view object) const {
    // Null entries are skipped, and an unknown name gives null.
    for (SceneObject* o : walls)
        if (o && o->name() == object)
            return o;
    return nullptr;
}

DoorCatalogue::Objects DoorCatalogue::modelHandles(size_t model, HandleStyle style) const {
    return model < parts_.size() ? listAt(parts_[model].handles, style) : Objects{};
}

DoorCatalogue::Objects DoorCatalogue::screens(size_t model, MeshStyle style) const {
    return model < parts_.size() ? listAt(parts_[model].screens, style) : Objects{};
}

// Indices come back in ascending table order and fit both models.models and parts_, which build()
// fills in step.
std::vector<size_t> DoorCatalogue::ofFamily(std::string_view family) const {
    std::vector<size_t> out;
    for (size_t i = 0; i < models.models.size(); ++i)
        if (models.models[i].row->family == family)
            out.push_back(i);
    return out;
}

DoorCatalogue::Objects DoorCatalogue::handles(std::string_view family, HandleStyle style) const {
    Objects out;
    // The result runs door by door, and within a door handle by handle.
    for (size_t i : ofFamily(family)) {
        Objects h = modelHandles(i, style);
        out.insert(out.end(), h.begin(), h.end());
    }
    return out;
}

DoorCatalogue::Objects DoorCatalogue::bars(std::string_view family, int perPane) const {
    Objects out;
    // A perPane of 2 or more selects the double bars, anything lower the single ones.
    for (size_t i : ofFamily(family))
        out.push_back(perPane > 1 ? parts_[i].doubleBars : parts_[i].singleBars);
    return out;
}

DoorCatalogue DoorCatalogue::build(platform::Engine& engine, SceneObject* parent,
                                   room::RoomSet& rooms, const ModelTable& table,
                                   const Parts& parts) {
    DoorCatalogue c;
    c.models = ModelCatalogue::build(engine, parent, rooms, table, parts.models);
    c.doors = c.models.windows;
    c.walls = c.models.walls;
    c.hingeColours = parts.hingeColours;
    // Held by the catalogue through a shared pointer, so callers can go on adding parts after
    // build() returns.
    c.builder = std::make_shared<ModelBuilder>(engine, rooms.bay);
    ModelBuilder& b = *c.builder;

    // Finds the first room that exists, to place the cameras. The bound is tested before the array
    // is read, and if no room exists the index is brought back to the last bay, so the read below
    // stays in range.
    size_t home = 0;
    while (home < room::kRoomCount && !rooms.rooms[home])
        ++home;
    home = std::min(home, room::kRoomCount - 1);
    const Vec3 bay = rooms.bays[home];
    // A starting index beyond its list gives a null material instead of an out-of-range read; the
    // finish and hinge colour below work the same way.
    auto colour = parts.models.startColour < c.models._colors.size()
                      ? c.models._colors[parts.models.startColour]
                      : nullptr;
    auto finish = parts.models.startFinish < c.models.Textures.size()
                      ? c.models.Textures[parts.models.startFinish]
                      : nullptr;
    auto hingeColour = parts.startHingeColour < c.hingeColours.size()
                           ? c.hingeColours[parts.startHingeColour]
                           : nullptr;

    for (size_t i = 0; i < c.models.models.size(); ++i) {
        const BuiltModel& m = c.models.models[i];
        const ModelRow& row = *m.row;
        const std::string& n = row.object;
        ModelParts mp;

        // Must be recorded before this model's sheets are added. If the first model has two panes
        // it adds six sheets, so the second model records 6 / 3 = 2.
        c.firstGroup.push_back(int(c.glass.size() / 3));
        for (int p = 0; parts.sheets && p < int(m.panes.size()); ++p)
            for (int l = 0; l < 3; ++l) {
                auto& g =
                    b.glass(m, p, l, GlassSheet::Clear, fmt::format("glass {}", c.glass.size()));
                g.setActive(l == 0);
                c.glass.push_back(&g);
            }

        auto styles = parts.handleStyles.find(row.family);
        // A family without an entry gets no handles, and modelHandles() then returns an empty list
        // for it.
        if (styles != parts.handleStyles.end())
            for (size_t s = 0; s < styles->second.size(); ++s) {
                const HandleStyle style = styles->second[s];
                Objects& list = mp.handles[style];
                for (int h = 0; h < int(m.handles.size()); ++h) {
                    auto& o =
                        b.handle(m, h, style,
                                 fmt::format("{} {} handle {}", n, styleName(style), h), colour);
                    // All styles are built, but only the first listed starts visible: an aluminium
                    // "SLIDING" door shows Patio and hides DLine.
                    o.setActive(s == 0);
                    list.push_back(&o);
                }
            }

        for (int p = 0; p < int(m.panes.size()); ++p)
            for (SceneObject* h :
                 b.hinges(m, p, fmt::format("{} hinge {}", n, p), {finish, hingeColour}))
                c.hinges.push_back(h->getComponent<platform::Renderer>());

        // Four trims are made for each model whatever its shape, which keeps the index 4m + k
        // valid.
        for (int k = 0; k < 4; ++k) {
            auto& t = b.trim(m, TrimKind(k), fmt::format("trims {}", c.trims.size()));
            t.setActive(false);
            c.trims.push_back(&t);
        }

        int pieces = 1;
        if (auto it = parts.modelScreenPieces.find(n); it != parts.modelScreenPieces.end())
            pieces = it->second;
        else if (auto f = parts.screenPieces.find(row.family); f != parts.screenPieces.end())
            pieces = f->second;
        // Limits the pieces to the number of panes, so that none is left without a pane to cover.
        // The inner max keeps the upper bound at 1 for a model with no panes, since std::clamp
        // needs low <= high.
        pieces = std::clamp(pieces, 1, std::max(1, int(m.panes.size())));
        auto screen = [&](Offer offer, MeshStyle style) {
            // Returning before the map is touched leaves no entry, so screens() reports the style
            // as empty.
            if (offer != Offer::Shown)
                return;
            Objects& list = mp.screens[style];
            const int panes = int(m.panes.size());
            for (int k = 0; k < pieces; ++k) {
                std::vector<int> over;
                // Integer division shares the panes out without gaps or overlaps. With 3 panes in
                // 2 pieces, the first covers pane 0 (0 to 3 / 2 = 1) and the second panes 1 and 2.
                for (int p = panes * k / pieces; p < panes * (k + 1) / pieces; ++p)
                    over.push_back(p);
                auto& o =
                    b.mesh(m, style, over, fmt::format("{} {} mesh {}", n, screenName(style), k));
                o.setActive(false);
                list.push_back(&o);
            }
        };
        screen(row.offers.normalMesh, MeshStyle::Normal);
        screen(row.offers.pullDownMesh, MeshStyle::PullDown);
        screen(row.offers.pleatedMesh, MeshStyle::Pleated);

        // Both kinds are built for each model, so bars() can return one object per door without
        // checking for null.
        mp.singleBars = &b.bars(m, 1, fmt::format("{} single bars", n));
        mp.doubleBars = &b.bars(m, 2, fmt::format("{} double bars", n));
        mp.singleBars->setActive(false);
        mp.doubleBars->setActive(false);
        // Runs once per model, with nothing skipped, so an index into models.models is also valid
        // for parts_.
        c.parts_.push_back(std::move(mp));

        // The interior view from the room, the exterior from the balcony, each far enough back
        // to take in the door with a margin; the room's back wall limits the interior one, so
        // the widest doors fill its view.
        const float inside = std::clamp(distanceFor(row.width + 1.0f, 60), 2.6f, 4.8f);
        // A 0.9 m door gives 2.1 / 2 / 0.293, about 3.6 m, inside the limits; a 4 m door would
        // need about 8.9 m and is held at 8.
        const float outside = std::clamp(distanceFor(row.width + 1.2f, 55), 3.5f, 8.0f);
        // Set low, so the door stands in the upper part of the screen that the step panels
        // leave free.
        c.interiorCameras.push_back(bay + Vec3{0, 0.95f, -inside});
        // Interior cameras lie on the negative z side of the bay and exterior ones on the positive
        // side.
        c.exteriorCameras.push_back(bay + Vec3{0, 1.05f, outside});
    }
    // Without sheets there is no glass to read, and normalGlassMat keeps what
    // ModelCatalogue::build left in it.
    if (!c.glass.empty())
        if (auto* r = c.glass.front()->getComponent<platform::Renderer>())
            c.models.normalGlassMat = r->material();
    return c;
}

} // namespace talvero::models
