/*
 * Opens the door customiser scene for tests, in either product line and with one room chosen. The
 * constructor sets the flags a door menu would leave behind, because the scene reads its line and
 * room from them. Tests then press buttons by name through the shared customiser world, and the
 * pick helpers cover the two-press door choices.
 */
#pragma once

#include "customise/internal_door/InternalDoorScenes.h"
#include "customise/internal_door/stepsManagerInternal.h"
#include "customise/internal_door/stepsManagerInternal_AL.h"
#include "platform/device/Analytics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"
#include "support/CustomiserWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace internal_door_testing {

using S = talvero::Statics_NonDestructables;
using Flag = bool S::*;

// The two product lines the door rooms scene runs.
enum class Line { Upvc, Aluminium };

// Googletest finds this by argument-dependent lookup and prints the line's name in failure
// messages.
inline void PrintTo(Line l, std::ostream* os) {
    *os << (l == Line::Upvc ? "Upvc" : "Aluminium");
}

inline const char* menuOf(Line l) {
    return l == Line::Upvc ? "Live_MenuSelDoor" : "Live_MenuSelDoor_AL";
}

// "New_AllComplete Customise DoorsEnv" opened from a door menu (product line and one room flag
// set), past its first-run overlay and fade.
class InternalDoorWorld : public testing_support::CustomiserWorld<talvero::stepsManagerInternal> {
public:
    // A null room sets no room flag; the default is the kitchen.
    explicit InternalDoorWorld(Line line = Line::Upvc, Flag room = &S::_KitchenSelectedDoor)
        : line(line) {
        open(talvero::registerInternalDoorScenes,
             {"Live_MenuSelDoor", "Live_MenuSelDoor_AL", "Menu 1"},
             "New_AllComplete Customise DoorsEnv", [&](S& s) {
                 s._isDoorSelected = true;
                 s._isUPVCCategory = line == Line::Upvc;
                 if (room)
                     s.*room = true;
             });
    }

    // The search includes inactive children, and the result is dereferenced unchecked, so the
    // object must have a camera below it.
    static platform::Camera& camera(platform::SceneObject* o) {
        return *o->findInChildren<platform::Camera>(true);
    }
    void pickCasement2() {
        press("onCasementDoorClicked");
        press("oncasement2Clicked");
    }
    void pickInternal1() {
        press("onInternalClicked");
        press("oninternal1Clicked");
    }

    Line line;
};

} // namespace internal_door_testing
