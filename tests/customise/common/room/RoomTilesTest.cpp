/*
 * Follows a room's picture through the places it can come from: memory, then a file in the data
 * folder, then a fresh drawing that is saved for next time. The tests read a running count of
 * drawings to tell which of these served a request, and damage the file to force a redraw. Others
 * draw each room directly to compare the pictures, and build the menu to see that its buttons show
 * the same tiles.
 */
#include "customise/common/room/RoomTiles.h"
#include "customise/menus/EnvironmentMenuScenes.h"
#include "platform/core/Engine.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/render/TextureLoad.h"
#include "platform/ui/Image.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace room = talvero::room;
using room::Room;
using room::RoomTiles;

// Gives a test its own empty cache. The folder is declared before the world, so it is still there
// while the world is destroyed.
struct Cached {
    testing_support::TempFolder dir;
    testing_support::TestWorld w{270, 480};
    Cached() {
        platform::setDataFolder(*w, dir.path());
        // Loaded tiles are held outside the world, so those of an earlier test would otherwise be
        // returned without touching this folder.
        RoomTiles::forgetLoaded();
    }
};

TEST(RoomTiles, ADrawnTileIsKeptAndReadBackWithoutDrawingAgain) {
    Cached c;
    // The count runs on across tests, so only its change since this point has a meaning.
    const int before = RoomTiles::drawn();
    auto first = RoomTiles::tile(*c.w, Room::Bedroom);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RoomTiles::drawn(), before + 1);
    const std::string path = RoomTiles::cachePath(*c.w, Room::Bedroom);
    ASSERT_TRUE(platform::files::exists(path));

    // Held in memory, then read from the folder: neither draws.
    EXPECT_EQ(RoomTiles::tile(*c.w, Room::Bedroom), first);
    // Emptying the memory leaves the file as the only source. Equal pixels then show that saving
    // and reading lose nothing.
    RoomTiles::forgetLoaded();
    auto again = RoomTiles::tile(*c.w, Room::Bedroom);
    EXPECT_EQ(RoomTiles::drawn(), before + 1);
    ASSERT_EQ(again->width(), RoomTiles::kWidth);
    ASSERT_EQ(again->height(), RoomTiles::kHeight);
    EXPECT_EQ(again->pixels(), first->pixels());
}

TEST(RoomTiles, ADamagedOrWrongSizedFileIsDrawnAgainAndReplaced) {
    // One file is not a picture at all; the other has a correct PNG signature with nothing after
    // it, so a check of the signature alone would accept it.
    for (const std::string bad : {std::string("not a picture"), std::string("\x89PNG\r\n\x1a\n")}) {
        // A new cache for each case, so the tile mended in the first round cannot serve the
        // second.
        Cached c;
        const std::string path = RoomTiles::cachePath(*c.w, Room::Kitchen);
        // Nothing has been drawn in this folder yet, so the file's directory has to be made before
        // the bad file can be written.
        ASSERT_TRUE(platform::files::makeDirectories(path.substr(0, path.find_last_of('/'))));
        ASSERT_TRUE(platform::files::writeAll(path, bad));
        const int before = RoomTiles::drawn();
        auto tile = RoomTiles::tile(*c.w, Room::Kitchen);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(RoomTiles::drawn(), before + 1);
        // Reads the file directly, not through the tile cache, to prove that the copy on disk was
        // replaced and not just the one in memory.
        auto reread = platform::textureFromFile(path);
        ASSERT_TRUE(reread.ok()) << reread.error;
        EXPECT_EQ(reread.texture->width(), RoomTiles::kWidth);
    }
}

// Each tile is a picture of its own room, not a blank or a copy of another.
TEST(RoomTiles, EveryRoomHasItsOwnPicture) {
    testing_support::TestWorld w(270, 480);
    std::set<std::vector<uint8_t>> pictures;
    for (Room r :
         {Room::DrawingRoom, Room::Bedroom, Room::Bathroom, Room::Kitchen, Room::Balcony}) {
        auto t = RoomTiles::draw(*w, r, 96, 76);
        std::set<uint32_t> colours;
        // Packs red, green and blue into one number so that a set can count distinct colours: 255,
        // 128, 0 becomes 0xFF8000. A blank picture would give a single colour.
        for (size_t i = 0; i + 3 < t->pixels().size(); i += 4)
            colours.insert(uint32_t(t->pixels()[i]) << 16 | uint32_t(t->pixels()[i + 1]) << 8 |
                           t->pixels()[i + 2]);
        EXPECT_GT(colours.size(), 30u) << room::roomName(r);
        pictures.insert(t->pixels());
    }
    // Equal pictures collapse into one entry, so five entries mean that no two rooms look the
    // same.
    EXPECT_EQ(pictures.size(), 5u);
    // Drawing leaves nothing behind in the scene.
    EXPECT_EQ(w->find("Room tile"), nullptr);
}

TEST(RoomTiles, TheMenuShowsTheRoomPictures) {
    Cached c;
    // The cache is set up before the menu is built, so the tiles for its buttons go to the
    // temporary folder.
    talvero::buildCustomiseMenuDoorScene(*c.w);
    c.w.step();
    const std::pair<const char*, Room> buttons[] = {{"onBedRoomDoorClicked", Room::Bedroom},
                                                    {"onBathRoomDoorClicked", Room::Bathroom},
                                                    {"onKitchenDoorClicked", Room::Kitchen},
                                                    {"onDrawingRoomDoorClicked", Room::DrawingRoom},
                                                    {"onBalconyClicked", Room::Balcony}};
    for (const auto& [name, r] : buttons) {
        platform::SceneObject* b = c.w->find(name);
        ASSERT_NE(b, nullptr) << name;
        auto* img = b->getComponent<platform::Image>();
        ASSERT_TRUE(img && img->sprite) << name;
        // Compares pointers, not pixels: the button must show the very texture that the tile cache
        // holds, not a copy of it.
        EXPECT_EQ(img->sprite->texture, RoomTiles::tile(*c.w, r)) << name;
        EXPECT_TRUE(platform::files::exists(RoomTiles::cachePath(*c.w, r)));
    }
}

} // namespace
