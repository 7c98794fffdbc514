#pragma once

#include "customise/common/room/RoomSet.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace platform {
class Engine;
}

namespace talvero::room {

// The pictures on the environment menus' room tiles: each room drawn by the renderer as the
// customiser scenes build it, with a window in its bay, seen by its interior camera. A
// picture is drawn once and kept as a PNG in the data folder ("room-tiles/"); later menus
// load it. A file that does not decode, or has the wrong size, is drawn again and replaced.
class RoomTiles {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 380;

    // Never null: without a data folder the picture is drawn and kept for this process only.
    static std::shared_ptr<platform::Texture> tile(platform::Engine& engine, Room room);
    // Where the picture of `room` is kept; empty without a data folder.
    static std::string cachePath(platform::Engine& engine, Room room);
    // Pictures drawn so far in this process (each costs a render).
    static int drawn();
    // Drops the pictures held in memory, so the next request reads the folder again.
    static void forgetLoaded();

    // Draws the picture now, in `engine`, at the given size.
    static std::shared_ptr<platform::Texture> draw(platform::Engine& engine, Room room,
                                                   int width = kWidth, int height = kHeight);
};

} // namespace talvero::room
