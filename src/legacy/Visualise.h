#pragma once

#include "platform/core/SceneObject.h"

namespace platform {
class Canvas;
}

namespace talvero {

// The older visualise screen: a selection canvas, the 3D casement window with its controls,
// and the background-photo screen over a plane behind the window.
class Visualise : public platform::Behaviour {
public:
    platform::Canvas* _SelectionCanvas = nullptr;
    platform::Canvas* _VisualisationCanvas = nullptr;
    platform::SceneObject* CasementWindow = nullptr;
    platform::Canvas* casementBgCanvas = nullptr;
    platform::SceneObject* pivotbg = nullptr;
    platform::SceneObject* pivotbgscript = nullptr;

    void beforeFirstFrame() override;

    void onCasementWindowClicked();
    void onBackFrom3DVizClicked();
    void onUploadBackgroundClicked();
    void onBackFromSelectionClicked();
};

} // namespace talvero
