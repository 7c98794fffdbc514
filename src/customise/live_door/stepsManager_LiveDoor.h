#pragma once

#include "customise/common/choices/OptionGroup.h"
#include "customise/common/choices/UpvcDoorChoices.h"
#include "customise/common/live/LiveCustomiser.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/common/steps/ResetFamilyHandlers.h"
#include "customise/common/steps/TrimsToBarsStepHandlers.h"

#include <memory>
#include <vector>

namespace platform {
class Material;
} // namespace platform

namespace talvero {

// The uPVC door customiser in front of the camera picture or a picked photo: the step engine
// without a wall step, its door step first shown with id 0; an internal door goes from the door
// to its own finish and then to the final screen.
class stepsManager_LiveDoor
    : public steps::ModelToBarsEditHandlers<steps::TrimsToBarsStepHandlers<
          steps::ResetFamilyHandlers<
              choices::UpvcDoorChoices<live::LiveCustomiser, stepsManager_LiveDoor>, true>,
          true>> {
public:
    stepsManager_LiveDoor();

    bool isInternalDoorSelected = false;
    // Door family marks: casement, lift-and-slide, slide-and-fold and sliding doors; the fifth
    // is only ever cleared.
    bool isCasementWindowSelected = false;
    bool isSlidingWindowSelected = false;
    bool isCombWindowSelected = false;
    bool isVillaWindowSelected = false;
    bool isTiltTurnWindowSelected = false;
    bool _isHandleSelected = false;
    // Nothing-chosen markers of the glass and mesh steps; no step reads them.
    bool _noGlassSelected = false, _noMeshSelected = false;

    // Step panels and bars besides those of steps::StepPanels and the door choices.
    platform::SceneObject* internaldoortexturePanel = nullptr;
    platform::SceneObject* _HandleColorPanel = nullptr;
    platform::SceneObject* _backFromInternalTextureSelPanel = nullptr;
    platform::SceneObject* _forwardFromInternalTextureSelPanel = nullptr;
    platform::SceneObject* _InternalJourneyPanel = nullptr;
    platform::SceneObject* _GyroScript = nullptr;

    // The seventeen doors.
    platform::SceneObject *_CasementDoor1 = nullptr, *_casementDoor2 = nullptr,
                          *_casementDoor3 = nullptr, *_CasementDoor4 = nullptr;
    platform::SceneObject *_liftAndSlideDoor1 = nullptr, *_liftAndSlideDoor2 = nullptr,
                          *_liftAndSlideDoor3 = nullptr;
    platform::SceneObject *_SlideFoldDoor1 = nullptr, *_SlideFoldDoor2 = nullptr,
                          *_SlideFoldDoor3 = nullptr, *_SildeFoldDoor4 = nullptr;
    platform::SceneObject *_slidingDoor1 = nullptr, *_slidingDoor2 = nullptr,
                          *_slidingDoor3 = nullptr, *_slidingDoor4 = nullptr;
    platform::SceneObject *_InternalDoor1 = nullptr, *_InternalDoor2 = nullptr;

    // Options that a door pick offers or takes away besides those of the door choices.
    platform::SceneObject* _pleatedMesh = nullptr;
    platform::SceneObject* _NormalMesh = nullptr;
    platform::SceneObject* _PullDownMesh = nullptr;
    platform::SceneObject* messageMesh = nullptr;
    platform::SceneObject* TripleGlass = nullptr;
    platform::Image* _SingleGlass = nullptr;
    platform::Image* _DoubleGlass = nullptr;
    int meshClickCount = 0; // mesh kinds on the door

    // Handles besides the door choices' parts.
    Objects _handlesType;      // type buttons; which stands for which: see the scene
    Objects _HandleColorTypes; // colour rows: InLine, Flush, Pull, Scroll, Patio, D-Line,
                               // BiFold, DSC
    std::vector<std::shared_ptr<platform::Material>> _colors; // chrome, gold, white, black
    platform::SceneObject* _Handle = nullptr;

    // The lift-and-slide doors' Georgian bars.
    Objects SingleGeorgianLiftAndSlideDoor, DoubleGeorgianLiftAndSlideDoor;

    void beforeFirstFrame() override;

    // The first screen (the handlers of the steps, resets, edits and options are the bases').
    void initialScreen();

    // Journey texts; the door edit's closer also picks the finish step that suits the door (the
    // other edit handlers are steps::ModelToBarsEditHandlers').
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();
    void updatewindowChange();
    void onZoomClidked();
    void ZoomOut() {} // the delayed call of the zoom control: no zoom over a live picture

    // The two internal doors.
    void oninternal1Clicked() { pick(internal1); }
    void oninternal2Clicked() { pick(internal2); }

    // The door step's families, in `Family` order.
    static std::span<const choices::FamilyRow<stepsManager_LiveDoor>> doorFamilies();

private:
    void pick(int index) override;
    void handleType(int type) override;
    void handleColour(int row) override;
    void offsetColour(int colour) override;
    void trim(int option) override { trimOptions_.press(0, option); }
    void glassChoice(int row) override;
    void mesh(int kind, int option) override;
    void bars(int option) override { barOptions_.press(0, option); }
    void hideStartObjects();
    void defaultHandles();
    steps::Step doorStep();
    choices::Step trimStep();
    choices::Step meshStep();
    choices::Step barStep();

    choices::OptionGroup trimOptions_{trimStep()};
    choices::OptionGroup meshOptions_{meshStep()};
    choices::OptionGroup barOptions_{barStep()};
};

} // namespace talvero
