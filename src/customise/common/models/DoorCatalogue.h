#pragma once

// The doors of a door scene, built from a door table with the parts the door customisers
// reach, in the arrays and orders their handlers index:
//     auto rooms = room::RoomSet::build(engine, &root, {Room::Balcony});
//     auto doors = models::DoorCatalogue::build(engine, &root, rooms, models::upvcDoorTable(),
//                                               models::DoorCatalogue::upvcParts());
//     mgr._casementDoor1 = doors.door("_casementDoor1");  mgr._casement1Wall =
//     doors.wall("_casement1Wall"); mgr.casementDoorHandle = doors.handles("CASEMENT",
//     HandleStyle::Scroll); mgr.glass = doors.glass;          // element 3g + p: sheet p of pane
//     group g mgr.trims = doors.trims;          // element 4m + k: trim kind k of model m
//     mgr.SingleGeorgianCasement = doors.bars("CASEMENT", 1);
//     mgr._meshCasementDoor1 = doors.screens(0, MeshStyle::Pleated)[0];
//     panel.CasementWood = doors.frames("CASEMENT");  panel._HingeRenderer = doors.hinges;
//     mgr.casementDoorInteriorCam1 = doors.interiorCameras[0];
// A scene that needs a part no row offers adds it with `builder` on `models.models[i]`.
// At the start the first door and its wall are shown, with the first sheet of every pane, the
// first handle style of each family and hinges in the starting finish; trims, screens and bars
// are off.

#include "customise/common/models/ModelCatalogue.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Renderer;
}

namespace talvero::models {

struct DoorCatalogue {
    using Objects = ModelCatalogue::Objects;
    using Materials = ModelCatalogue::Materials;

    struct Parts {
        ModelCatalogue::Parts models;                                 // finishes, colours
        std::map<std::string, std::vector<HandleStyle>> handleStyles; // by family text
        // How many objects a family's screen is split into (1 when not named), and models
        // that split theirs otherwise.
        std::map<std::string, int> screenPieces;
        std::map<std::string, int> modelScreenPieces;
        Materials hingeColours; // 0 with most finishes, 1 with the starting finish's colour
        size_t startHingeColour = 0;
        bool sheets = true; // off where `models.glassLists` gives the glass
    };
    static Parts upvcParts();
    static Parts aluminiumParts();

    ModelCatalogue models; // doors, walls, frames, positions, finishes and handle colours
    Objects doors, walls;  // table order

    Objects glass;               // three sheets a pane, panes in table order: 3g + sheet
                                 // (empty without `Parts::sheets`)
    std::vector<int> firstGroup; // per model, its first pane group in `glass`
    Objects trims;               // four per model, table order: 4m + TrimKind
    std::vector<platform::Renderer*> hinges;
    Materials hingeColours;
    std::vector<platform::Vec3> interiorCameras, exteriorCameras; // per model, room space
    std::shared_ptr<ModelBuilder> builder;

    platform::SceneObject* door(std::string_view object) const;
    platform::SceneObject* wall(std::string_view object) const;
    Objects frames(std::string_view family) const { return models.frames(family); }
    // The handles of one style on every door of a family, or on one door.
    Objects handles(std::string_view family, HandleStyle style) const;
    Objects modelHandles(size_t model, HandleStyle style) const;
    // The screen pieces of a model; empty when it does not offer that screen.
    Objects screens(size_t model, MeshStyle style) const;
    // Georgian bars (`perPane` each way) of every door of a family, one object a door.
    Objects bars(std::string_view family, int perPane) const;

    static DoorCatalogue build(platform::Engine& engine, platform::SceneObject* parent,
                               room::RoomSet& rooms, const ModelTable& table, const Parts& parts);

private:
    struct ModelParts {
        std::map<HandleStyle, Objects> handles;
        std::map<MeshStyle, Objects> screens;
        platform::SceneObject* singleBars = nullptr;
        platform::SceneObject* doubleBars = nullptr;
    };
    std::vector<size_t> ofFamily(std::string_view family) const;

    std::vector<ModelParts> parts_;
};

} // namespace talvero::models
