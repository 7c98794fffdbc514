#pragma once

// The twenty uPVC windows of the room scenes, built from upvcWindowTable() with every part the
// window customiser's handlers reach, in the arrays and orders they index.
//
// How a scene builder uses it:
//     auto rooms = room::RoomSet::build(engine, &root, {Room::DrawingRoom, Room::Bedroom,
//                                                       Room::Bathroom, Room::Kitchen});
//     auto cat = models::UpvcWindowCatalogue::build(engine, &root, rooms);
//     mgr._CasementWindow = cat.window("_CasementWindow");   // or cat.windows[i], table order
//     mgr._window1Position = cat.windowPositions[0];          // one entry per room index
//     mgr.trims = cat.trims;  mgr.glass = cat.glass;  mgr._HandleComb1 = cat._HandleComb1; ...
//     finishPanel.Textures = cat.Textures;  finishPanel.wood = cat.wood; ...
// Every object is also named as its field ("_Handle", "glass 12", "_HandleComb1 4"), so a
// script can find it. At the start Casement 1 and its wall are shown, single glazing is on,
// every model shows its default handles in white, and trims, screens, bars and grills are off.

#include "customise/common/models/ModelBuilder.h"
#include "customise/common/models/ModelTable.h"
#include "platform/core/Math.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class Material;
class SceneObject;
} // namespace platform

namespace talvero::room {
struct RoomSet;
}

namespace talvero::choices {
struct UpvcWindowOptionFields;
}

namespace talvero::models {

struct UpvcWindowCatalogue {
    using Objects = std::vector<platform::SceneObject*>;
    using Materials = std::vector<std::shared_ptr<platform::Material>>;
    using Positions = std::array<platform::Vec3, 4>; // drawing room, bedroom, bathroom, kitchen

    const ModelTable* table = nullptr;
    std::vector<BuiltModel> models; // table order
    Objects windows;                // table order
    Objects walls;
    std::vector<Positions> windowPositions; // local positions per room, table order
    std::vector<Positions> wallPositions;

    // Finish panel: materials 0-6 the uPVC finishes, 7 Champagne Gold, 8 Diamond Grey; the
    // frames of each family.
    Materials Textures;
    Objects wood, tiltTurnWood, CombWood, VillaWood, SlidingWood;

    // Glass sheets (see GlassIndexSets) and trims: element 4k + t is trim kind t of model k.
    Objects glass, villaGlass, slidingGlass;
    Objects trims;

    // Handles.
    platform::SceneObject* _Handle = nullptr;
    platform::SceneObject* _case2Handle = nullptr;
    platform::SceneObject* _case5Handle = nullptr;
    platform::SceneObject* _case6Handle = nullptr;
    Objects _case3Handle, _case4Handle, _villa1Handle, _villa2Handle, _villa3Handle, _villa4Handle;
    platform::SceneObject* HandleTT1 = nullptr;
    platform::SceneObject* HandleTT2 = nullptr;
    // Five style groups (inline, flush, pull, patio, D-line) of one handle per opening leaf.
    Objects _HandleComb1, _HandleComb2, _HandleComb3, _HandleComb4;
    Objects _HandleSliding1, _HandleSliding2, _HandleSliding3, _HandleSliding4;
    Objects _HandleMatinline, _HandleMatFlush, _HandleMatPull, _HandleMatPatio, _HandleMatDline,
        _HandleMat;
    Materials _colors; // chrome, gold, white, black

    // Screens, bars and grills.
    Objects _NormalmeshVilla1, _NormalMeshVilla2, _NormalMeshVilla3, _NormalMeshVilla4,
        _normalMeshComb4, _normalMeshSliding4;
    platform::SceneObject* _normalMeshComb1 = nullptr;
    platform::SceneObject* _normalMeshComb3 = nullptr;
    platform::SceneObject* _normalMeshSliding3 = nullptr;
    std::array<platform::SceneObject*, 6> pulldown{};       // _pulldownCasement1 to 6
    Objects SingleGeorgianCasement, DoubleGeorgianCasement; // one per model, table order
    platform::SceneObject* _grillMesh = nullptr;
    platform::SceneObject* _grillMeshVilla2_1 = nullptr;
    platform::SceneObject* _grillMeshVilla2_2 = nullptr;
    platform::SceneObject* _grillMeshVilla3_1 = nullptr;
    platform::SceneObject* _grillMeshVilla3_2 = nullptr;
    platform::SceneObject* _grillMeshVilla4_1 = nullptr;
    platform::SceneObject* _grillMeshVilla4_2 = nullptr;

    // Puts the panes, trims, mesh, bars, grills and handle arrays and materials into the option
    // fields of a customiser (the casement, villa and tilt & turn handles it names itself).
    void giveOptionsTo(choices::UpvcWindowOptionFields& f) const;
    // Gives a uPVC finish panel its materials and the frames of each family.
    template <class P> void giveFinishesTo(P& panel) const {
        panel.Textures = Textures;
        panel.wood = wood;
        panel.tiltTurnWood = tiltTurnWood;
        panel.CombWood = CombWood;
        panel.VillaWood = VillaWood;
        panel.SlidingWood = SlidingWood;
    }

    // The window or wall object of that name; null when there is none.
    platform::SceneObject* window(std::string_view object) const;
    platform::SceneObject* wall(std::string_view object) const;

    // How `glass` is laid out: by windowGlassSets(), or by liveWindowGlassSets() with each
    // pane position a whole model.
    enum class Glazing { Room, Live };

    // Builds under `parent` and stands every model in the first room of `rooms`; the models'
    // walls join rooms.activeSurfaces.
    static UpvcWindowCatalogue build(platform::Engine& engine, platform::SceneObject* parent,
                                     room::RoomSet& rooms, Glazing glazing = Glazing::Room);
};

} // namespace talvero::models
