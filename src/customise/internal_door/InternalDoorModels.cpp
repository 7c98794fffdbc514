/*
 * Builds the rooms and door models of the internal door customiser and hands the results to the
 * objects that use them. The rooms come first because the door catalogue is built from them. After
 * that the code only assigns: the step manager receives rooms, doors, walls, glass, trims and
 * bars, and two finish objects of one class each receive their own set of woods and textures.
 */
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/models/InternalDoorCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "customise/internal_door/InternalDoorScenes.h"
#include "customise/internal_door/stepsManagerInternal.h"
#include "platform/core/Engine.h"

namespace talvero {

void buildInternalDoorModels(platform::Engine& engine, stepsManagerInternal& m,
                             CustomiseWoodTexBalcony& casementFinishes,
                             CustomiseWoodTexBalcony& internalFinishes) {
    using room::Room;
    platform::SceneObject& root = engine.createObject("Rooms");
    auto rooms = room::RoomSet::build(
        engine, &root, {Room::DrawingRoom, Room::Bedroom, Room::Bathroom, Room::Kitchen});
    auto doors = models::InternalDoorCatalogue::build(engine, &root, rooms);

    rooms.giveTo(m);

    // Catalogue indices run one below the field numbers: index 2 fills `_CasementDoor3`,
    // `_Casement3Wall` and `_pleatedCasement3`. The three arrays must therefore share one door
    // order.
    m._CasementDoor1 = doors.casementDoors[0];
    m._CasementDoor2 = doors.casementDoors[1];
    m._CasementDoor3 = doors.casementDoors[2];
    m._CasementDoor4 = doors.casementDoors[3];
    m._Casement1Wall = doors.casementWalls[0];
    m._Casement2Wall = doors.casementWalls[1];
    m._Casement3Wall = doors.casementWalls[2];
    m._Casement4Wall = doors.casementWalls[3];
    m._InternalKitchenDoor1 = doors.internalDoor1;
    m._InternalKitchenDoor2 = doors.internalDoor2;
    m._InternalKitchenWall = doors.internalWall;
    m._InternalDoorPosition = doors.internalPositions;
    m.glass = doors.glass;
    m.trims = doors.trims;
    // Two fields take the same handles, so a change to the catalogue's handles has to suit both.
    m.casementDoorHandle = doors.handles;
    m.scrollHandleMat = doors.handles;
    m._colors = doors.handleColours;
    m._pleatedCasement1 = doors.pleated[0];
    m._pleatedCasement2 = doors.pleated[1];
    m._pleatedCasement3 = doors.pleated[2];
    m._pleatedCasement4 = doors.pleated[3];
    m.SingleGeorgianCasement = doors.singleBars;
    m.DoubleGeorgianCasement = doors.doubleBars;

    casementFinishes.Textures = doors.finishes;
    casementFinishes.CasementWood = doors.casementWood;
    casementFinishes._HingeRenderer = doors.hinges;
    casementFinishes._materialColor = doors.hingeColours;
    // Same class as `casementFinishes`, but only the internal door members are filled here.
    internalFinishes._InternalDoorsWood = doors.internalWood;
    internalFinishes._InternalDoorTextures = doors.internalFinishes;
}

} // namespace talvero
