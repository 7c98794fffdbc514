/*
 * Builds the stage, the uPVC doors and the two internal doors, and hands them to the live door
 * controller and the two finish panels. The uPVC catalogue comes first because the internal doors
 * are made with its builder and one of its colours. Doors and screens are then renamed to the
 * names this scene uses, and the door animation is set up last, on a filled controller.
 */
#include "customise/common/finishes/CustomiseWoodTexBalcony.h"
#include "customise/common/finishes/FinishMaterials.h"
#include "customise/common/live/LiveStage.h"
#include "customise/common/models/DoorCatalogue.h"
#include "customise/common/models/InternalDoorCatalogue.h"
#include "customise/common/models/UpvcDoorParts.h"
#include "customise/common/room/RoomSet.h"
#include "customise/common/steps/StepSceneParts.h"
#include "customise/live_door/LiveDoorScenes.h"
#include "customise/live_door/stepsManager_LiveDoor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectArea.h"

#include <fmt/format.h>

#include <array>

namespace talvero {

namespace {

using models::DoorCatalogue;
using models::HandleStyle;
using models::MeshStyle;
using platform::SceneObject;
using M = stepsManager_LiveDoor;

// Pleated screens of the lift-and-slide and slide-and-fold doors, named as the scene names them.
void namePleated(const DoorCatalogue& doors) {
    // Row i belongs to catalogue door 4 + i. The uneven spelling, such as the lower-case "and" in
    // the second row, is part of the names.
    const std::array<std::array<const char*, 2>, 7> names{{
        {"_meshLiftAndSlideDoor1", "_meshLiftAndSlideDoor1Clone"},
        {"_meshLiftandSlideDoor2", "_meshLiftandSlideDoor2Clone"},
        {"_meshLiftAndSlideDoor3", "_meshLiftAndSlideDoor3Clone"},
        {"_meshSlideFoldDoor1", "_meshSlideFoldDoor1Clone"},
        {"_meshSlideFoldDoor2", "_meshSlideFoldDoor2Clone"},
        {"_meshSlideFoldDoor3", "_meshSlideFoldDoor3Clone"},
        {"_meshSlideFoldDoor4", "_meshSlideFoldDoor4Clone"},
    }};
    // The first four catalogue doors are the casements; just the first screen of each is renamed.
    for (size_t i = 0; i < 4; ++i)
        if (auto s = doors.screens(i, MeshStyle::Pleated); !s.empty())
            s[0]->setName(fmt::format("_meshCasementDoor{}", i + 1));
    for (size_t i = 0; i < names.size(); ++i) {
        // The offset skips the casements: row 0 names door 4, the first lift-and-slide door, and
        // row 6 names door 10, the last slide-and-fold door.
        const auto s = doors.screens(4 + i, MeshStyle::Pleated);
        // A door may have fewer than two screens, and a third or later one keeps its name.
        for (size_t p = 0; p < s.size() && p < 2; ++p)
            s[p]->setName(names[i][p]);
    }
}

} // namespace

void buildLiveDoorModels(platform::Engine& engine, M& m, live::LiveBackground& background,
                         CustomiseWoodTexBalcony& finishes,
                         CustomiseWoodTexBalcony& internalFinishes) {
    SceneObject& root = live::buildStage(engine, background, live::kDoorView);
    room::RoomSet none;
    auto doors = DoorCatalogue::build(engine, &root, none, models::upvcDoorTable(),
                                      DoorCatalogue::upvcParts());
    // No wall stands in front of a live picture.
    for (SceneObject* w : doors.walls)
        if (w)
            engine.destroy(w);

    // A reference into the catalogue, so it is valid only while doors lives. The internal doors
    // take entry 3, black, and get null if the list is shorter.
    const auto& colours = doors.models._colors; // chrome, gold, white, black
    const auto internalWood = finish::internalDoorFinishMaterials();
    auto internal = models::InternalDoorCatalogue::buildInternalDoors(
        engine, &root, *doors.builder, {0, 0, 0}, internalWood.empty() ? nullptr : internalWood[0],
        nullptr, colours.size() > 3 ? colours[3] : nullptr);

    // The seventeen doors as this scene names them.
    const std::array<SceneObject * M::*, 15> fields{
        &M::_CasementDoor1,     &M::_casementDoor2,     &M::_casementDoor3,     &M::_CasementDoor4,
        &M::_liftAndSlideDoor1, &M::_liftAndSlideDoor2, &M::_liftAndSlideDoor3, &M::_SlideFoldDoor1,
        &M::_SlideFoldDoor2,    &M::_SlideFoldDoor3,    &M::_SildeFoldDoor4,    &M::_slidingDoor1,
        &M::_slidingDoor2,      &M::_slidingDoor3,      &M::_slidingDoor4};
    // Runs parallel to fields: entry i must name the same door in both, as entry 10 does with
    // _SildeFoldDoor4. A door added or moved in one list has to change in the other and keep the
    // catalogue's order.
    const std::array<const char*, 15> names{
        "_CasementDoor1",     "_casementDoor2",     "_casementDoor3",     "_CasementDoor4",
        "_liftAndSlideDoor1", "_liftAndSlideDoor2", "_liftAndSlideDoor3", "_SlideFoldDoor1",
        "_SlideFoldDoor2",    "_SlideFoldDoor3",    "_SildeFoldDoor4",    "_slidingDoor1",
        "_slidingDoor2",      "_slidingDoor3",      "_slidingDoor4"};
    // Stops at the shorter list, so controller fields beyond the catalogue's doors are not touched
    // here.
    for (size_t i = 0; i < fields.size() && i < doors.doors.size(); ++i) {
        m.*fields[i] = doors.doors[i];
        doors.doors[i]->setName(names[i]);
    }
    // The internal doors come from their own builder, not the catalogue list, and bring the
    // fifteen doors above to seventeen.
    m._InternalDoor1 = internal.door1;
    m._InternalDoor2 = internal.door2;
    internal.door1->setName("_InternalDoor1");
    internal.door2->setName("_InternalDoor2");

    // Must come before the renames below, which dereference mesh fields of the controller that
    // nothing earlier in this function sets.
    models::takeUpvcDoorParts(m, doors, finishes);
    m._meshSlidingDoor3->setName("_meshSlidingDoor3");
    m._meshSlidingDoor4->setName("_meshSlidingDoor4");
    m._meshSlidingDoor4Clone->setName("_meshSlidingDoor4Clone");
    namePleated(doors);
    m.SingleGeorgianLiftAndSlideDoor = doors.bars("L&SD", 1);
    m.DoubleGeorgianLiftAndSlideDoor = doors.bars("L&SD", 2);

    // The internal wood goes to its own panel, apart from the uPVC finishes handed over above, so
    // each door kind is recoloured by its own finish panel.
    internalFinishes._InternalDoorsWood = internal.wood;
    internalFinishes._InternalDoorTextures = internalWood;
    // The controller plays the animation by this same name on its final screen, so the two strings
    // must stay equal.
    steps::scene::doorAnimation(m, "DoorAnimationLive");
}

} // namespace talvero
