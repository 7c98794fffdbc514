/*
 * Keeps the colour choice as six flags, of which a click leaves one set, and passes the same index
 * on to the walls and button frames. The journey text and swatch change only when
 * UpdateColorSelection reads the flags.
 */
#include "customise/common/room/WallColourChoice.h"

#include "customise/common/room/WallColours.h"
#include "customise/common/steps/StepController.h"
#include "platform/ui/Image.h"

namespace talvero::room {

namespace {

using Self = WallColourChoice;

// The colour flags in button order (names and tints: wallColourNames).
const std::array<bool Self::*, 6> kWallColours{&Self::color1Sel, &Self::color2Sel,
                                               &Self::color3Sel, &Self::color4Sel,
                                               &Self::color5Sel, &Self::color6Sel};

} // namespace

// Starts with the shared names; a derived class can replace them afterwards.
WallColourChoice::WallColourChoice() {
    for (size_t i = 0; i < wallTexts.size(); ++i)
        wallTexts[i] = wallColourNames()[i].journey;
}

// With no flag set, the text and swatch stay as they were.
void WallColourChoice::UpdateColorSelection() {
    for (size_t i = 0; i < kWallColours.size(); ++i)
        if (this->*kWallColours[i]) {
            steps::StepController::setText(_wallColor, wallTexts[i] ? wallTexts[i] : "");
            if (_wallColorimg)
                _wallColorimg->color = wallColourNames()[i].tint;
        }
}

void WallColourChoice::wallColour(int index) {
    for (size_t i = 0; i < kWallColours.size(); ++i)
        this->*kWallColours[i] = int(i) == index;
    // Index 2, for example, has just left only color3Sel set.
    applyWallColour(activeSurfaces, wallColors, ColorFrame, index);
}

} // namespace talvero::room
