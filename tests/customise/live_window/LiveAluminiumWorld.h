#pragma once

#include "customise/common/live/LiveBackground.h"
#include "customise/live_window/LiveWindowScenes.h"
#include "customise/live_window/stepsManager_Live_AL.h"
#include "platform/device/RecordingCameras.h"
#include "support/CustomiserWorld.h"

#include <functional>
#include <memory>

namespace live_window_testing {

// The aluminium live window scene as its environment menu opens it, over a camera double.
class LiveAluminiumWorld : public testing_support::CustomiserWorld<talvero::stepsManager_Live_AL> {
public:
    explicit LiveAluminiumWorld(const std::function<void(S&)>& choose = {}) {
        world->services().set<platform::CameraDevices>(cameras);
        open(talvero::registerLiveWindowScenes, {"Live_MenuSel_AL", "Menu 1"},
             "NewLiveViewSelection_AL", [&choose](S& s) {
                 s._LiveviewSelected = true;
                 if (choose)
                     choose(s);
             });
    }

    bool cameraPlaying() const { return cameras->playingNow() > 0; }
    void pick(const char* family, const char* model) {
        press(family);
        press(model);
    }
    // Forward from the window step through `steps` steps, Casement 2 picked first when no model
    // is on show.
    void forward(int steps) {
        static const char* const forwards[] = {
            "_forwardFromWindowSelPanel", "_forwardFromTextureSelPanel", "_forwardFromHandlePanel",
            "_forwardFromGlassPanel", "_forwardFromMeshPanel"};
        if (flags()._noWindowSelected)
            pick("onCasementWindowClicked", "oncasement2Clicked");
        for (int i = 0; i < steps; ++i)
            press(forwards[i]);
    }

    std::shared_ptr<platform::RecordingCameras> cameras =
        std::make_shared<platform::RecordingCameras>();
};

} // namespace live_window_testing
