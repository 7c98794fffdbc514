#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Swings a sash or leaf open and shut, approaching the wanted heading a little each frame.
class WindowAnim : public platform::Behaviour {
public:
    float smooth = 3;
    float DoorOpenAngle = -90;
    float DoorCloseAngle = 0;
    bool open = false;
    platform::SceneObject* OpenButton = nullptr;
    platform::SceneObject* CloseButton = nullptr;

    void onOpenClicked();
    void onCloseClicked();
    void beforeFirstFrame() override;
    void everyFrame() override;
};

// As WindowAnim, driven by the O (open) and P (shut) keys.
class windowanimupdt : public platform::Behaviour {
public:
    float smooth = 3;
    float DoorOpenAngle = -90;
    float DoorCloseAngle = 0;
    bool open = false;

    void beforeFirstFrame() override { open = false; }
    void everyFrame() override;
};

} // namespace talvero
