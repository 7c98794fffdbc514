#pragma once

#include "platform/core/SceneObject.h"

namespace talvero {

// Shares a screenshot of the whole screen through the system share sheet.
class CaptureScreen : public platform::Behaviour {
public:
    static constexpr const char* kShareText = "Talvero_ScreenShot";

    void onCaptureClicked();
    platform::Routine ShareScreenshot();
};

// Opens the device's picture viewer.
class Upload : public platform::Behaviour {
public:
    static constexpr const char* kImagesUri = "content://media/internal/images/media";
    void OpenAndroidGallery();
};

// Order attribute of the original scripts; nothing reads it.
struct ScriptOrder {
    explicit ScriptOrder(int order) : order(order) {}
    int order;
};

class DemoAnalytics : public platform::Behaviour {};

// Controller of the scene "EditProfile"; it has no behaviour of its own.
class EditProfile : public platform::Behaviour {};

} // namespace talvero
