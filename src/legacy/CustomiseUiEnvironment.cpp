/*
 * Moves the window-selection screen through its steps by showing and hiding scene objects.
 * beforeFirstFrame sets a known starting state, the click handlers change the family, model or
 * step, and everyFrame keeps the cameras in line with the interior/exterior toggle. No separate
 * record of the current step is kept.
 */
#include "legacy/CustomiseUiEnvironment.h"

#include "legacy/SceneSwitches.h"
#include "platform/core/Engine.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"

namespace talvero {

using legacy::setShown;

void CustomiseUiEnvironment::beforeFirstFrame() {
    setShown(planeWall, true);
    for (auto* o : {casementWall, slidingWall, combinationWall, villaWall, tiltTurnWall,
                    windowTypeSelPanel, casementType, tiltTurnType, slidingType, combinationType,
                    villaType, casementWindow5, tiltTurnWindow2})
        setShown(o, false);
    setShown(windowSelectionPanel, true);
    setShown(texturePanel, false);
    setShown(glassPanel, false);
    if (_intToggle)
        _intToggle->setIsOn(true);
    setShown(extCam, false);
    setShown(interiorCam, true);
}

void CustomiseUiEnvironment::everyFrame() {
    if (!_intToggle)
        return;
    // The toggle is polled each frame, so no change handler is needed and a value set from code is
    // picked up as well.
    const bool interior = _intToggle->isOn();
    if (auto* label = _intToggle->object().findInChildren<platform::TextLabel>(true))
        label->text = interior ? "Interior" : "Exterior";
    // The camera going out is hidden before the other is shown, so the two are not both on in
    // between.
    setShown(interior ? extCam : interiorCam, false);
    setShown(interior ? interiorCam : extCam, true);
}

// Changes only the panel of model buttons; walls and windows stay as they are until a model is
// clicked.
void CustomiseUiEnvironment::showFamily(platform::SceneObject* group) {
    setShown(windowTypeSelPanel, true);
    for (auto* o : {casementType, tiltTurnType, slidingType, combinationType, villaType})
        if (o != group)
            setShown(o, false);
    setShown(group, true);
}

// Each model also hides the other one's wall, which would stand in front of its opening.
void CustomiseUiEnvironment::oncasement5Clicked() {
    // The sliding, combination and villa walls need no hiding here, because beforeFirstFrame hid
    // them and no method of this class shows them.
    setShown(planeWall, false);
    setShown(tiltTurnWall, false);
    setShown(casementWall, true);
    setShown(tiltTurnWindow2, false);
    setShown(casementWindow5, true);
}

void CustomiseUiEnvironment::ontiltturn2Clicked() {
    setShown(planeWall, false);
    setShown(casementWall, false);
    setShown(tiltTurnWall, true);
    setShown(casementWindow5, false);
    setShown(tiltTurnWindow2, true);
}

void CustomiseUiEnvironment::onRight1Clicked() {
    setShown(windowSelectionPanel, false);
    setShown(texturePanel, true);
}

void CustomiseUiEnvironment::onLeft1Clicked() {
    engine().loadScene("Visualise");
}

void CustomiseUiEnvironment::onRight2Clicked() {
    // Both earlier panels are hidden, so the glass panel stands alone whichever of them was open.
    setShown(windowSelectionPanel, false);
    setShown(texturePanel, false);
    setShown(glassPanel, true);
}

void CustomiseUiEnvironment::onLeft2Clicked() {
    setShown(texturePanel, false);
    setShown(windowSelectionPanel, true);
}

} // namespace talvero
