#pragma once

#include "customise/common/choices/WindowOptionFields.h"

#include <array>

namespace platform {
class Image;
class SceneObject;
} // namespace platform

namespace talvero::choices {

// The fields of the handle, glass, trims, mesh and bars steps that the uPVC window customisers
// (room and live) name alike, besides those of every window customiser; the scene fills them.
struct UpvcWindowOptionFields : WindowOptionFields {
    // The families besides the three of every window customiser.
    bool isCombWindowSelected = false;
    bool isVillaWindowSelected = false;

    // Option buttons that a model pick offers or takes away, and the bars message.
    platform::SceneObject* _Grill = nullptr;
    platform::SceneObject* _messageBar = nullptr;
    platform::SceneObject* _SingleGeorgian = nullptr;
    platform::SceneObject* _DoubleGeorgian = nullptr;

    // The option buttons' images and own flags.
    std::array<platform::Image*, 4> trimsColor{}; // Bullnose, L-Trim, Pencil, Quadrant
    platform::Image* _normalMesh = nullptr;
    platform::Image* _pulldownMesh = nullptr;
    platform::Image* SingleGeorgian = nullptr;
    platform::Image* DoubleGeorgian = nullptr;
    platform::Image* grill = nullptr;
    bool _AlreadyBullTrimClicked = false, _AlreadyLTrimClicked = false,
         _AlreadyPencilTrimClicked = false, _AlreadyQuadTrimClicked = false;
    bool _AlreadySingleBarClicked = false, _AlreadyDoubleBarClicked = false,
         _AlreadyGrillClicked = false;

    // Panes, trims, mesh, bars and grills on the models.
    Objects glass, villaGlass, slidingGlass;
    Objects trims; // element 4k + t: trim t of model k
    platform::SceneObject *_pulldownCasement1 = nullptr, *_pulldownCasement2 = nullptr,
                          *_pulldownCasement3 = nullptr, *_pulldownCasement4 = nullptr,
                          *_pulldownCasement5 = nullptr, *_pulldownCasement6 = nullptr;
    Objects _NormalmeshVilla1, _NormalMeshVilla2, _NormalMeshVilla3, _NormalMeshVilla4,
        _normalMeshComb4, _normalMeshSliding4;
    platform::SceneObject* _normalMeshComb1 = nullptr;
    platform::SceneObject* _normalMeshComb3 = nullptr;
    platform::SceneObject* _normalMeshSliding3 = nullptr;
    Objects SingleGeorgianCasement, DoubleGeorgianCasement;
    platform::SceneObject *_grillMesh = nullptr, *_grillMeshVilla2_1 = nullptr,
                          *_grillMeshVilla2_2 = nullptr, *_grillMeshVilla3_1 = nullptr,
                          *_grillMeshVilla3_2 = nullptr, *_grillMeshVilla4_1 = nullptr,
                          *_grillMeshVilla4_2 = nullptr;

    // Handles (style index: 0 Inline, 1 Flush, 2 Pull, 3 Scroll, 4 Patio, 5 D-Line, 6 BiFold,
    // 7 DSC, 8 Offset; colours chrome, gold, white, black): colour targets by style, and the
    // style groups of the combination and sliding models.
    Objects _HandleMatinline, _HandleMatFlush, _HandleMatPull, _HandleMatPatio, _HandleMatDline,
        _HandleMat;
    Objects _HandleComb1, _HandleComb2, _HandleComb3, _HandleComb4;
    Objects _HandleSliding1, _HandleSliding2, _HandleSliding3, _HandleSliding4;
};

} // namespace talvero::choices
