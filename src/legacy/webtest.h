#pragma once

#include "legacy/PlaneCameras.h"
#include "platform/core/SceneObject.h"

namespace talvero {

// A live-view button that puts the camera picture on a plane.
class webtest : public platform::Behaviour {
public:
    platform::SceneObject* planeBg = nullptr;

    void everyFrame() override { captures_.update(); }
    // The scene is ending: its cameras go with it.
    void onDestroyed() override { captures_.stopAll(); }

    void onLiveViewClicked() {
        captures_.start(engine(), planeBg, {.askAccess = true, .placeOnPhone = true});
    }

    const legacy::PlaneCameras& captures() const { return captures_; }

private:
    legacy::PlaneCameras captures_;
};

} // namespace talvero
