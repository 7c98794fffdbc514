#pragma once

#include "customise/common/choices/AluminiumDoorChoices.h"
#include "customise/common/live/LiveCustomiser.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class InputField;
class Material;
} // namespace platform

namespace talvero {

// The aluminium door customiser in front of the camera picture or a picked photo: five steps of
// the step engine (door, first shown with id -1 and 1 on a return, finish 2, handles 4, glass 5,
// mesh 6), the aluminium door catalogue, handles, glass and mesh.
class stepsManager_LiveDoor_AL : public live::LiveCustomiser,
                                 public choices::AluminiumDoorChoices<stepsManager_LiveDoor_AL> {
public:
    using Objects = live::LiveCustomiser::Objects;
    using enum choices::AluminiumDoorFamily;
    using enum choices::AluminiumDoor;

    stepsManager_LiveDoor_AL();

    enum { meshRow = glassRow + 1 };
    enum ResetRow {
        envReset,
        texReset,
        handlesReset,
        glassReset,
        trimsReset,
        meshReset,
        barsReset
    };

    // The family marks of casement and sliding doors (the other three are the catalogue's).
    bool isCasementWindowSelected = false;
    bool isSlidingWindowSelected = false;
    bool _isHandleSelected = false;
    bool _noGlassSelected = false;
    bool _noMeshSelected = false;
    int meshClickCount = 0; // mesh kinds on the door

    // The handle colour panel besides the step panels of steps::StepPanels.
    platform::SceneObject* _HandleColorPanel = nullptr;

    // Option buttons and handle colours.
    Objects _handlesType;      // type buttons: sliding 0 and 1, casement 2, lift-and-slide 3,
                               // slim slider 4, slide-and-fold 5
    Objects _HandleColorTypes; // their colour rows
    std::vector<std::shared_ptr<platform::Material>> _colors; // white, black, titanium
    platform::Image* _SingleGlass = nullptr;
    platform::Image* _DoubleGlass = nullptr;
    platform::SceneObject* TripleGlass = nullptr;
    platform::SceneObject* _NormalMesh = nullptr;
    platform::SceneObject* _PullDownMesh = nullptr;
    platform::SceneObject* _pleatedMesh = nullptr;
    platform::SceneObject* messageMesh = nullptr;

    void beforeFirstFrame() override;

    // Steps besides the first four (live::LiveCustomiser).
    void initialScreen();
    void MeshSelStep() { enter(meshRow); }
    void onforwardFromMeshClick() { forward(meshRow); }
    void onBackfromMeshSel() { back(meshRow); }
    void ResetAllStaticsEnv() { reset(envReset); }
    void ResetAllStaticsTex() { reset(texReset); }
    void ResetAllStaticsHandles() { reset(handlesReset); }
    void ResetAllStaticsGlass() { reset(glassReset); }
    void ResetAllStaticsTrims() { reset(trimsReset); }
    void ResetAllStaticsMesh() { reset(meshReset); }
    void ResetAllStaticsBars() { reset(barsReset); }

    // There is no camera to zoom over a live picture.
    void onZoomClidked() {}
};

} // namespace talvero
