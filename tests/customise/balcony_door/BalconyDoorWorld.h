#pragma once

#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/balcony_door/stepsManagerDoor.h"
#include "platform/device/Analytics.h"
#include "platform/device/Permissions.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "shell/Statics_NonDestructables.h"
#include "shell/onBoarding.h"
#include "support/CustomiserWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace balcony_door_testing {

using S = talvero::Statics_NonDestructables;

// The uPVC balcony door scene opened as the door menu's balcony button leaves it, past its
// first-run overlay and fade.
class BalconyDoorWorld : public testing_support::CustomiserWorld<talvero::stepsManagerDoor> {
public:
    explicit BalconyDoorWorld(bool balcony = true, bool refuseStorage = false) {
        if (refuseStorage)
            permissions->refused.insert("android.permission.WRITE_EXTERNAL_STORAGE");
        world->services().set<platform::Permissions>(permissions);
        open(talvero::registerBalconyDoorScenes, {"Live_MenuSelDoor", "Menu 1"},
             "New_AllComplete CustomisePelvarDoor",
             [balcony](S& s) { s._BalconySelected = balcony; });
    }

    static std::string text(const platform::TextLabel* t) { return t ? t->text : "<none>"; }
    // Opens a family and picks one of its doors.
    void pick(const std::string& family, const std::string& model) {
        press(family);
        press(model);
    }
    // From the wall colour step to the step of the given row; the door step picks Casement 2
    // unless a door is chosen already.
    void forwardTo(int row) {
        static const char* const forwards[] = {
            "_forwardFromColorPanel",  "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel",
            "_forwardFromHandlePanel", "_forwardFromGlassPanel",     "_forwardFromTrimPanel",
            "_forwardFromMeshPanel",   "_forwardFromBarPanel"};
        for (int r = 0; r < row; ++r) {
            if (r == 1 && flags()._noWindowSelected)
                pick("onCasementWindowClicked", "oncasement2Clicked");
            press(forwards[r]);
        }
    }

    std::shared_ptr<platform::RecordingPermissions> permissions =
        std::make_shared<platform::RecordingPermissions>();
};

} // namespace balcony_door_testing
