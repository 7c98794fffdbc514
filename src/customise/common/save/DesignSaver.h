#pragma once

#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "services/Records.h"

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace platform {
class InputField;
class TextLabel;
} // namespace platform

namespace talvero {
class ImagePickAndSave;
}

namespace talvero::customise {

// What a successful upload shows: nothing, or the upload notice for one second.
enum class UploadNotice { None, OneSecond };

// How one customiser saves: its category, the record it fills from the texts on screen at the
// moment of the confirm (fields it leaves unset stay empty), its notice, and whether its share
// logs the picture's address and its upload what it sends (never the credentials).
struct DesignSaverSettings {
    std::string category_type = "0"; // "0" window designs, "1" door designs
    std::function<FinalCustomizedData::CustomizedData()> record;
    UploadNotice notice = UploadNotice::None;
    bool logShareUrl = false;
    bool logUpload = false; // the upload's address and its fields in two debug lines
};

// Save and share of a customiser's final screen. Save and share each capture the screen through
// the picture component; every capture keeps its own purpose, so a share taken while the
// save-name popup is open never replaces the picture that the popup will upload. The upload
// runs in DesignUploader and outlives the scene.
//
//   auto& saver = object.addComponent<customise::DesignSaver>();
//   saver.settings = {"0", [this] { return record(); }};
//   customise::buildSaveControls(canvas, saver, "customisedWindowNameInput");
//   saver.imagectr = &picker;          // and _gyroTouchUi when the scene has touch controls
//   // final screen: save -> saver.onSaveClicked(), share -> saver.onShareClicked()
class DesignSaver : public platform::Behaviour {
public:
    enum class Purpose { Save, Share };

    static constexpr const char* kSignInNeeded = "Sign in to save your design to your account.";
    static constexpr const char* kUploadNotice = "Your design is saved";

    DesignSaverSettings settings;

    // Scene parts, set by the builder; an absent one is skipped.
    ImagePickAndSave* imagectr = nullptr;
    platform::SceneObject* savePanelPopUp = nullptr;
    platform::InputField* nameInput = nullptr; // customisedWindowNameInput or ...DoorNameInput
    platform::TextLabel* savePanelMessage = nullptr;
    platform::SceneObject* _gyroTouchUi = nullptr;
    platform::SceneObject* saveImageOnserver = nullptr;

    // The purpose of the last button pressed: 0 save, 1 share.
    int renderMode = 0;
    // The picture the save-name popup uploads: the last capture taken for saving.
    std::string filePath;

    void onSaveClicked();
    void onShareClicked();
    void onSavePanelPopupClicked();
    // Closes the popup without saving; the picture stays in the gallery.
    void onSavePanelCloseClicked();
    void onSaveCompleted(const std::string& path);
    platform::Routine shareImage(std::string path);
    void FadeText_SaveImageOnserver();
    // The final screen's social buttons: the address in the system browser.
    void OpenSocialLink(const std::string& url);

    // The typed name without control characters (they cannot travel in a header).
    static std::string cleanDesignName(std::string_view typed);

    void beforeFirstFrame() override;
    void onDestroyed() override;

private:
    struct Capture {
        Purpose purpose;
        unsigned long long frame;
    };
    void capture(Purpose purpose);
    void showPopup(bool open);
    void showUploadNotice();

    std::deque<Capture> pending_;
    std::set<std::string> handled_;
    platform::Handle<ImagePickAndSave> subscribedTo_;
    int token_ = 0;
};

// Makes the save-name popup (hidden; its name field named nameField, a message line, the
// confirm "onSavePanelPopupClicked" and "onSavePanelCloseClicked") and the hidden upload notice
// "saveImageOnserver" under canvas, and hands them to the saver.
void buildSaveControls(platform::SceneObject& canvas, DesignSaver& saver,
                       const std::string& nameField);

} // namespace talvero::customise
