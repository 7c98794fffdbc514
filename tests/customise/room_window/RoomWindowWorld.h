#pragma once

#include "customise/room_window/RoomWindowScenes.h"
#include "customise/room_window/stepsManager.h"
#include "customise/room_window/stepsManager_AL.h"
#include "platform/anim/Animator.h"
#include "platform/device/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"
#include "support/CustomiserWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace room_window_testing {

using S = talvero::Statics_NonDestructables;
using Flag = bool S::*;

// The uPVC room window scene opened with one room flag set, past its first-run overlay and fade.
class RoomWindowWorld : public testing_support::CustomiserWorld<talvero::stepsManager> {
public:
    explicit RoomWindowWorld(Flag room = &S::_BedroomSelected,
                             const std::function<void(S&)>& before = {}) {
        open(talvero::registerRoomWindowScenes, {"Live_MenuSel 1", "Menu 1"},
             "New_AllComplete Customise 1", [&](S& s) {
                 if (room)
                     s.*room = true;
                 if (before)
                     before(s);
             });
    }

    // Picks Casement 2 in the window step.
    void pickCasement2() {
        press("onCasementWindowClicked");
        press("oncasement2Clicked");
    }
    // From the wall colour step to the step of the given row, with Casement 2.
    void forwardTo(int row) {
        static const char* const forwards[] = {
            "_forwardFromColorPanel",  "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
            "_forwardFromHandlePanel", "_forwardFromGlassPanel",     "_forwardFromTrimPanel",
            "_forwardFromMeshPanel",   "_forwardFromBarPanel"};
        for (int r = 0; r < row; ++r) {
            if (r == 1 && flags()._noWindowSelected)
                pickCasement2();
            press(forwards[r]);
        }
    }
};

// The aluminium room window scene.
class AluminiumRoomWorld : public testing_support::CustomiserWorld<talvero::stepsManager_AL> {
public:
    explicit AluminiumRoomWorld(Flag room = &S::_BedroomSelected,
                                const std::function<void(S&)>& before = {}) {
        open(talvero::registerRoomWindowScenes, {"Live_MenuSel_AL", "Menu 1"},
             "New_AllComplete Customise_AL", [&](S& s) {
                 if (room)
                     s.*room = true;
                 if (before)
                     before(s);
             });
    }

    // From the wall colour step to the step of the given row, picking the model on the way
    // (Casement 2 unless told).
    void forwardTo(int row, const char* family = "onCasementWindowClicked",
                   const char* model = "oncasement2Clicked") {
        static const char* const forwards[] = {
            "_forwardFromColorPanel",  "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
            "_forwardFromHandlePanel", "_forwardFromGlassPanel",     "_forwardFromMeshPanel"};
        for (int r = 0; r < row; ++r) {
            if (r == 1 && flags()._noWindowSelected) {
                press(family);
                press(model);
            }
            press(forwards[r]);
        }
    }
};

} // namespace room_window_testing
