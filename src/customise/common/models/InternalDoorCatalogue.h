#pragma once

#include "customise/common/models/ModelBuilder.h"
#include "customise/common/room/RoomSet.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Renderer;
}

namespace talvero::models {

// The doors of the house's rooms: the four casement doors of the door catalogue standing in the
// kitchen, with their glass (three sheets a pane), trims, scroll handles, pleated mesh, Georgian
// bars and hinges, and two wooden internal doors that one wall section carries from room to
// room:
//     auto rooms = room::RoomSet::build(engine, &root, {Room::DrawingRoom, Room::Bedroom,
//                                                       Room::Bathroom, Room::Kitchen});
//     auto doors = models::InternalDoorCatalogue::build(engine, &root, rooms);
//     mgr._CasementDoor1 = doors.casementDoors[0]; ... mgr.glass = doors.glass; ...
// Casement door 1 starts shown in the kitchen; the internal doors start hidden.
struct InternalDoorCatalogue {
    using Objects = std::vector<platform::SceneObject*>;
    using Materials = std::vector<std::shared_ptr<platform::Material>>;

    std::array<platform::SceneObject*, 4> casementDoors{};
    std::array<platform::SceneObject*, 4> casementWalls{};
    platform::SceneObject* internalDoor1 = nullptr;
    platform::SceneObject* internalDoor2 = nullptr;
    platform::SceneObject* internalWall = nullptr;
    // Where the internal doors stand: drawing room 0, bedroom 1, kitchen 2, bathroom 3.
    std::vector<platform::Vec3> internalPositions;

    Objects glass;   // door by door, pane by pane, three sheets each; the first shown
    Objects trims;   // door x 4 + trim type (Bullnose, L-trim, Pencil, Quadrant)
    Objects handles; // the casement doors' handles
    std::array<platform::SceneObject*, 4> pleated{};
    Objects singleBars, doubleBars;
    Objects casementWood;                    // frames the casement finishes paint
    Objects internalWood;                    // frames and leaves the internal finishes paint
    std::vector<platform::Renderer*> hinges; // slot 0 the finish, slot 1 the hinge colour
    Materials hingeColours;                  // 0 with most finishes, 1 with White Pristine

    Materials finishes;         // the seven uPVC finishes
    Materials internalFinishes; // Natural Oak, Teak, White Oak, Walnut
    Materials handleColours;    // white, gold, black, chrome

    static InternalDoorCatalogue build(platform::Engine& engine, platform::SceneObject* parent,
                                       room::RoomSet& rooms);

    // The two wooden internal doors alone, hidden, at `position`, in `wood` with lever handles
    // in `lever`; the first carries the wall section (in `wall`, none when
    // null) that both share.
    struct InternalDoors {
        platform::SceneObject* door1 = nullptr;
        platform::SceneObject* door2 = nullptr;
        platform::SceneObject* wall = nullptr;
        Objects wood; // frames and leaves the internal finishes paint
    };
    static InternalDoors buildInternalDoors(platform::Engine& engine, platform::SceneObject* parent,
                                            ModelBuilder& builder, platform::Vec3 position,
                                            std::shared_ptr<platform::Material> wood,
                                            std::shared_ptr<platform::Material> wall,
                                            std::shared_ptr<platform::Material> lever);
};

} // namespace talvero::models
