#pragma once

// A catalogue built from any model table, for the scenes whose handlers take lists by family
// and by glazing (the aluminium windows, the uPVC and aluminium doors):
//     auto rooms = room::RoomSet::build(engine, &root, {Room::Balcony});
//     auto doors = models::ModelCatalogue::build(engine, &root, rooms,
//                                                models::upvcDoorTable(),
//                                                models::ModelCatalogue::upvcDoorParts());
//     mgr._casementDoor1 = doors.window("_casementDoor1");
//     mgr._glasses.singleGlass = doors.singleGlass; ...
//     panel.CasementWood = doors.frames("CASEMENT");
// A model without a wall object of its own carries its wall section as a child
// ("<object> wall"), so showing the model shows its wall. The first model starts shown, with
// single glazing and its family's handles; screens start hidden.

#include "customise/common/models/ModelBuilder.h"
#include "customise/common/models/ModelTable.h"
#include "customise/common/room/RoomSet.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace talvero::models {

struct ModelCatalogue {
    using Objects = std::vector<platform::SceneObject*>;
    using Materials = std::vector<std::shared_ptr<platform::Material>>;
    using Positions = std::array<platform::Vec3, room::kRoomCount>; // by room index

    // What a scene's handlers need beyond the rows: the handle style of each family, the
    // finishes and the handle colours.
    struct Parts {
        std::map<std::string, HandleStyle> handleStyle; // by family text
        HandleStyle otherHandles = HandleStyle::Lever;
        Materials finishes;
        Materials colours;
        size_t startFinish = 0;
        size_t startColour = 0;
        // Off for catalogues that lay out glass and handles their own way (DoorCatalogue).
        bool glassLists = true;
        bool familyHandles = true;
        bool screens = true;
    };
    static Parts aluminiumWindowParts();
    static Parts upvcDoorParts();
    static Parts aluminiumDoorParts();

    const ModelTable* table = nullptr;
    std::vector<BuiltModel> models; // table order
    Objects windows;                // the model objects, table order
    Objects walls;                  // their walls (own objects or children)
    std::vector<Positions> windowPositions, wallPositions;
    Materials Textures; // the finishes
    Materials _colors;  // the handle colours

    Objects singleGlass, doubleGlass, tripleGlass; // one, two and three sheets a pane
    std::shared_ptr<platform::Material> normalGlassMat, frostedGlassMat;
    Objects normalMeshes, pullDownMeshes, pleatedMeshes; // for the models that offer them

    platform::SceneObject* window(std::string_view object) const;
    // The frames of one family (the finish panel's arrays), the handles of one family.
    Objects frames(std::string_view family) const;
    Objects handles(std::string_view family) const;

    static ModelCatalogue build(platform::Engine& engine, platform::SceneObject* parent,
                                room::RoomSet& rooms, const ModelTable& table, const Parts& parts);

private:
    std::vector<Objects> handlesByModel_;
};

} // namespace talvero::models
