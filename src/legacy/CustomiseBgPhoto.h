#pragma once

#include "legacy/HandleFinishChooser.h"
#include "legacy/PlaneCameras.h"

namespace platform {
class Canvas;
class Dropdown;
} // namespace platform

namespace talvero {

// The background-photo screen of the older visualise screen: the handle and finish choosers, an
// upload panel choosing the picture's source, and the camera picture on a plane behind the
// window.
class CustomiseBgPhoto : public HandleFinishChooser {
public:
    CustomiseBgPhoto() : HandleFinishChooser("CustomiseBgPhoto", {true, false, true, false}) {}

    platform::Button* handles = nullptr;
    platform::Button* textures = nullptr;
    platform::Button* gallery = nullptr;
    platform::Button* camera = nullptr;
    platform::SceneObject* uploadchild = nullptr;
    platform::Button* UploadMain = nullptr;
    platform::SceneObject* planeBg = nullptr;
    platform::SceneObject* Scriptsel = nullptr;
    platform::Canvas* SelectionCanvas = nullptr;
    platform::SceneObject* casementWindow = nullptr;
    platform::Canvas* casementbg = nullptr;
    platform::SceneObject* pivotbg = nullptr;
    platform::SceneObject* pivotBgScript = nullptr;
    platform::Dropdown* m_DropdownBg = nullptr;
    std::vector<std::shared_ptr<platform::Material>> _environmentChange;
    platform::SceneObject* Interior = nullptr;
    platform::SceneObject* Exterior = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override { captures_.update(); }
    // The scene is ending: its cameras go with it.
    void onDestroyed() override { captures_.stopAll(); }

    void onHandlesClicked();
    void onTexturesClicked();
    void onuploadMainClicked();
    void onDropDownvalueChanged();
    void openGallery();
    void openCamera();
    void onLiveViewClicked();
    void onInterior();
    void onExteriorClicked();
    void onBackFrombgCanClicked();

    const legacy::PlaneCameras& captures() const { return captures_; }

private:
    legacy::PlaneCameras captures_;
};

} // namespace talvero
