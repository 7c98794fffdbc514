/*
 * Builds a catalogue from each of three model tables and compares it with what the rows describe.
 * Each case names a table accessor, a part builder and one room; the room set is built first
 * because the catalogue adds its model walls to it, and then totals counted from the rows are
 * matched against the sizes of the catalogue's arrays. Separate checks need no world: they look
 * rows up by object, text or flag and prove that objects and flags are unique within a table.
 */
#include "customise/common/models/ModelCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

namespace models = talvero::models;
namespace room = talvero::room;
using models::ModelCatalogue;
using models::ModelTable;

struct Case {
    const char* name;
    // Holds the accessor, not the table, so that registering the cases fetches nothing; the test
    // calls it when it runs.
    const ModelTable& (*table)();
    ModelCatalogue::Parts (*parts)();
    room::Room room;
    // Written out by hand, so that a row lost from the table fails too, and not only a mismatch
    // between table and catalogue.
    size_t rows;
    // Compared as a whole set and with case: "Casement" and "CASEMENT" are different families.
    std::set<std::string> families;
};

class CatalogueOfTable : public testing::TestWithParam<Case> {};

// Every row becomes a model with its wall, frames by family, one, two and three sheets per
// pane, a handle for every handle its leaves carry, and a screen of each kind it offers.
TEST_P(CatalogueOfTable, BuildsEveryRowWithItsParts) {
    const Case& c = GetParam();
    testing_support::TestWorld w(270, 480);
    auto rooms = room::RoomSet::build(*w, nullptr, {c.room});
    // Taken before the catalogue is built, because the build appends one wall per row to this same
    // list.
    const size_t surfaces = rooms.activeSurfaces.size();
    auto cat = ModelCatalogue::build(*w, nullptr, rooms, c.table(), c.parts());
    const ModelTable& t = c.table();
    // These sizes are asserted, not just expected, since the loop below indexes windows and walls
    // by row number.
    ASSERT_EQ(t.size(), c.rows);
    ASSERT_EQ(cat.windows.size(), c.rows);
    ASSERT_EQ(cat.walls.size(), c.rows);
    EXPECT_EQ(rooms.activeSurfaces.size(), surfaces + c.rows);

    size_t panes = 0, normal = 0, pull = 0, pleated = 0, framed = 0;
    std::set<std::string> families;
    for (size_t i = 0; i < t.size(); ++i) {
        const auto& row = t[i];
        families.insert(row.family);
        EXPECT_EQ(cat.window(row.object), cat.windows[i]) << row.object;
        // Just the first model starts active; the others wait until something switches them on.
        EXPECT_EQ(cat.windows[i]->activeFlag(), i == 0) << row.object;
        ASSERT_NE(cat.walls[i], nullptr);
        // A row without a wall name gets one made from its object: an object "A" gives "A wall".
        EXPECT_EQ(cat.walls[i]->name(), row.wall.empty() ? row.object + " wall" : row.wall);
        EXPECT_EQ(int(cat.models[i].handles.size()), row.handleCount()) << row.object;
        EXPECT_GT(row.paneCount(), 0) << row.object;
        panes += size_t(row.paneCount());
        // Each comparison adds 0 or 1, so an offer with any value other than Shown counts as no
        // screen.
        normal += row.offers.normalMesh == models::Offer::Shown;
        pull += row.offers.pullDownMesh == models::Offer::Shown;
        pleated += row.offers.pleatedMesh == models::Offer::Shown;
    }
    EXPECT_EQ(families, c.families);
    // The set visits each family once, so rows that share a family are not counted twice: 12 rows
    // over three families must still add up to 12 frames.
    for (const auto& f : families) {
        framed += cat.frames(f).size();
        for (auto* o : cat.frames(f))
            EXPECT_NE(o->getComponent<platform::Renderer>(), nullptr);
        EXPECT_FALSE(cat.handles(f).empty()) << f;
    }
    EXPECT_EQ(framed, c.rows);
    // The three arrays are separate and each covers every pane: a row with 3 panes adds 3 single
    // sheets, 6 double and 9 triple.
    EXPECT_EQ(cat.singleGlass.size(), panes);
    EXPECT_EQ(cat.doubleGlass.size(), panes * 2);
    EXPECT_EQ(cat.tripleGlass.size(), panes * 3);
    EXPECT_EQ(cat.normalMeshes.size(), normal);
    EXPECT_EQ(cat.pullDownMeshes.size(), pull);
    EXPECT_EQ(cat.pleatedMeshes.size(), pleated);
    EXPECT_NE(cat.normalGlassMat, nullptr);
    EXPECT_NE(cat.frostedGlassMat, nullptr);
    EXPECT_FALSE(cat.Textures.empty());
    EXPECT_FALSE(cat._colors.empty());
}

// The name function must give each case a different name of letters, digits or underscores, as the
// test library requires.
INSTANTIATE_TEST_SUITE_P(Tables, CatalogueOfTable,
                         testing::Values(Case{"AluminiumWindows",
                                              &models::aluminiumWindowTable,
                                              &ModelCatalogue::aluminiumWindowParts,
                                              room::Room::Bedroom,
                                              12,
                                              {"Casement", "Tilt & Turn", "Sliding"}},
                                         Case{"UpvcDoors",
                                              &models::upvcDoorTable,
                                              &ModelCatalogue::upvcDoorParts,
                                              room::Room::Balcony,
                                              15,
                                              {"CASEMENT", "L&SD", "S&FD", "Sliding"}},
                                         Case{"AluminiumDoors",
                                              &models::aluminiumDoorTable,
                                              &ModelCatalogue::aluminiumDoorParts,
                                              room::Room::Balcony,
                                              16,
                                              {"Casement", "L&SD", "S&FD", "SLIDING", "S&S"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tables name their models as the customisers' buttons and flags do.
TEST(ModelTables, RowsAreFoundByObjectTextOrFlag) {
    // One lookup serves three keys: "_Casement1Sel" is a flag, "TILT 2" a text and "_VillaWindow4"
    // an object. A key that matches no row gives null from find and -1 from indexOf.
    const auto& upvc = models::upvcWindowTable();
    ASSERT_NE(upvc.find("_Casement1Sel"), nullptr);
    EXPECT_EQ(upvc.find("_Casement1Sel")->object, "_CasementWindow");
    EXPECT_EQ(upvc.find("TILT 2")->wall, "_tiltTurn2Wall");
    EXPECT_EQ(upvc.indexOf("_VillaWindow4"), 19);
    EXPECT_EQ(upvc.find("nothing"), nullptr);
    EXPECT_EQ(upvc.indexOf("nothing"), -1);
    EXPECT_EQ(models::aluminiumWindowTable().find("Tilt 3")->flag, "_TandT3Sel");
    EXPECT_EQ(models::upvcDoorTable().find("_SildeFoldDoor4")->text, "S&FD4");
    EXPECT_EQ(models::aluminiumDoorTable().find("slimSlider2Sel")->handler, "OnSlimSlide2Clicked");
    // Each model's object and flag are its own.
    for (const ModelTable* t : {&models::upvcWindowTable(), &models::aluminiumWindowTable(),
                                &models::upvcDoorTable(), &models::aluminiumDoorTable()}) {
        // A set drops duplicates, so its size equals the row count only if no name repeats. The
        // sets start afresh for each table, so two tables may use the same name.
        std::set<std::string> objects, flags;
        for (const auto& r : t->rows()) {
            objects.insert(r.object);
            flags.insert(r.flag);
        }
        EXPECT_EQ(objects.size(), t->size()) << t->name();
        EXPECT_EQ(flags.size(), t->size()) << t->name();
    }
}

} // namespace
