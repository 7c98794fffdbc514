#pragma once

#include "customise/common/models/ModelBuilder.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

namespace platform {
class Engine;
class SceneObject;
} // namespace platform

namespace talvero::room {

// Rooms by the index the position arrays use; the balcony comes after them.
enum class Room { DrawingRoom = 0, Bedroom = 1, Bathroom = 2, Kitchen = 3, Balcony = 4 };
inline constexpr size_t kRoomCount = 5;

// The furnished rooms of a customiser scene: each a box with a bay in its window wall where
// the models stand, its interior and exterior camera, one light for the scene, and the wall
// surfaces the wall colours paint. Rooms stand apart along x, so only one is ever in view.
//
// A scene builder:
//     auto rooms = room::RoomSet::build(engine, &sceneRoot, {Room::DrawingRoom, Room::Bedroom,
//                                                            Room::Bathroom, Room::Kitchen});
//     mgr.interiorBed = rooms.interiorBed; ...; mgr.wallColors = rooms.wallColors;
// and then builds its catalogue on it (models::UpvcWindowCatalogue::build), which adds the
// models' wall sections to `activeSurfaces`.
struct RoomSet {
    platform::SceneObject* root = nullptr;
    std::array<platform::SceneObject*, kRoomCount> rooms{}; // null for a room not built

    // Camera objects; the interior ones carry an Animator. Only the first room's interior
    // camera starts active.
    platform::SceneObject* interiorDrawing = nullptr;
    platform::SceneObject* interiorBed = nullptr;
    platform::SceneObject* interiorBath = nullptr;
    platform::SceneObject* interiorKitchen = nullptr;
    platform::SceneObject* exteriorDrawing = nullptr;
    platform::SceneObject* exteriorBed = nullptr;
    platform::SceneObject* exteriorBath = nullptr;
    platform::SceneObject* exxteriorKitchen = nullptr;
    // The balcony's two views, named "balconyInterior" and "balconyExterior".
    platform::SceneObject* balconyInterior = nullptr;
    platform::SceneObject* balconyExterior = nullptr;
    platform::SceneObject* light = nullptr;

    std::vector<platform::SceneObject*> activeSurfaces;          // painted walls, all rooms
    std::vector<std::shared_ptr<platform::Material>> wallColors; // 6, button order
    // Room objects under the window (radiators) that floor-length models hide.
    std::vector<platform::SceneObject*> villa3ObjectstoHide;

    models::Bay bay;
    // The bay's origin (floor level, centre of the opening, middle of the wall) per room, in
    // the root's space: the models' position arrays come from these.
    std::array<platform::Vec3, kRoomCount> bays{};

    // Hands a controller its eight camera objects, its wall surfaces and colours. A scene with
    // only the balcony lets its two views stand in for every room's.
    template <class C> void giveTo(C& c) const {
        auto in = [this](platform::SceneObject* own) { return own ? own : balconyInterior; };
        auto out = [this](platform::SceneObject* own) { return own ? own : balconyExterior; };
        c.interiorDrawing = in(interiorDrawing);
        c.interiorBed = in(interiorBed);
        c.interiorBath = in(interiorBath);
        c.interiorKitchen = in(interiorKitchen);
        c.exteriorDrawing = out(exteriorDrawing);
        c.exteriorBed = out(exteriorBed);
        c.exteriorBath = out(exteriorBath);
        c.exxteriorKitchen = out(exxteriorKitchen);
        c.activeSurfaces = activeSurfaces;
        c.wallColors = wallColors;
    }

    platform::SceneObject* interiorCamera(Room r) const;
    platform::SceneObject* exteriorCamera(Room r) const;

    static RoomSet build(platform::Engine& engine, platform::SceneObject* parent,
                         std::initializer_list<Room> which);
    // The bay of the balcony is wider, for doors.
    static models::Bay bayFor(Room r);
};

const char* roomName(Room r);

} // namespace talvero::room
