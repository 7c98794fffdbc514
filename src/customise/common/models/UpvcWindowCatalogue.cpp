/*
 * Builds the uPVC window models with their glass, trims, handles, screens, bars and grills, and
 * keeps the scene objects in lists for the window customisers. The models come first, one for each
 * table row, because the later parts are fitted to a built model picked by its Row index. Glass is
 * laid from index sets, where the number of a sheet decides its pane and layer. Once built, the
 * catalogue hands its option lists to the option fields and finds windows and walls by object
 * name.
 */
#include "customise/common/models/UpvcWindowCatalogue.h"

#include "customise/common/choices/UpvcWindowOptionFields.h"
#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/models/GlassIndexSets.h"
#include "customise/common/room/RoomSet.h"
#include "customise/common/room/WallColours.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace talvero::models {

namespace {

using platform::SceneObject;
using Objects = UpvcWindowCatalogue::Objects;

// Rows of upvcWindowTable().
enum Row { C1, C2, C3, C4, C5, C6, TT1, TT2, S1, S2, S3, S4, CO1, CO2, CO3, CO4, V1, V2, V3, V4 };

// Which model pane each pane position of a glass array is: {row, pane} in position order.
struct Place {
    // Index into the built models, which stand in table order; -1 marks a position without a pane.
    int row;
    // Pane number within that model, or ModelBuilder::kEveryPane for the whole model.
    int pane;
};

// Turns "this row owns these positions" into a table indexed by position. The place of a number in
// its list is the pane number: {C3, {3, 4, 7}} makes position 7 pane 2 of C3. Positions not listed
// stay {-1, -1}, and those at or past `count` are dropped.
std::vector<Place> places(std::initializer_list<std::pair<int, std::vector<int>>> byRow,
                          size_t count) {
    std::vector<Place> out(count, {-1, -1});
    for (const auto& [row, positions] : byRow)
        for (size_t p = 0; p < positions.size(); ++p)
            if (size_t(positions[p]) < count)
                out[size_t(positions[p])] = {row, int(p)};
    return out;
}

bool contains(const std::vector<int>& v, int i) {
    return std::find(v.begin(), v.end(), i) != v.end();
}

// Lays out one glass array: each single-glazing pane starts a pane position, the sheets after
// it are its further layers; a sheet only the frosted choice shows is frosted (on the model of
// row `frostedRow` only, unless it is -1).
Objects layGlass(ModelBuilder& b, const std::vector<BuiltModel>& models, const GlassIndexSets& s,
                 const std::vector<Place>& at, const char* name, int frostedRow = -1) {
    Objects out;
    // Both carry over from sheet to sheet, so the sheets have to be visited in index order.
    int position = 0, layer = 0;
    for (int i = 0; i < s.length; ++i) {
        auto first = std::find(s.single.begin(), s.single.end(), i);
        if (first != s.single.end()) {
            // The position is the place within s.single, not the sheet index. With s.single = {0,
            // 3}, sheets 0, 1 and 2 belong to position 0 as layers 0, 1 and 2 when all are clear,
            // and sheet 3 starts position 1 at layer 0.
            position = int(first - s.single.begin());
            layer = 0;
        }
        const Place p = size_t(position) < at.size() ? at[size_t(position)] : Place{-1, -1};
        // A sheet that double glazing also uses stays clear. With a frostedRow, frosted sheets on
        // other rows are laid as clear ones and take a layer.
        const bool frosted = contains(s.frosted, i) && !contains(s.doubled, i) &&
                             (frostedRow < 0 || p.row == frostedRow);
        const std::string n = fmt::format("{} {}", name, i);
        // A skipped sheet leaves no gap in the result, so the array lines up with the index sets
        // only while each position has a row.
        if (p.row < 0) {
            platform::log::error("model library: {} has no pane", n);
            continue;
        }
        SceneObject& o = b.glass(models[size_t(p.row)], p.pane, frosted ? 0 : layer,
                                 frosted ? GlassSheet::Frosted : GlassSheet::Clear, n);
        // A frosted sheet lies at layer 0 in place of the clear one, so it must not push later
        // clear sheets a layer further.
        if (!frosted)
            ++layer;
        // Single glazing is the starting choice; the further layers and frosted sheets wait
        // hidden.
        o.setActive(contains(s.single, i));
        out.push_back(&o);
    }
    return out;
}

} // namespace

// Call this on a catalogue that build has filled. The separate casement and villa handles have no
// field of their own here; they are reached through _HandleMat.
void UpvcWindowCatalogue::giveOptionsTo(choices::UpvcWindowOptionFields& f) const {
    f.glass = glass;
    f.villaGlass = villaGlass;
    f.slidingGlass = slidingGlass;
    f.trims = trims;
    f._HandleComb1 = _HandleComb1;
    f._HandleComb2 = _HandleComb2;
    f._HandleComb3 = _HandleComb3;
    f._HandleComb4 = _HandleComb4;
    f._HandleSliding1 = _HandleSliding1;
    f._HandleSliding2 = _HandleSliding2;
    f._HandleSliding3 = _HandleSliding3;
    f._HandleSliding4 = _HandleSliding4;
    f._HandleMatinline = _HandleMatinline;
    f._HandleMatFlush = _HandleMatFlush;
    f._HandleMatPull = _HandleMatPull;
    f._HandleMatPatio = _HandleMatPatio;
    f._HandleMatDline = _HandleMatDline;
    f._HandleMat = _HandleMat;
    f._colors = _colors;
    f._NormalmeshVilla1 = _NormalmeshVilla1;
    f._NormalMeshVilla2 = _NormalMeshVilla2;
    f._NormalMeshVilla3 = _NormalMeshVilla3;
    f._NormalMeshVilla4 = _NormalMeshVilla4;
    f._normalMeshComb4 = _normalMeshComb4;
    f._normalMeshSliding4 = _normalMeshSliding4;
    f._normalMeshComb1 = _normalMeshComb1;
    f._normalMeshComb3 = _normalMeshComb3;
    f._normalMeshSliding3 = _normalMeshSliding3;
    // The fields count casements from 1 and the array from 0.
    f._pulldownCasement1 = pulldown[0];
    f._pulldownCasement2 = pulldown[1];
    f._pulldownCasement3 = pulldown[2];
    f._pulldownCasement4 = pulldown[3];
    f._pulldownCasement5 = pulldown[4];
    f._pulldownCasement6 = pulldown[5];
    f.SingleGeorgianCasement = SingleGeorgianCasement;
    f.DoubleGeorgianCasement = DoubleGeorgianCasement;
    f._grillMesh = _grillMesh;
    f._grillMeshVilla2_1 = _grillMeshVilla2_1;
    f._grillMeshVilla2_2 = _grillMeshVilla2_2;
    f._grillMeshVilla3_1 = _grillMeshVilla3_1;
    f._grillMeshVilla3_2 = _grillMeshVilla3_2;
    f._grillMeshVilla4_1 = _grillMeshVilla4_1;
    f._grillMeshVilla4_2 = _grillMeshVilla4_2;
}

// Gives null when no window has that name.
SceneObject* UpvcWindowCatalogue::window(std::string_view object) const {
    for (SceneObject* o : windows)
        if (o && o->name() == object)
            return o;
    return nullptr;
}

// The null test is needed here: a model without a wall keeps a null entry, so that walls and
// windows share their indexes.
SceneObject* UpvcWindowCatalogue::wall(std::string_view object) const {
    for (SceneObject* o : walls)
        if (o && o->name() == object)
            return o;
    return nullptr;
}

// The table must have its rows in the order of Row, since rows are picked by number without a
// check. Textures and _colors each need at least three entries. It also adds the walls to the
// active surfaces of `rooms`.
UpvcWindowCatalogue UpvcWindowCatalogue::build(platform::Engine& engine, SceneObject* parent,
                                               room::RoomSet& rooms, Glazing glazing) {
    UpvcWindowCatalogue c;
    c.table = &upvcWindowTable();
    c.Textures = finish::upvcFinishMaterials();
    c._colors = finish::handleColourMaterials();
    SceneObject& root = engine.createObject("Windows", parent);
    ModelBuilder b(engine, rooms.bay);
    // A palette too short to hold the default colour gives a null material instead of a read past
    // its end.
    auto wallMaterial = rooms.wallColors.size() > room::kDefaultWallColour
                            ? rooms.wallColors[room::kDefaultWallColour]
                            : nullptr;

    // The first room built is where the models stand until the room set-up moves them.
    size_t home = 0;
    while (home < 4 && !rooms.rooms[home])
        ++home;
    // With no room built, the balcony's bay serves as the standing place.
    if (home == 4)
        home = size_t(room::Room::Balcony);

    for (const ModelRow& row : c.table->rows()) {
        BuiltModel m = b.build(row, &root, c.Textures[2], wallMaterial);
        Positions wp{}, lp{};
        for (size_t r = 0; r < 4; ++r) {
            // A room that was not built borrows the home bay, so each of the four entries holds a
            // usable position.
            const platform::Vec3 bay = rooms.rooms[r] ? rooms.bays[r] : rooms.bays[home];
            // Only the window is raised by its sill; the wall section starts at the bay itself. A
            // sill of 0.9 puts the window 0.9 m above its wall's origin.
            wp[r] = bay + platform::Vec3{0, row.sill, 0};
            lp[r] = bay;
        }
        const platform::Vec3 start = rooms.bays[home];
        m.window->transform().setLocalPosition(start + platform::Vec3{0, row.sill, 0});
        if (m.wall) {
            m.wall->transform().setLocalPosition(start);
            rooms.activeSurfaces.push_back(m.wall);
        }
        // Must be read before this model is added below: the list is empty only for the first row,
        // so just that model starts shown.
        const bool shown = c.models.empty();
        m.window->setActive(shown);
        if (m.wall)
            m.wall->setActive(shown);
        // These five lists grow together, so one index means the same model in all of them. The
        // model is moved in last because its pointers are still read before that.
        c.windows.push_back(m.window);
        c.walls.push_back(m.wall);
        c.windowPositions.push_back(wp);
        c.wallPositions.push_back(lp);
        c.models.push_back(std::move(m));
    }
    const auto& M = c.models;
    // Collects the outer frames of the given rows, so that a finish can be painted on one family
    // at a time.
    auto frames = [&](std::initializer_list<int> rows) {
        Objects out;
        for (int r : rows)
            out.push_back(M[size_t(r)].frame);
        return out;
    };
    c.wood = frames({C1, C2, C3, C4, C5, C6});
    c.tiltTurnWood = frames({TT1, TT2});
    c.SlidingWood = frames({S1, S2, S3, S4});
    c.CombWood = frames({CO1, CO2, CO3, CO4});
    c.VillaWood = frames({V1, V2, V3, V4});

    if (glazing == Glazing::Live) {
        // Each used pane position is one whole model; the others hold no glass.
        const int every = ModelBuilder::kEveryPane;
        // The entry index is the position in the live sets. The {C1, -1} entries name a real row,
        // so layGlass still makes an object for them and later sheets keep their index; {-1, -1}
        // would drop them.
        const std::vector<Place> at{
            {C5, every},  {C2, every},  {C3, every}, {C6, every}, {TT1, every}, {TT2, every},
            {CO1, every}, {C1, -1},     {C1, every}, {C1, -1},    {CO2, every}, {CO3, every},
            {C4, every},  {CO4, every}, {C1, -1},    {C1, -1},    {C1, -1}};
        // Passing C5 limits frosted glass to that model.
        c.glass = layGlass(b, M, liveWindowGlassSets(), at, "glass", C5);
    } else {
        // The positions do not run in row order: position 7 is the third pane of C3, and position
        // 9 the first pane of CO1. Villa and sliding windows have arrays of their own below.
        c.glass = layGlass(b, M, windowGlassSets(),
                           places({{C5, {0}},
                                   {C2, {1, 2}},
                                   {C3, {3, 4, 7}},
                                   {C1, {5, 6}},
                                   {C4, {8, 10, 11}},
                                   {C6, {12, 13, 14}},
                                   {TT1, {15}},
                                   {TT2, {16, 17}},
                                   {CO1, {9, 18, 19}},
                                   {CO2, {20, 21, 22}},
                                   {CO3, {23, 24, 25}},
                                   {CO4, {26, 27, 28, 29}}},
                                  windowGlassSets().single.size()),
                           "glass");
    }
    c.villaGlass =
        layGlass(b, M, villaGlassSets(),
                 places({{V1, {0, 1}}, {V2, {2, 3, 4}}, {V3, {5, 6, 7}}, {V4, {8, 9, 10}}},
                        villaGlassSets().single.size()),
                 "villaGlass");
    c.slidingGlass =
        layGlass(b, M, slidingGlassSets(),
                 places({{S1, {0, 1}}, {S2, {2, 3, 4}}, {S3, {5, 6}}, {S4, {7, 8, 9, 10}}},
                        slidingGlassSets().single.size()),
                 "slidingGlass");

    // Four trims a model, laid model by model, so trim t of row k is at k * 4 + t: kind 3 of TT1
    // (row 6) is trim 27. Handlers can find a trim by this sum, so the loop order matters.
    for (size_t k = 0; k < M.size(); ++k)
        for (int t = 0; t < 4; ++t) {
            SceneObject& o = b.trim(M[k], TrimKind(t), fmt::format("trims {}", k * 4 + size_t(t)));
            o.setActive(false);
            c.trims.push_back(&o);
        }

    // Handles: white until a colour is chosen; the offset set, the tilt & turn handles and the
    // inline groups show, so each model starts with a handle of the style its family gets.
    const auto white = c._colors[2];
    auto one = [&](int row, int spot, HandleStyle style, const std::string& name) {
        return &b.handle(M[size_t(row)], spot, style, name, white);
    };
    // Makes one offset handle on each of the spots 0 to n - 1, in spot order.
    auto some = [&](int row, int n, const char* name) {
        Objects out;
        for (int i = 0; i < n; ++i)
            out.push_back(one(row, i, HandleStyle::Offset, fmt::format("{} {}", name, i)));
        return out;
    };
    c._Handle = one(C1, 0, HandleStyle::Offset, "_Handle");
    c._case2Handle = one(C2, 0, HandleStyle::Offset, "_case2Handle");
    c._case5Handle = one(C5, 0, HandleStyle::Offset, "_case5Handle");
    c._case6Handle = one(C6, 0, HandleStyle::Offset, "_case6Handle");
    c._case3Handle = some(C3, 2, "_case3Handle");
    c._case4Handle = some(C4, 2, "_case4Handle");
    c._villa1Handle = some(V1, 2, "_villa1Handle");
    c._villa2Handle = some(V2, 4, "_villa2Handle");
    c._villa3Handle = some(V3, 4, "_villa3Handle");
    c._villa4Handle = some(V4, 4, "_villa4Handle");
    c.HandleTT1 = one(TT1, 0, HandleStyle::Inline, "HandleTT1");
    c.HandleTT2 = one(TT2, 0, HandleStyle::Inline, "HandleTT2");
    // Gathers the offset handles of the casement and villa windows into one list, so a colour can
    // reach them together.
    c._HandleMat = {c._Handle, c._case2Handle, c._case5Handle, c._case6Handle};
    for (const Objects* set : {&c._case3Handle, &c._case4Handle, &c._villa1Handle, &c._villa2Handle,
                               &c._villa3Handle, &c._villa4Handle})
        c._HandleMat.insert(c._HandleMat.end(), set->begin(), set->end());
    // This assignment replaces the whole list, so it has to come before the grouped calls, which
    // append their inline handles to it.
    c._HandleMatinline = {c.HandleTT1, c.HandleTT2};

    const HandleStyle styles[5] = {HandleStyle::Inline, HandleStyle::Flush, HandleStyle::Pull,
                                   HandleStyle::Patio, HandleStyle::DLine};
    // Runs parallel to `styles`: entry s collects the handles of style s from all the grouped
    // models.
    Objects* targets[5] = {&c._HandleMatinline, &c._HandleMatFlush, &c._HandleMatPull,
                           &c._HandleMatPatio, &c._HandleMatDline};
    // Puts the five styles on the same g spots, style by style. With g = 3, handles 0 to 2 are
    // inline, 3 to 5 flush, 6 to 8 pull, 9 to 11 patio and 12 to 14 D-line; handle 4 is the flush
    // one on spot 1.
    auto grouped = [&](int row, int g, const char* name) {
        Objects out;
        for (int s = 0; s < 5; ++s)
            for (int j = 0; j < g; ++j) {
                SceneObject* h = one(row, j, styles[s], fmt::format("{} {}", name, out.size()));
                // Only the inline set starts shown, as the styles share their spots and would
                // overlap.
                h->setActive(s == 0);
                // The same object goes into the style's list and the model's list, so colouring by
                // style and showing by model act on one handle.
                targets[s]->push_back(h);
                out.push_back(h);
            }
        return out;
    };
    // The number is the count of handle spots used on that model, so the group holds five times as
    // many handles.
    c._HandleComb1 = grouped(CO1, 3, "_HandleComb1");
    c._HandleComb2 = grouped(CO2, 3, "_HandleComb2");
    c._HandleComb3 = grouped(CO3, 3, "_HandleComb3");
    c._HandleComb4 = grouped(CO4, 4, "_HandleComb4");
    c._HandleSliding1 = grouped(S1, 2, "_HandleSliding1");
    c._HandleSliding2 = grouped(S2, 3, "_HandleSliding2");
    c._HandleSliding3 = grouped(S3, 2, "_HandleSliding3");
    c._HandleSliding4 = grouped(S4, 4, "_HandleSliding4");

    // Hides a freshly built part and gives its address, so it can wrap a builder call directly.
    auto off = [](SceneObject& o) {
        o.setActive(false);
        return &o;
    };
    auto screen = [&](int row, std::vector<int> panes, const std::string& name) {
        return off(b.mesh(M[size_t(row)], MeshStyle::Normal, std::move(panes), name));
    };
    // Makes one screen object for each set of panes; panes in one set can only be shown and hidden
    // together.
    auto screens = [&](int row, std::initializer_list<std::vector<int>> sets, const char* name) {
        Objects out;
        for (const auto& panes : sets)
            out.push_back(screen(row, panes, fmt::format("{} {}", name, out.size())));
        return out;
    };
    // V1 has one screen across panes 0 and 1, while V2 to V4 have a separate screen for each, so
    // their two sides can be switched apart.
    c._NormalmeshVilla1 = screens(V1, {{0, 1}}, "_NormalmeshVilla1");
    c._NormalMeshVilla2 = screens(V2, {{0}, {1}}, "_NormalMeshVilla2");
    c._NormalMeshVilla3 = screens(V3, {{0}, {1}}, "_NormalMeshVilla3");
    c._NormalMeshVilla4 = screens(V4, {{0}, {1}}, "_NormalMeshVilla4");
    c._normalMeshComb4 = screens(CO4, {{0}, {1}}, "_normalMeshComb4");
    c._normalMeshSliding4 = screens(S4, {{0}, {3}}, "_normalMeshSliding4");
    c._normalMeshComb1 = screen(CO1, {0, 1}, "_normalMeshComb1");
    c._normalMeshComb3 = screen(CO3, {0, 1}, "_normalMeshComb3");
    c._normalMeshSliding3 = screen(S3, {1}, "_normalMeshSliding3");
    // Relies on C1 to C6 being consecutive in Row; entry i belongs to casement i + 1.
    for (int i = 0; i < 6; ++i)
        c.pulldown[size_t(i)] = off(b.mesh(M[size_t(C1 + i)], MeshStyle::PullDown, {},
                                           fmt::format("_pulldownCasement{}", i + 1)));

    // Despite the list names, each model of the table gets both bar sets, so the index into either
    // list is the table row.
    for (size_t k = 0; k < M.size(); ++k) {
        c.SingleGeorgianCasement.push_back(
            off(b.bars(M[k], 1, fmt::format("SingleGeorgianCasement {}", k))));
        c.DoubleGeorgianCasement.push_back(
            off(b.bars(M[k], 2, fmt::format("DoubleGeorgianCasement {}", k))));
    }
    // The grills divide the panes as the villa screens do: one piece across both panes of V1, and
    // one for each pane on V2 to V4.
    c._grillMesh = off(b.grill(M[V1], {0, 1}, "_grillMesh"));
    c._grillMeshVilla2_1 = off(b.grill(M[V2], {0}, "_grillMeshVilla2_1"));
    c._grillMeshVilla2_2 = off(b.grill(M[V2], {1}, "_grillMeshVilla2_2"));
    c._grillMeshVilla3_1 = off(b.grill(M[V3], {0}, "_grillMeshVilla3_1"));
    c._grillMeshVilla3_2 = off(b.grill(M[V3], {1}, "_grillMeshVilla3_2"));
    c._grillMeshVilla4_1 = off(b.grill(M[V4], {0}, "_grillMeshVilla4_1"));
    c._grillMeshVilla4_2 = off(b.grill(M[V4], {1}, "_grillMeshVilla4_2"));
    return c;
}

} // namespace talvero::models
