#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor.h"
#include "customise/balcony_door/stepsManagerDoor_AL.h"
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/finishes/CustomizeSelectTexture_AL.h"
#include "customise/common/models/AluminiumDoorParts.h"
#include "customise/common/models/DoorCatalogue.h"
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
    auto rooms = room::RoomSet::build(engine, &root, {room::Room::Balcony});
    auto doors = DoorCatalogue::build(engine, &root, rooms, table, parts);
    m.interiorDrawing = rooms.balconyInterior;
    m.exteriorDrawing = rooms.balconyExterior;
    m.activeSurfaces = rooms.activeSurfaces;
    m.wallColors = rooms.wallColors;
    m.interiorCams = doors.interiorCameras;
    m.exteriorCams = doors.exteriorCameras;
    return doors;
}

} // namespace

void buildBalconyDoorModels(platform::Engine& engine, stepsManagerDoor& m,
                            CustomiseWoodTexBalcony& finishes) {
    auto doors = balconyWithDoors(engine, m, models::upvcDoorTable(), DoorCatalogue::upvcParts());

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
    for (size_t i = 0; i < doors.doors.size() && i < 15; ++i) {
        *doorFields[i] = doors.doors[i];
        *wallFields[i] = doors.walls[i];
    }

    m.glass = doors.glass;
    m.trims = doors.trims;
    m._colors = doors.models._colors;
    m.casementDoorHandle = doors.handles("CASEMENT", HandleStyle::Scroll);
    m.liftAndSlideDoorHandle = doors.handles("L&SD", HandleStyle::Dsc);
    m.slideAndFoldDoorHandle = doors.handles("S&FD", HandleStyle::BiFold);
    m.slidingDoorInlineHandles = doors.handles("Sliding", HandleStyle::Inline);
    m.slidingDoorFlushHandles = doors.handles("Sliding", HandleStyle::Flush);
    m.slidingDoorPullHandles = doors.handles("Sliding", HandleStyle::Pull);
    m.slidingDoorPatioHandles = doors.handles("Sliding", HandleStyle::Patio);
    m.slidingDoorDLineHandles = doors.handles("Sliding", HandleStyle::DLine);
    // Each handle is one renderer, so the parts that take the colour are the handles.
    m.scrollHandleMat = m.casementDoorHandle;
    m.dSCHandleMat = m.liftAndSlideDoorHandle;
    m.biFoldHandleMat = m.slideAndFoldDoorHandle;
    m.inLineHandlesMat = m.slidingDoorInlineHandles;
    m.flushHandlesMat = m.slidingDoorFlushHandles;
    m.pullHandlesMat = m.slidingDoorPullHandles;
    m.patioHandleMat = m.slidingDoorPatioHandles;
    m.dLineHandlesMat = m.slidingDoorDLineHandles;
    const auto& first = doors.models.models.front();
    m._Handle = &doors.builder->handle(first, 0, HandleStyle::Offset, "_Handle", m._colors[2]);
    m._HandleMat = {m._Handle};

    // Screens: normal on sliding doors 3 and 4, pleated on the others, and a pull-down on the
    // first casement door for the pull-down button.
    m._meshSlidingDoor3 = doors.screens(13, MeshStyle::Normal).at(0);
    m._meshSlidingDoor4 = doors.screens(14, MeshStyle::Normal).at(0);
    m._meshSlidingDoor4Clone = doors.screens(14, MeshStyle::Normal).at(1);
    m._pulldownCasement1 =
        &doors.builder->mesh(first, MeshStyle::PullDown, {}, "_pulldownCasement1");
    m._pulldownCasement1->setActive(false);
    m.pleatedMeshes.clear();
    for (size_t i = 0; i < 11; ++i)
        for (SceneObject* o : doors.screens(i, MeshStyle::Pleated))
            m.pleatedMeshes.push_back(o);
    m._meshCasementDoor1 = doors.screens(0, MeshStyle::Pleated).at(0);
    m._meshCasementDoor2 = doors.screens(1, MeshStyle::Pleated).at(0);
    m._meshCasementDoor3 = doors.screens(2, MeshStyle::Pleated).at(0);
    m._meshCasementDoor4 = doors.screens(3, MeshStyle::Pleated).at(0);

    m.SingleGeorgianCasement = doors.bars("CASEMENT", 1);
    m.DoubleGeorgianCasement = doors.bars("CASEMENT", 2);
    m.SingleGeorgianLiftAndSlide = doors.bars("L&SD", 1);
    m.DoubleGeorgianLiftAndSlide = doors.bars("L&SD", 2);
    m.SingleGeorgianSlideFold = doors.bars("S&FD", 1);
    m.DoubleGeorgianSlideFold = doors.bars("S&FD", 2);
    m.SingleGeorgianSliding = doors.bars("Sliding", 1);
    m.DoubleGeorgianSliding = doors.bars("Sliding", 2);

    finishes.Textures = doors.models.Textures;
    finishes.CasementWood = doors.frames("CASEMENT");
    finishes.LiftSlideWood = doors.frames("L&SD");
    finishes.SlideFoldWood = doors.frames("S&FD");
    finishes.SlidingWood = doors.frames("Sliding");
    finishes._HingeRenderer = doors.hinges;
    finishes._materialColor = doors.hingeColours;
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
    SceneObject& wall = engine.createObject(
        "_balconySideWall", m.interiorDrawing ? m.interiorDrawing->parent() : nullptr);
    wall.transform().setLocalPosition({bay.x - 2.3f, 1.2f, 1.2f});
    wall.transform().setLocalScale({0.12f, 2.4f, 2.2f});
    wall.addComponent<platform::Renderer>(
        platform::MeshKind::Box,
        platform::Material::make("Side wall", platform::Color::rgba8(214, 204, 190)));
    m._balconySideWall = &wall;

    steps::scene::doorAnimation(m, "DoorAnimate");
}

} // namespace talvero
