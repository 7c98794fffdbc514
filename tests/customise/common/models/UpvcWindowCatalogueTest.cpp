/*
 * Builds the catalogue of twenty window models and checks what code that indexes its arrays
 * depends on: lengths, order, and which window owns each trim, handle and sheet of glass. The
 * fixture sets up a world, four rooms and the catalogue in that order, and can show one model in
 * one room through one camera and read back the pixels. The finish tests use this to prove that
 * each finish handler changes the picture. The glazing tests follow index sets into the glass
 * arrays, first for the default glazing and then for the live one.
 */
#include "customise/common/models/UpvcWindowCatalogue.h"
#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/models/GlassIndexSets.h"
#include "customise/common/room/RoomSet.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenRenderer.h"
#include "shell/Statics_NonDestructables.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>

namespace {

namespace models = talvero::models;
namespace room = talvero::room;
using platform::SceneObject;
using room::Room;

// The world is declared first, so it is made before the room set and the catalogue that point into
// it and destroyed after them.
struct Scene {
    testing_support::TestWorld world{270, 480};
    room::RoomSet rooms;
    models::UpvcWindowCatalogue cat;
    Scene() {
        auto& root = world->createObject("Scene");
        // The rooms must exist before the catalogue, which takes them as an argument and adds its
        // walls to their painted surfaces.
        rooms = room::RoomSet::build(
            *world, &root, {Room::DrawingRoom, Room::Bedroom, Room::Bathroom, Room::Kitchen});
        cat = models::UpvcWindowCatalogue::build(*world, &root, rooms);
    }
    // Shows model `row` alone, in `r`, seen through one camera.
    void show(size_t row, Room r, bool interior = true) {
        // Hidden models are moved into the room as well, so window, wall and room stay in step
        // whichever row is shown. The position tables are indexed by model first and by the room's
        // enum value second.
        for (size_t i = 0; i < cat.windows.size(); ++i) {
            cat.windows[i]->setActive(i == row);
            cat.walls[i]->setActive(i == row);
            cat.windows[i]->transform().setLocalPosition(cat.windowPositions[i][size_t(r)]);
            cat.walls[i]->transform().setLocalPosition(cat.wallPositions[i][size_t(r)]);
        }
        // Switches all eight cameras so that one is left on. The room must be one of these four:
        // with any other, no comparison matches and every camera ends up off.
        for (Room each : {Room::DrawingRoom, Room::Bedroom, Room::Bathroom, Room::Kitchen}) {
            rooms.interiorCamera(each)->setActive(interior && each == r);
            rooms.exteriorCamera(each)->setActive(!interior && each == r);
        }
    }
    std::vector<uint8_t> render() { return platform::screenRenderer(*world).renderNow().pixels; }
};

// Counts pixels whose red, green or blue differs; alpha is ignored. With two 8-byte buffers, a
// difference at byte 5 counts the second pixel once, while a difference at byte 7 alone counts
// nothing. Stopping at the shorter buffer keeps a size mismatch from reading past an end, and a
// trailing partial pixel is skipped.
size_t differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4)
        n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
}

// Climbs from the object itself through its parents, so an object that bears the name counts as
// under it. A null object gives false.
bool under(const SceneObject* o, const std::string& window) {
    for (; o; o = o->parent())
        if (o->name() == window)
            return true;
    return false;
}

TEST(UpvcWindowCatalogue, ArraysHaveTheLengthsAndOwnersTheHandlersIndex) {
    Scene s;
    const auto& t = *s.cat.table;
    // The size is asserted before the loop because windows, walls and rows are all read with the
    // same index.
    ASSERT_EQ(t.size(), 20u);
    ASSERT_EQ(s.cat.windows.size(), 20u);
    for (size_t i = 0; i < t.size(); ++i) {
        ASSERT_NE(s.cat.windows[i], nullptr);
        EXPECT_EQ(s.cat.windows[i]->name(), t[i].object);
        ASSERT_NE(s.cat.walls[i], nullptr);
        EXPECT_EQ(s.cat.walls[i]->name(), t[i].wall);
    }
    // Lookup by name must agree with the row order: these names belong to rows 18 and 7.
    EXPECT_EQ(s.cat.window("_VillaWindow3"), s.cat.windows[18]);
    EXPECT_EQ(s.cat.wall("_tiltTurn2Wall"), s.cat.walls[7]);

    // Four trims per model, laid out in row order, so trim i belongs to row i / 4: trims 12 to 15
    // all hang under row 3.
    ASSERT_EQ(s.cat.trims.size(), 80u);
    for (size_t i = 0; i < 80; ++i) {
        EXPECT_EQ(s.cat.trims[i]->name(), fmt::format("trims {}", i));
        EXPECT_TRUE(under(s.cat.trims[i], t[i / 4].object)) << i;
    }
    // The next test holds these three lengths against the index sets that choose sheets from the
    // arrays, so arrays and sets have to change together.
    EXPECT_EQ(s.cat.glass.size(), 97u);
    EXPECT_EQ(s.cat.villaGlass.size(), 35u);
    EXPECT_EQ(s.cat.slidingGlass.size(), 32u);

    // Ties a handle array to the window that must own every handle in it and to its exact length.
    struct Grouped {
        const models::UpvcWindowCatalogue::Objects* array;
        const char* window;
        size_t length;
    };
    const Grouped grouped[] = {
        {&s.cat._HandleComb1, "_CombinationWindow1", 15},
        {&s.cat._HandleComb2, "_CombinationWindow2", 15},
        {&s.cat._HandleComb3, "_CombinationWindow3", 15},
        {&s.cat._HandleComb4, "_CombinationWindow4", 20},
        {&s.cat._HandleSliding1, "_SlidingWindow1", 10},
        {&s.cat._HandleSliding2, "_SlidingWindow2", 15},
        {&s.cat._HandleSliding3, "_SlidingWindow3", 10},
        {&s.cat._HandleSliding4, "_SlidingWindow4", 20},
        {&s.cat._case3Handle, "_CasementWindow3", 2},
        {&s.cat._case4Handle, "_CasementWindow4", 2},
        {&s.cat._villa1Handle, "_VillaWindow1", 2},
        {&s.cat._villa2Handle, "_VillaWindow2", 4},
        {&s.cat._villa3Handle, "_VillaWindow3", 4},
        {&s.cat._villa4Handle, "_VillaWindow4", 4},
    };
    // Length and owner are checked together, because an array of the right size filled from
    // another window would otherwise pass.
    for (const Grouped& g : grouped) {
        ASSERT_EQ(g.array->size(), g.length) << g.window;
        for (SceneObject* h : *g.array) {
            ASSERT_NE(h, nullptr);
            EXPECT_TRUE(under(h, g.window)) << h->name();
            EXPECT_NE(h->getComponent<platform::Renderer>(), nullptr);
        }
    }
    for (SceneObject* h : {s.cat._Handle, s.cat._case2Handle, s.cat._case5Handle,
                           s.cat._case6Handle, s.cat.HandleTT1, s.cat.HandleTT2})
        ASSERT_NE(h, nullptr);
    // Every handle is in exactly one colour target.
    std::set<SceneObject*> seen;
    // The set drops repeats while the total does not, so the two are equal only if no handle sits
    // in two targets or twice in one.
    size_t total = 0;
    for (const auto* target :
         {&s.cat._HandleMatinline, &s.cat._HandleMatFlush, &s.cat._HandleMatPull,
          &s.cat._HandleMatPatio, &s.cat._HandleMatDline, &s.cat._HandleMat}) {
        total += target->size();
        seen.insert(target->begin(), target->end());
    }
    EXPECT_EQ(seen.size(), total);
    // The numbers agree with the arrays above: four single handles and 18 in the casement and
    // villa arrays make 22, the tilt and turn handles are 2, and combination (65) plus sliding
    // (55) make 120.
    EXPECT_EQ(total, 22u + 2 + 120); // offset set, tilt & turn, style groups

    EXPECT_EQ(s.cat._NormalmeshVilla1.size(), 1u);
    for (const auto* a :
         {&s.cat._NormalMeshVilla2, &s.cat._NormalMeshVilla3, &s.cat._NormalMeshVilla4,
          &s.cat._normalMeshComb4, &s.cat._normalMeshSliding4})
        EXPECT_EQ(a->size(), 2u);
    for (SceneObject* o : s.cat.pulldown)
        ASSERT_NE(o, nullptr);
    EXPECT_EQ(s.cat.SingleGeorgianCasement.size(), 20u);
    EXPECT_EQ(s.cat.DoubleGeorgianCasement.size(), 20u);
    for (SceneObject* o :
         {s.cat._grillMesh, s.cat._grillMeshVilla2_1, s.cat._grillMeshVilla2_2,
          s.cat._grillMeshVilla3_1, s.cat._grillMeshVilla3_2, s.cat._grillMeshVilla4_1,
          s.cat._grillMeshVilla4_2, s.cat._normalMeshComb1, s.cat._normalMeshComb3,
          s.cat._normalMeshSliding3})
        ASSERT_NE(o, nullptr);
    EXPECT_EQ(s.cat._colors.size(), 4u);
    EXPECT_EQ(s.cat.Textures.size(), 9u);
    EXPECT_EQ(s.cat.wood.size(), 6u);
    EXPECT_EQ(s.cat.tiltTurnWood.size(), 2u);
    EXPECT_EQ(s.cat.SlidingWood.size(), 4u);
    EXPECT_EQ(s.cat.CombWood.size(), 4u);
    EXPECT_EQ(s.cat.VillaWood.size(), 4u);
    // The model walls are painted with the room walls.
    for (SceneObject* w : s.cat.walls)
        EXPECT_NE(std::find(s.rooms.activeSurfaces.begin(), s.rooms.activeSurfaces.end(), w),
                  s.rooms.activeSurfaces.end());
}

// Single glazing puts exactly one sheet in every pane of every model, so each glazing set
// glazes whole windows and no pane is left open.
TEST(UpvcWindowCatalogue, SingleGlazingGlazesEveryPaneOnce) {
    Scene s;
    std::map<std::pair<std::string, int>, int> sheets; // (window, pane) -> single sheets
    // Each glass array goes with its own index set; an index from one set means nothing in another
    // array.
    const std::pair<const models::UpvcWindowCatalogue::Objects*, const models::GlassIndexSets*>
        arrays[] = {{&s.cat.glass, &models::windowGlassSets()},
                    {&s.cat.villaGlass, &models::villaGlassSets()},
                    {&s.cat.slidingGlass, &models::slidingGlassSets()}};
    std::set<std::string> glazed;
    for (const auto& [objects, sets] : arrays) {
        // Asserted before the indices are used, since they were written for an array of exactly
        // this length.
        ASSERT_EQ(objects->size(), size_t(sets->length));
        for (int i : sets->single) {
            SceneObject* o = (*objects)[size_t(i)];
            // Single sheets must be active as built, before any glazing choice has been made.
            EXPECT_TRUE(o->activeFlag()) << o->name();
            glazed.insert(o->parent()->name());
        }
    }
    // Every model has glass in one of the arrays; each single sheet sits in its own pane.
    for (const auto& m : s.cat.models) {
        EXPECT_TRUE(glazed.count(m.row->object)) << m.row->object;
        // A model's glass may lie in any of the three arrays, so all are searched. A sheet counts
        // when the model's window is its direct parent, and the total must equal the panes: three
        // panes with two single sheets would fail.
        int singles = 0;
        for (const auto& [objects, sets] : arrays)
            for (int i : sets->single)
                singles += (*objects)[size_t(i)]->parent() == m.window;
        EXPECT_EQ(singles, m.row->paneCount()) << m.row->object;
    }
}

// The parameter is an index into the handler list inside the test.
class FinishOnWindow : public testing::TestWithParam<int> {};

TEST_P(FinishOnWindow, ChangesTheWindowsPixels) {
    Scene s;
    s.world->createObject("Statics_NonDestructables")
        .addComponent<talvero::Statics_NonDestructables>();
    auto& panel =
        s.world->createObject("customiseCasement").addComponent<talvero::customiseCasement>();
    // The panel gets the catalogue's own lists, so that what a handler does to them shows on the
    // windows the catalogue built.
    panel.Textures = s.cat.Textures;
    panel.wood = s.cat.wood;
    panel.tiltTurnWood = s.cat.tiltTurnWood;
    panel.CombWood = s.cat.CombWood;
    panel.VillaWood = s.cat.VillaWood;
    panel.SlidingWood = s.cat.SlidingWood;
    s.world.step();
    s.show(2, Room::Bedroom);
    // The default state is set before the first picture is taken, so the difference measured later
    // comes from the handler alone and not from the way the model was built.
    panel.defaultState();
    const auto before = s.render();
    // Pointers to member functions, picked by the test parameter. The range in the instantiation
    // has to match this list: indices 0 to 7 for eight handlers.
    void (talvero::customiseCasement::*handlers[])() = {
        &talvero::customiseCasement::onDarkOakClicked,
        &talvero::customiseCasement::onLightOakClicked,
        &talvero::customiseCasement::onMahagonyClicked,
        &talvero::customiseCasement::onSilverBrushClicked,
        &talvero::customiseCasement::onFlemishGoldClicked,
        &talvero::customiseCasement::onWalnutClicked,
        &talvero::customiseCasement::OnChampagneGoldClicked,
        &talvero::customiseCasement::OnDiamondGreyClicked};
    (panel.*handlers[GetParam()])();
    const auto after = s.render();
    // A visible share of the frame changes: the frame of a 1.8 m window seen from the room.
    EXPECT_GT(differing(before, after), before.size() / 4 / 100) << GetParam();
}

// The end of the range is excluded, so this runs indices 0 to 7.
INSTANTIATE_TEST_SUITE_P(EveryFinish, FinishOnWindow, testing::Range(0, 8));

} // namespace

// The live scene's own glass sets: each of the twelve models of `glass` is glazed whole by
// every choice (frosted only on Casement 5, its one model with frosted glass), and no sheet of
// another model's position hangs over it.
TEST(UpvcWindowCatalogue, TheLiveGlazingGlazesEachModelWholeForEveryChoice) {
    testing_support::TestWorld world{270, 480};
    auto& root = world->createObject("Scene");
    // An empty room set is enough here, as the test reads objects and materials and renders
    // nothing.
    room::RoomSet none;
    auto cat = models::UpvcWindowCatalogue::build(*world, &root, none,
                                                  models::UpvcWindowCatalogue::Glazing::Live);
    const auto& sets = models::liveWindowGlassSets();
    ASSERT_EQ(cat.glass.size(), size_t(sets.length));
    // Triple glazing shows every sheet, so its choice is simply the list of all indices from 0 up.
    std::vector<int> all(cat.glass.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    const std::pair<const char*, const std::vector<int>*> choices[] = {
        {"single", &sets.single}, {"double", &sets.doubled}, {"triple", &all}};
    const std::set<std::string> inGlass{
        "_CasementWindow",     "_CasementWindow2",    "_CasementWindow3",    "_CasementWindow4",
        "_CasementWindow5",    "_CasementWindow6",    "_tiltTurnWindow1",    "_tiltTurnWindow2",
        "_CombinationWindow1", "_CombinationWindow2", "_CombinationWindow3", "_CombinationWindow4"};
    for (const auto& [choice, shown] : choices) {
        std::map<std::string, int> sheets;
        // An entry without a renderer draws nothing and so does not count as glass. Sheets are
        // tallied under the name of their parent, the model's window.
        for (int i : *shown)
            if (cat.glass[size_t(i)]->getComponent<platform::Renderer>())
                ++sheets[cat.glass[size_t(i)]->parent()->name()];
        // Reading a missing name from the map inserts it with 0, which fails the check for that
        // model. After this loop the map holds all twelve names, so the size check below fails
        // exactly when a sheet hangs under some other parent.
        for (const std::string& model : inGlass)
            EXPECT_GE(sheets[model], 1) << choice << " " << model;
        EXPECT_EQ(sheets.size(), inGlass.size()) << choice;
    }
    int frosted = 0;
    // Being in the frosted set is not enough: a sheet counts only if it has a renderer that
    // carries the frosted material, and just one may.
    for (int i : sets.frosted) {
        auto* r = cat.glass[size_t(i)]->getComponent<platform::Renderer>();
        if (r && r->material()->name == "Frosted glass") {
            ++frosted;
            EXPECT_EQ(cat.glass[size_t(i)]->parent()->name(), "_CasementWindow5");
        }
    }
    EXPECT_EQ(frosted, 1);
}
