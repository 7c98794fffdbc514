#pragma once

#include "customise/common/live/LiveBackground.h"
#include "customise/live_door/LiveDoorScenes.h"
#include "customise/live_door/stepsManager_LiveDoor_AL.h"
#include "platform/device/RecordingCameras.h"
#include "support/CustomiserWorld.h"

#include <functional>
#include <memory>
#include <string>

namespace live_door_testing {

// The aluminium live door scene as the aluminium door menu's live-view button leaves it, over a
// camera double.
class LiveAluminiumDoorWorld
    : public testing_support::CustomiserWorld<talvero::stepsManager_LiveDoor_AL> {
public:
    using S = talvero::Statics_NonDestructables;
    using M = talvero::stepsManager_LiveDoor_AL;

    explicit LiveAluminiumDoorWorld(const std::function<void(S&)>& choose = {},
                                    bool liveView = true) {
        world->services().set<platform::CameraDevices>(cameras);
        open(talvero::registerLiveDoorScenes, {"Live_MenuSelDoor_AL", "Menu 1"},
             "NewLiveViewSelectionDoorPelvar_AL", [&choose, liveView](S& s) {
                 s._LiveviewSelected = liveView;
                 if (choose)
                     choose(s);
             });
    }

    bool cameraPlaying() const { return cameras->playingNow() > 0; }
    static std::string text(const platform::TextLabel* t) { return t ? t->text : "<none>"; }
    void pick(const std::string& family, const std::string& model) {
        press(family);
        press(model);
    }
    // Forward from the door step through `steps` steps; Casement 2 is picked first unless a door
    // is chosen already.
    void forward(int steps) {
        static const char* const forwards[] = {
            "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel", "_forwardFromHandlePanel",
            "_forwardFromGlassPanel", "_forwardFromMeshPanel"};
        if (flags()._noWindowSelected)
            pick("OnCasementDoorClicked", "oncasement2Clicked");
        for (int i = 0; i < steps; ++i)
            press(forwards[i]);
    }

    std::shared_ptr<platform::RecordingCameras> cameras =
        std::make_shared<platform::RecordingCameras>();
};

} // namespace live_door_testing
