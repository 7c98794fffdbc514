/*
 * Gives the menu picture of a room, taking the cheapest source that has it: memory, then a PNG in
 * the data folder, then a fresh render. A render builds the room and one model under a temporary
 * root, points the room's interior camera at a texture, renders once and destroys the root. A
 * picture that had to be drawn is written to the folder and, like a loaded one, kept in memory.
 * The map and the draw counter are shared by the static methods, which take one mutex for each
 * access.
 */
#include "customise/common/room/RoomTiles.h"

#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/models/ModelBuilder.h"
#include "customise/common/models/ModelTable.h"
#include "customise/common/room/WallColours.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Png.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/render/TextureLoad.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace talvero::room {

namespace {

// Bumped whenever the rooms change look, so old pictures are not shown for new rooms.
constexpr int kVersion = 2;

// Guards the two variables below; it is held only while they are touched, not during file work or
// a render.
std::mutex gLock;
std::map<std::string, std::shared_ptr<platform::Texture>> gLoaded;
int gDrawn = 0;

// With a data folder the full path is the key, so pictures from different folders or versions do
// not mix; without one, the room's name is enough for an entry in memory.
std::string key(platform::Engine& engine, Room room) {
    std::string path = RoomTiles::cachePath(engine, room);
    return path.empty() ? fmt::format("memory:{}", roomName(room)) : path;
}

} // namespace

std::string RoomTiles::cachePath(platform::Engine& engine, Room room) {
    const std::string folder = platform::dataFolder(engine);
    if (folder.empty())
        return {};
    return platform::files::join(platform::files::join(folder, "room-tiles"),
                                 fmt::format("{}-{}.png", roomName(room), kVersion));
}

int RoomTiles::drawn() {
    std::lock_guard<std::mutex> g(gLock);
    return gDrawn;
}

void RoomTiles::forgetLoaded() {
    std::lock_guard<std::mutex> g(gLock);
    gLoaded.clear();
}

std::shared_ptr<platform::Texture> RoomTiles::draw(platform::Engine& engine, Room room, int width,
                                                   int height) {
    // The rooms set the scene's ambient light; the menu keeps its own.
    const platform::Color ambient = platform::lighting(engine).ambient;
    // Everything built for the picture hangs under this root, so destroying it at the end clears
    // the menu's engine of the whole room.
    platform::SceneObject& root = engine.createObject("Room tile");
    RoomSet set = RoomSet::build(engine, &root, {room});
    const size_t i = size_t(room);

    // A window in the rooms, a door on the balcony, as the menus lead to them.
    const models::ModelRow& row =
        room == Room::Balcony ? models::upvcDoorTable()[1] : models::upvcWindowTable()[2];
    models::ModelBuilder builder(engine, set.bay);
    auto frame = finish::finishMaterial(finish::Finish::WhitePristine);
    models::BuiltModel m = builder.build(row, &root, frame, set.wallColors[kDefaultWallColour]);
    // The bay's origin is at floor level, so the window is raised by its sill height while the
    // wall section around it stays on the floor.
    m.window->transform().setLocalPosition(set.bays[i] + platform::Vec3{0, row.sill, 0});
    if (m.wall)
        m.wall->transform().setLocalPosition(set.bays[i]);
    for (int p = 0; p < row.paneCount(); ++p)
        builder.glass(m, p, 0, models::GlassSheet::Clear, fmt::format("glass {}", p));
    for (size_t h = 0; h < m.handles.size(); ++h)
        builder.handle(m, int(h), models::HandleStyle::Offset, fmt::format("handle {}", h),
                       finish::handleColourMaterials()[2]);
    // From a back corner, so the picture shows the room's furniture as well as its window.
    platform::SceneObject* cam = set.interiorCamera(room);
    const platform::Vec3 at = set.bays[i];
    if (room == Room::Balcony) {
        cam->transform().setLocalPosition(at + platform::Vec3{-1.6f, 1.6f, -4.2f});
        cam->transform().lookAt(at + platform::Vec3{0.5f, 1.0f, 1.2f});
    } else {
        // Both points are offsets from the bay, which works wherever the room stands along x. Here
        // the view runs 3.2 to the right, 0.9 down and 3.6 towards the window wall.
        cam->transform().setLocalPosition(at + platform::Vec3{-2.3f, 1.75f, -4.6f});
        cam->transform().lookAt(at + platform::Vec3{0.9f, 0.85f, -1.0f});
    }

    // Starts as opaque white with four bytes a pixel: 480 x 380 needs 729,600 bytes. The casts
    // come before the multiplication so that it is done in size_t, not int.
    auto target = std::make_shared<platform::Texture>(
        width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 255),
        fmt::format("{} tile", roomName(room)));
    cam->setActive(true);
    auto* camera = cam->getComponent<platform::Camera>();
    camera->target = target;
    camera->fieldOfView = 62;
    // The target must be set before this call and can be released straight after it; the local
    // pointer keeps the picture when the camera goes with the root.
    platform::screenRenderer(engine).renderNow();
    camera->target.reset();
    engine.destroy(&root);
    // Put back only after the render, which needs the room's own ambient light.
    platform::lighting(engine).ambient = ambient;
    {
        std::lock_guard<std::mutex> g(gLock);
        ++gDrawn;
    }
    return target;
}

// The order is memory, file, render; an empty path skips both reading and writing the file.
std::shared_ptr<platform::Texture> RoomTiles::tile(platform::Engine& engine, Room room) {
    const std::string k = key(engine, room);
    {
        std::lock_guard<std::mutex> g(gLock);
        if (auto it = gLoaded.find(k); it != gLoaded.end())
            return it->second;
    }
    const std::string path = cachePath(engine, room);
    std::shared_ptr<platform::Texture> tex;
    if (!path.empty() && platform::files::exists(path)) {
        platform::render::DecodeLimits limits;
        limits.shownWidth = kWidth;
        limits.shownHeight = kHeight;
        platform::TextureResult r = platform::textureFromFile(path, limits);
        // Success is tested first, as the texture is read only from a good result. A failed decode
        // and a wrong size both leave tex null, which leads to the drawing below.
        if (r.ok() && r.texture->width() == kWidth && r.texture->height() == kHeight)
            tex = r.texture;
        else
            platform::log::warning("room tiles: {} is unusable ({}), drawing it again", path,
                                   r.ok() ? "wrong size" : r.error);
    }
    if (!tex) {
        tex = draw(engine, room);
        if (!path.empty()) {
            const auto png =
                platform::render::encodePng(tex->pixels().data(), tex->width(), tex->height(), 4);
            const std::string folder = path.substr(0, path.find_last_of('/'));
            // A failed write costs only the stored copy: the picture is still returned and held in
            // memory, and a later process draws it again.
            if (!platform::files::makeDirectories(folder) ||
                !platform::files::writeAll(
                    path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())))
                platform::log::warning("room tiles: cannot keep {}", path);
        }
    }
    tex->setName(fmt::format("{} tile", roomName(room)));
    std::lock_guard<std::mutex> g(gLock);
    gLoaded[k] = tex;
    return tex;
}

} // namespace talvero::room
