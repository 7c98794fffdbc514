#pragma once

#include "customise/common/live/LiveBackground.h"
#include "customise/live_door/LiveDoorScenes.h"
#include "customise/live_door/stepsManager_LiveDoor.h"
#include "platform/device/RecordingCameras.h"
#include "support/CustomiserWorld.h"

#include <functional>
#include <memory>
#include <string>

namespace live_door_testing {

using S = talvero::Statics_NonDestructables;
using M = talvero::stepsManager_LiveDoor;

// The uPVC live door scene as the door menu's live-view button leaves it, over a camera double.
class LiveDoorWorld : public testing_support::CustomiserWorld<M> {
public:
    explicit LiveDoorWorld(const std::function<void(S&)>& choose = {}) {
        world->services().set<platform::CameraDevices>(cameras);
        open(talvero::registerLiveDoorScenes, {"Live_MenuSelDoor", "Menu 1"},
             "NewLiveViewSelectionDoorPelvar", [&choose](S& s) {
                 s._LiveviewSelected = true;
                 if (choose)
                     choose(s);
             });
    }

    bool cameraPlaying() const { return cameras->playingNow() > 0; }
    void pick(const std::string& family, const std::string& model) {
        press(family);
        press(model);
    }
    // Forward from the door step through `steps` steps; Casement 2 is picked first unless a door
    // is chosen already.
    void forward(int steps) {
        static const char* const forwards[] = {
            "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel", "_forwardFromHandlePanel",
            "_forwardFromGlassPanel",     "_forwardFromTrimPanel",       "_forwardFromMeshPanel",
            "_forwardFromBarPanel"};
        if (flags()._noWindowSelected)
            pick("onCasementWindowClicked", "oncasement2Clicked");
        for (int i = 0; i < steps; ++i)
            press(forwards[i]);
    }

    std::shared_ptr<platform::RecordingCameras> cameras =
        std::make_shared<platform::RecordingCameras>();
};

} // namespace live_door_testing
