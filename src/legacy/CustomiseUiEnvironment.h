/*
 * Holds the scene pointers and click handlers of a screen whose state is simply which objects are
 * shown. The pointers are filled by the scene builder before the first frame, and the class
 * neither creates nor deletes what they point to. Family clicks all pass through showFamily, while
 * model clicks swap wall and window together.
 */
#pragma once

#include "platform/core/SceneObject.h"

namespace platform {
class Toggle;
}

namespace talvero {

// The older window-selection screen: a plain wall, five window families with their model
// buttons, two window models that bring their family's wall, three step panels and an
// interior/exterior switch between two cameras.
class CustomiseUiEnvironment : public platform::Behaviour {
public:
    // The wall without a model's opening, shown until one of the two models is chosen.
    platform::SceneObject* planeWall = nullptr;
    platform::SceneObject* tiltTurnWall = nullptr;
    platform::SceneObject* casementWall = nullptr;
    platform::SceneObject* slidingWall = nullptr;
    platform::SceneObject* combinationWall = nullptr;
    platform::SceneObject* villaWall = nullptr;
    // Parent of the five groups below; it starts hidden and the first family click shows it.
    platform::SceneObject* windowTypeSelPanel = nullptr;
    platform::SceneObject* casementType = nullptr;
    platform::SceneObject* tiltTurnType = nullptr;
    platform::SceneObject* slidingType = nullptr;
    platform::SceneObject* combinationType = nullptr;
    platform::SceneObject* villaType = nullptr;
    platform::SceneObject* casementWindow5 = nullptr;
    platform::SceneObject* tiltTurnWindow2 = nullptr;
    // The three step panels take the same place on the canvas, so a handler that shows one has to
    // hide the one it replaces.
    platform::SceneObject* windowSelectionPanel = nullptr;
    platform::SceneObject* texturePanel = nullptr;
    platform::SceneObject* glassPanel = nullptr;
    // Its value decides which of the two cameras below is on; when it is null, everyFrame leaves
    // both alone.
    platform::Toggle* _intToggle = nullptr;
    platform::SceneObject* interiorCam = nullptr;
    platform::SceneObject* extCam = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onCasementWindowClicked() { showFamily(casementType); }
    void onTiltTurnClicked() { showFamily(tiltTurnType); }
    void onSlidingWindowClicked() { showFamily(slidingType); }
    void onCombinationClicked() { showFamily(combinationType); }
    void onVillaClicked() { showFamily(villaType); }

    void oncasement5Clicked();
    void ontiltturn2Clicked();
    // The other model buttons of this screen have no model behind them.
    void oncasement1Clicked() {}
    void oncasement2Clicked() {}
    void oncasement3Clicked() {}
    void oncasement4Clicked() {}
    void oncasement6Clicked() {}
    void ontiltturn1Clicked() {}
    void onsliding1Clicked() {}
    void onsliding2Clicked() {}
    void onsliding3Clicked() {}
    void onsliding4Clicked() {}
    void oncomb1Clicked() {}
    void oncomb2Clicked() {}
    void oncomb3Clicked() {}
    void oncomb4Clicked() {}
    void onVilla1Clicked() {}
    void onVilla2Clicked() {}
    void onVilla3Clicked() {}
    void onVilla4Clicked() {}

    void onRight1Clicked();
    void onLeft1Clicked();
    void onRight2Clicked();
    void onLeft2Clicked();

private:
    // Expects one of the five family groups: the others are hidden by comparing their pointers
    // with this one.
    void showFamily(platform::SceneObject* group);
};

} // namespace talvero
