/*
 * Builds the 3D balcony with its doors for both product lines and hands the created objects to the
 * controllers' fields. Each builder starts with balconyWithDoors(), then passes the resulting
 * catalogue on so that the controller and the finish panel can take their parts from it. The uPVC
 * builder also maps doors and walls to named fields by position, while the aluminium one adds a
 * side wall placed relative to its first model. Both end by setting up the door animation.
 */
#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor.h"
#include "customise/balcony_door/stepsManagerDoor_AL.h"
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/models/AluminiumDoorParts.h"
#include "customise/common/models/DoorCatalogue.h"
#include "customise/common/models/UpvcDoorParts.h"
#include "customise/common/room/RoomSet.h"
#include "customise/common/steps/StepSceneParts.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectArea.h"

namespace talvero {

namespace {

using models::DoorCatalogue;
using models::HandleStyle;
using models::MeshStyle;
using platform::SceneObject;

// The balcony with its two views and the doors of `table`, their cameras and walls in the
// controller's fields.
template <class M>
DoorCatalogue balconyWithDoors(platform::Engine& engine, M& m, const models::ModelTable& table,
                               const DoorCatalogue::Parts& parts) {
    SceneObject& root = engine.createObject("Rooms");
    // The room has to exist first, because the door catalogue is built into it.
    auto rooms = room::RoomSet::build(engine, &root, {room::Room::Balcony});
    auto doors = DoorCatalogue::build(engine, &root, rooms, table, parts);
    m.interiorDrawing = rooms.balconyInterior;
    m.exteriorDrawing = rooms.balconyExterior;
    m.activeSurfaces = rooms.activeSurfaces;
    m.wallColors = rooms.wallColors;
    // The camera places keep the order of the door table, since placeCameras() later looks them up
    // by door index.
    m.interiorCams = doors.interiorCameras;
    m.exteriorCams = doors.exteriorCameras;
    return doors;
}

} // namespace

void buildBalconyDoorModels(platform::Engine& engine, stepsManagerDoor& m,
                            CustomiseWoodTexBalcony& finishes) {
    auto doors = balconyWithDoors(engine, m, models::upvcDoorTable(), DoorCatalogue::upvcParts());

    // Position is the only link between a catalogue door and its field, and the order is also that
    // of the first fifteen `kPicks` rows in stepsManagerDoor.cpp. Index 4, for instance, is
    // `_LiftSlideDoor1` here and "L&SD1" there, so a door moved in one place must move in the
    // others.
    SceneObject** doorFields[15] = {&m._casementDoor1,  &m._casementDoor2,  &m._casementDoor3,
                                    &m._casementDoor4,  &m._LiftSlideDoor1, &m._LiftSlideDoor2,
                                    &m._LiftSlideDoor3, &m._SlideFoldDoor1, &m._SlideFoldDoor2,
                                    &m._SlideFoldDoor3, &m._SildeFoldDoor4, &m._slidingDoor1,
                                    &m._slidingDoor2,   &m._slidingDoor3,   &m._slidingDoor4};
    SceneObject** wallFields[15] = {
        &m._casement1Wall,    &m._casement2Wall,    &m._casement3Wall,   &m._casement4Wall,
        &m._LiftSlideWall1,   &m._LiftSlideWall2,   &m._LiftSlideWall3,  &m._SlideFoldWall1,
        &m._SlideFoldWall2,   &m._SlideFoldWall3,   &m._SlideFoldWall4,  &m._slidingDoor1Wall,
        &m._slidingDoor2Wall, &m._slidingDoor3Wall, &m._slidingDoor4Wall};
    // A shorter catalogue leaves the remaining fields untouched. `walls` is read with the same
    // index, so it needs an entry for each door.
    for (size_t i = 0; i < doors.doors.size() && i < 15; ++i) {
        *doorFields[i] = doors.doors[i];
        *wallFields[i] = doors.walls[i];
    }

    models::takeUpvcDoorParts(m, doors, finishes);
    // at(0) throws on an empty list, so the four casement doors, indices 0 to 3, must each come
    // with a pleated screen.
    m._meshCasementDoor1 = doors.screens(0, MeshStyle::Pleated).at(0);
    m._meshCasementDoor2 = doors.screens(1, MeshStyle::Pleated).at(0);
    m._meshCasementDoor3 = doors.screens(2, MeshStyle::Pleated).at(0);
    m._meshCasementDoor4 = doors.screens(3, MeshStyle::Pleated).at(0);
    m.SingleGeorgianLiftAndSlide = doors.bars("L&SD", 1);
    m.DoubleGeorgianLiftAndSlide = doors.bars("L&SD", 2);
    steps::scene::doorAnimation(m, "DoorAnimate");
}

} // namespace talvero

namespace talvero {

void buildBalconyDoorAluminiumModels(platform::Engine& engine, stepsManagerDoor_AL& m,
                                     CustomizeSelectTexture_AL& finishes) {
    auto doors =
        balconyWithDoors(engine, m, models::aluminiumDoorTable(), DoorCatalogue::aluminiumParts());
    models::takeAluminiumDoorParts(m, doors, finishes);

    // The balcony's side wall, beside the door on the left; the widest slim slider takes its
    // place.
    const platform::Vec3 bay =
        doors.models.models.empty()
            ? platform::Vec3{}
            : doors.models.models.front().window->transform().localPosition();
    // The wall becomes a sibling of the interior view, not its child, so hiding that view when the
    // exterior is chosen does not hide the wall with it.
    SceneObject& wall = engine.createObject(
        "_balconySideWall", m.interiorDrawing ? m.interiorDrawing->parent() : nullptr);
    // Only x follows the first door: a door at x = 1 puts the wall at -1.3, and an empty catalogue
    // puts it at -2.3. The y of 1.2 is half the 2.4 height, which stands a centred unit box on the
    // floor at 0.
    wall.transform().setLocalPosition({bay.x - 2.3f, 1.2f, 1.2f});
    wall.transform().setLocalScale({0.12f, 2.4f, 2.2f});
    wall.addComponent<platform::Renderer>(
        platform::MeshKind::Box,
        platform::Material::make("Side wall", platform::Color::rgba8(214, 204, 190)));
    m._balconySideWall = &wall;

    steps::scene::doorAnimation(m, "DoorAnimate");
}

} // namespace talvero
