#pragma once

#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor_AL.h"
#include "platform/device/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "shell/Statics_NonDestructables.h"
#include "support/CustomiserWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace balcony_door_testing {

// The aluminium balcony door scene opened as the aluminium door menu's balcony button leaves
// it, past its first-run overlay and fade.
class AluminiumBalconyDoorWorld
    : public testing_support::CustomiserWorld<talvero::stepsManagerDoor_AL> {
public:
    using S = talvero::Statics_NonDestructables;
    using M = talvero::stepsManagerDoor_AL;

    explicit AluminiumBalconyDoorWorld(bool balcony = true,
                                       const std::function<void(S&)>& also = {}) {
        open(talvero::registerBalconyDoorScenes, {"Live_MenuSelDoor_AL", "Menu 1"},
             "New_AllComplete_CustomiseBalconyDoor_AL", [balcony, also](S& s) {
                 s._BalconySelected = balcony;
                 if (also)
                     also(s);
             });
    }

    static std::string text(const platform::TextLabel* t) { return t ? t->text : "<none>"; }
    // Opens a family and picks one of its doors.
    void pick(const std::string& family, const std::string& model) {
        press(family);
        press(model);
    }
    // From the wall colour step forward `rows` steps; the door step picks Casement 2 unless a
    // door is chosen already.
    void forwardTo(int rows) {
        static const char* const forwards[] = {
            "_forwardFromColorPanel",  "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
            "_forwardFromHandlePanel", "_forwardFromGlassPanel",     "_forwardFromMeshPanel"};
        for (int r = 0; r < rows; ++r) {
            if (r == 1 && flags()._noWindowSelected)
                pick("OnCasementDoorClicked", "oncasement2Clicked");
            press(forwards[r]);
        }
    }
};

} // namespace balcony_door_testing
