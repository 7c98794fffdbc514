/*
 * Builds the 3D side of a room window customiser and hands the result to two components: the
 * controller, which shows and hides the objects later, and the finish panel. The rooms come first
 * because the window catalogue is built against them. Both are locals that end with the function,
 * so whatever the components need has to be handed over before it returns. Window fields are
 * filled through a table of member pointers, matched to the catalogue by position and not by name.
 */
#include "customise/common/finishes/customiseCasement.h"
#include "customise/common/models/UpvcWindowCatalogue.h"
#include "customise/common/room/RoomSet.h"
#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager.h"
#include "platform/core/Engine.h"

#include <array>

namespace talvero {

namespace {

using M = stepsManager;
using ObjField = platform::SceneObject* M::*;
using PosField = M::Positions M::*;

// The model fields in the catalogue's table order.
struct ModelFields {
    // Members are named without an object, so one constant table serves whichever controller is
    // passed in; m.*f.window picks the actual field.
    ObjField window, wall;
    PosField windowAt, wallAt;
};
// Row i receives window i, wall i and their position lists. The six casements take 0 to 5, so row
// 6 is _tiltTurnWindow1 and row 8 is _SlidingWindow1. A row moved here would put one model's
// object into another model's field.
const std::array<ModelFields, 20> kFields{{
    {&M::_CasementWindow, &M::_Casement1Wall, &M::_window1Position, &M::_wall1Position},
    {&M::_CasementWindow2, &M::_Casement2Wall, &M::_window2Position, &M::_wall2Position},
    {&M::_CasementWindow3, &M::_Casement3Wall, &M::_window3Position, &M::_wall3Position},
    {&M::_CasementWindow4, &M::_Casement4Wall, &M::_window4Position, &M::_wall4Position},
    {&M::_CasementWindow5, &M::_Casement5Wall, &M::_window5Position, &M::_wall5Position},
    {&M::_CasementWindow6, &M::_Casement6Wall, &M::_window6Position, &M::_wall6Position},
    {&M::_tiltTurnWindow1, &M::_tiltTurn1Wall, &M::_windowtt1Position, &M::_walltt1Position},
    {&M::_tiltTurnWindow2, &M::_tiltTurn2Wall, &M::_windowtt2Position, &M::_walltt2Position},
    {&M::_SlidingWindow1, &M::_Sliding1Wall, &M::_windowSliding1Position,
     &M::_wallSliding1Position},
    {&M::_SlidingWindow2, &M::_Sliding2Wall, &M::_windowSliding2Position,
     &M::_wallSliding2Position},
    {&M::_SlidingWindow3, &M::_Sliding3Wall, &M::_windowSliding3Position,
     &M::_wallSliding3Position},
    {&M::_SlidingWindow4, &M::_Sliding4Wall, &M::_windowSliding4Position,
     &M::_wallSliding4Position},
    {&M::_CombinationWindow1, &M::_Combination1Wall, &M::_windowComb1Position,
     &M::_wallComb1Position},
    {&M::_CombinationWindow2, &M::_Combination2Wall, &M::_windowComb2Position,
     &M::_wallComb2Position},
    {&M::_CombinationWindow3, &M::_Combination3Wall, &M::_windowComb3Position,
     &M::_wallComb3Position},
    {&M::_CombinationWindow4, &M::_Combination4Wall, &M::_windowComb4Position,
     &M::_wallComb4Position},
    {&M::_VillaWindow1, &M::_Villa1Wall, &M::_windowVilla1Position, &M::_wallVilla1Position},
    {&M::_VillaWindow2, &M::_Villa2Wall, &M::_windowVilla2Position, &M::_wallVilla2Position},
    {&M::_VillaWindow3, &M::_Villa3Wall, &M::_windowVilla3Position, &M::_wallVilla3Position},
    {&M::_VillaWindow4, &M::_Villa4Wall, &M::_windowVilla4Position, &M::_wallVilla4Position},
}};

} // namespace

void buildRoomWindowModels(platform::Engine& engine, stepsManager& m, customiseCasement& fin,
                           bool balcony) {
    using room::Room;
    platform::SceneObject& root = engine.createObject(balcony ? "Balcony" : "Rooms");
    auto rooms = balcony ? room::RoomSet::build(engine, &root, {Room::Balcony})
                         : room::RoomSet::build(
                               engine, &root,
                               {Room::DrawingRoom, Room::Bedroom, Room::Bathroom, Room::Kitchen});
    auto cat = models::UpvcWindowCatalogue::build(engine, &root, rooms);

    rooms.giveTo(m);
    m.villa3ObjectstoHide = rooms.villa3ObjectstoHide;

    // Stops at the shorter of table and catalogue: with 18 windows, rows 18 and 19 would keep the
    // fields they had. Walls and positions are checked separately because their lists may be
    // shorter; a missing wall becomes null, while missing positions leave the field unchanged.
    for (size_t i = 0; i < kFields.size() && i < cat.windows.size(); ++i) {
        const ModelFields& f = kFields[i];
        m.*f.window = cat.windows[i];
        m.*f.wall = i < cat.walls.size() ? cat.walls[i] : nullptr;
        if (i < cat.windowPositions.size())
            m.*f.windowAt = {cat.windowPositions[i].begin(), cat.windowPositions[i].end()};
        if (i < cat.wallPositions.size())
            m.*f.wallAt = {cat.wallPositions[i].begin(), cat.wallPositions[i].end()};
    }

    cat.giveOptionsTo(m);
    // optionRules took the addresses of these handle fields when the controller was constructed,
    // so assigning to the fields is enough for the rules to reach the new objects.
    m._Handle = cat._Handle;
    m._case2Handle = cat._case2Handle;
    m._case5Handle = cat._case5Handle;
    m._case6Handle = cat._case6Handle;
    m._case3Handle = cat._case3Handle;
    m._case4Handle = cat._case4Handle;
    m._villa1Handle = cat._villa1Handle;
    m._villa2Handle = cat._villa2Handle;
    m._villa3Handle = cat._villa3Handle;
    m._villa4Handle = cat._villa4Handle;
    m.HandleTT1 = cat.HandleTT1;
    m.HandleTT2 = cat.HandleTT2;

    cat.giveFinishesTo(fin);
}

} // namespace talvero
