#pragma once

#include "platform/core/SceneObject.h"
#include "services/Records.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Engine;
class InputField;
class PictureView;
class RectArea;
class ScrollView;
class TextLabel;
} // namespace platform

namespace talvero {

class ImagePickAndSave;

// The signed-in user's profile: details, picture, saved window and door designs, name edit,
// picture change, logout and the customise shortcuts.
class MyProfile : public platform::Behaviour {
public:
    platform::PictureView* userProfilePic = nullptr;
    platform::TextLabel* userNameInput = nullptr;
    platform::TextLabel* emailText = nullptr;
    platform::TextLabel* myWindowText = nullptr;
    platform::SceneObject* nonCustomizedWindowPanel = nullptr;
    platform::ScrollView* windowsScrollView = nullptr;
    platform::SceneObject* windowsGridLayout = nullptr;
    platform::SceneObject* customizedWindowPanel = nullptr;
    platform::TextLabel* myDoorText = nullptr;
    platform::SceneObject* nonCustomizedDoorPanel = nullptr;
    platform::ScrollView* doorsScrollView = nullptr;
    platform::SceneObject* doorsGridLayout = nullptr;
    platform::SceneObject* customizedDoorPanel = nullptr;
    platform::SceneObject* _editProfileButton = nullptr;
    platform::SceneObject* _ChangeNamepopuo = nullptr;
    platform::InputField* _changeName = nullptr;
    std::vector<CustomizationData::UserCustomizedWindows> customizedWindowListing;
    std::vector<CustomizationData::UserCustomizedDoors> customizedDoorListing;
    platform::SceneObject* _popUp = nullptr;
    platform::TextLabel* message = nullptr;
    ImagePickAndSave* imageCtr = nullptr;
    std::string filePath;
    platform::SceneObject* _loaderView = nullptr;
    platform::SceneObject* _fullProductPanelView = nullptr;
    platform::PictureView* _fullProductImageView = nullptr;
    platform::SceneObject* _fullProductLoader = nullptr;
    // Says so in the full view when its design has no picture or it could not be loaded.
    platform::SceneObject* fullProductNote = nullptr;
    // The product-range popup; may be absent.
    platform::SceneObject* _selectWindowType = nullptr;
    std::string _logOutAPI;

    // Width over height the full view keeps for its picture.
    float fullViewAspectRatio = 1.25f;

    MyProfile();

    static constexpr const char* kNoChooserText = "No file chooser is available on this computer.";
    static constexpr const char* kLoadFailedText =
        "Your profile could not be loaded. Check your connection and open it again.";
    static constexpr const char* kSignedOutText = "Sign in to see your profile and saved designs.";
    static constexpr const char* kPictureFailedText = "Your picture could not be loaded.";
    // Name of the note in a design tile's picture area, shown in place of a missing picture.
    static constexpr const char* kTileNoteName = "PictureNote";

    void beforeFirstFrame() override;
    void everyFrame() override;

    // Handlers bound to controls.
    void onChangeProfilePic();
    void onClosefromPopup();
    void GalleryLoad();
    void CameraLoad();
    void onEditProfileClicked();
    void onCloseFromChangeName();
    void onSaveEditProfileClicked();
    void onLogOutClicked();
    void onCloseFullViewProductPanel();
    void onCustomiseWindowClicked();
    void onCustomiseDoorClicked();
    void onUPVCCustomiseSelected();
    void onAluminumCustomiseSelected();
    void onBackButonPressed();
    // Handler of the picture component.
    void OnPickCompleted(const std::string& path);

    // Routines.
    platform::Routine GetUserDetails(std::string email);
    platform::Routine UpdateImage(std::string filepath);
    platform::Routine UpdateProductImage(std::string url, platform::PictureView* windowRawImage,
                                         platform::SceneObject* _loader);
    platform::Routine UpdateFullViewProductImage(std::string url,
                                                 platform::PictureView* fullProductImageView,
                                                 platform::SceneObject* _loader);
    platform::Routine updateProfile(std::string email, std::string name);
    platform::Routine uploadProfilePic(std::string email, std::string filePath);
    platform::Routine LogoutServerRequest(ResponseServer::ResponseLogin login);
    platform::Routine AsynchronousLoad(std::string scene);

    // Tile builders.
    void AddNewWindow(const std::string& url, const std::string& designName,
                      const std::string& createdOn);
    void AddNewDoor(const std::string& url, const std::string& designName,
                    const std::string& createdOn);
    void showFullViewProduct(const std::string& productUrl);

    // Largest size with the texture's aspect ratio inside (1 - fraction) of the image's rect.
    static platform::Vec2 SizeToParent(platform::PictureView& image, float fraction);

private:
    void showLoadFailed();
    void showSignedOut();
    void addTile(platform::SceneObject& templateObject, platform::SceneObject& grid, int index,
                 const std::string& url, const std::string& designName,
                 const std::string& createdOn);
    void switchWindowTypeOnOff(bool on, float duration);
    // A design picture into `view`; `keepAspect` also takes its aspect ratio for the full view.
    // `note` takes the loader's place when the picture cannot be shown. A download that is no
    // longer `wanted` when it ends changes nothing.
    platform::Routine downloadPicture(std::string url, platform::PictureView* view,
                                      platform::SceneObject* loader, platform::SceneObject* note,
                                      bool keepAspect, std::function<bool()> wanted = {});
    // The window or door shortcut: the product chosen, then the range popup.
    void customiseProduct(bool window);
    void rangeChosen(bool upvc);

    int windowTiles_ = 0;
    int doorTiles_ = 0;
    // Times the full view was opened: only the latest opening's picture may fill it.
    int fullViews_ = 0;
    // Where the user came from when the profile opened; the shortcuts rewrite the stored keys.
    bool cameFromWindow_ = false;
    bool cameFromDoor_ = false;
};

} // namespace talvero
