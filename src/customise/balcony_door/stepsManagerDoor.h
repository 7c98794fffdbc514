#pragma once

#include "customise/balcony_door/BalconyDoorController.h"
#include "customise/common/choices/OptionGroup.h"
#include "customise/common/choices/UpvcDoorChoices.h"
#include "customise/common/steps/ModelToBarsEditHandlers.h"
#include "customise/common/steps/TrimsToBarsStepHandlers.h"

#include <vector>

namespace talvero {

// The uPVC balcony door customiser: the step engine over the balcony, its two views and the
// uPVC door catalogue.
class stepsManagerDoor : public steps::ModelToBarsEditHandlers<steps::TrimsToBarsStepHandlers<
                             choices::UpvcDoorChoices<BalconyDoorController, stepsManagerDoor>>> {
public:
    stepsManagerDoor();

    // The families besides the two of BalconyDoorController.
    bool isTiltTurnWindowSelected = false;
    bool isCombWindowSelected = false;
    bool isVillaWindowSelected = false;

    // The fifteen doors, each with its wall.
    platform::SceneObject *_casementDoor1 = nullptr, *_casementDoor2 = nullptr,
                          *_casementDoor3 = nullptr, *_casementDoor4 = nullptr;
    platform::SceneObject *_casement1Wall = nullptr, *_casement2Wall = nullptr,
                          *_casement3Wall = nullptr, *_casement4Wall = nullptr;
    platform::SceneObject *_LiftSlideDoor1 = nullptr, *_LiftSlideDoor2 = nullptr,
                          *_LiftSlideDoor3 = nullptr;
    platform::SceneObject *_LiftSlideWall1 = nullptr, *_LiftSlideWall2 = nullptr,
                          *_LiftSlideWall3 = nullptr;
    platform::SceneObject *_SlideFoldDoor1 = nullptr, *_SlideFoldDoor2 = nullptr,
                          *_SlideFoldDoor3 = nullptr, *_SildeFoldDoor4 = nullptr;
    platform::SceneObject *_SlideFoldWall1 = nullptr, *_SlideFoldWall2 = nullptr,
                          *_SlideFoldWall3 = nullptr, *_SlideFoldWall4 = nullptr;
    platform::SceneObject *_slidingDoor1 = nullptr, *_slidingDoor2 = nullptr,
                          *_slidingDoor3 = nullptr, *_slidingDoor4 = nullptr;
    platform::SceneObject *_slidingDoor1Wall = nullptr, *_slidingDoor2Wall = nullptr,
                          *_slidingDoor3Wall = nullptr, *_slidingDoor4Wall = nullptr;

    // The pleated screens of the casement doors and the lift-and-slide doors' Georgian bars.
    platform::SceneObject *_meshCasementDoor1 = nullptr, *_meshCasementDoor2 = nullptr,
                          *_meshCasementDoor3 = nullptr, *_meshCasementDoor4 = nullptr;
    Objects SingleGeorgianLiftAndSlide, DoubleGeorgianLiftAndSlide;

    void beforeFirstFrame() override;

    // Journey texts (the handlers of the steps, edits and options are the bases').
    void UpdateJourneyToWindow();
    void UpdateJourneyToTex();

    // The two tilt-and-turn picks, which have no door here.
    void ontiltturn1Clicked() { pick(internal1); }
    void ontiltturn2Clicked() { pick(internal2); }

    // The door step's families, in `Family` order.
    static std::span<const choices::FamilyRow<stepsManagerDoor>> doorFamilies();

private:
    void pick(int index) override;
    void handleType(int type) override;
    void handleColour(int row) override;
    void offsetColour(int colour) override;
    void trim(int option) override { trimOptions_.press(0, option); }
    void glassChoice(int row) override;
    void mesh(int kind, int option) override;
    void bars(int option) override { barOptions_.press(0, option); }
    void defaultHandles();
    void hideHandles();
    void hideBars();
    choices::Step trimStep();
    choices::Step meshStep();
    choices::Step barStep();

    choices::OptionGroup trimOptions_{trimStep()};
    choices::OptionGroup meshOptions_{meshStep()};
    choices::OptionGroup barOptions_{barStep()};
};

} // namespace talvero
