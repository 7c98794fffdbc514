/*
 * Runs the profile screen: it loads the signed-in user's details and saved designs, edits the name
 * and picture, logs out, and leads on to the product menus. The stored user decides at the first
 * frame whether GetUserDetails runs or the screen shows itself as signed out. Service calls and
 * downloads are routines that wait for their reply and then update labels, loaders and buttons,
 * while the stored user is rewritten after a name change and wiped on logout. The product and
 * range chosen here are shared with other scenes through preferences and Statics_NonDestructables.
 */
#include "accounts/MyProfile.h"

#include "customise/common/navigation/SwitchToOtherWindowType.h"

#include "pictures/ImagePickAndSave.h"
#include "pictures/PictureDownload.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/StoredPreferences.h"
#include "platform/render/ImageDecode.h"
#include "platform/ui/Builder.h"
#include "services/Constants.h"
#include "services/ServiceSetup.h"
#include "services/StoredUser.h"
#include "services/WebServiceClient.h"
#include "services/WebServices.h"
#include "shell/SceneLoads.h"
#include "shell/Statics_NonDestructables.h"

#include <algorithm>

namespace talvero {

namespace log = platform::log;
using services::userDataKey;

namespace {
// Either field is enough, so a reply or stored user lacking one of the two still counts.
bool holdsUser(const UserData::User& u) {
    return !u.user_id.empty() || !u.user_email.empty();
}

// A result alone does not prove that somebody is signed in; callers also ask holdsUser, because
// the text may yield a user with neither id nor email.
std::optional<ResponseServer::ResponseLogin> storedUser(platform::Engine& engine) {
    auto& prefs = engine.preferences();
    if (!prefs.hasKey(userDataKey))
        return std::nullopt;
    return services::userFromUserData(prefs.getString(userDataKey));
}

// Accepts null, so a scene may leave out a panel, loader or note without each caller having to
// check.
void setActive(platform::SceneObject* o, bool on) {
    if (o)
        o->setActive(on);
}

void show(platform::TextLabel* label, const std::string& text) {
    if (label)
        label->text = text;
}

const char* flag(bool b) {
    return b ? "True" : "False";
}
} // namespace

MyProfile::MyProfile()
    : _logOutAPI(Constant::Constants::base_url + Constant::WebServices::accessUriLogOut) {}

void MyProfile::beforeFirstFrame() {
    auto& prefs = engine().preferences();
    // Copied into members at the start because customiseProduct overwrites both preferences while
    // this screen is open, and the back button needs the values from arrival.
    cameFromWindow_ = prefs.getString("fromwindow") == "true";
    cameFromDoor_ = prefs.getString("fromdoor") == "true";

    setActive(nonCustomizedWindowPanel, false);
    setActive(nonCustomizedDoorPanel, false);
    if (auto login = storedUser(engine()); login && holdsUser(login->userdetail))
        startRoutine(GetUserDetails(login->userdetail.user_email));
    else
        showSignedOut();
    setActive(_popUp, false);
    if (imageCtr) {
        imageCtr->PickCompleted.add([this](const std::string& p) { OnPickCompleted(p); });
        // A pick that cannot happen says why, instead of nothing happening.
        imageCtr->Failed.add([this](const std::string& why) {
            // The choice hangs on the wording of the failure reason: if that phrase changes where
            // the reason is produced, users get the general text instead.
            show(message, why.find("no picture chooser") != std::string::npos
                              ? kNoChooserText
                              : "The picture could not be opened.");
        });
    }
    setActive(_ChangeNamepopuo, false);
    setActive(_fullProductPanelView, false);
    if (_selectWindowType)
        switchWindowTypeOnOff(false, 0);
}

void MyProfile::everyFrame() {
    if (engine().input().getKeyDown("back"))
        engine().loadScene("Menu 1");
}

// Leaves through showLoadFailed when the request fails, when the reply is unreadable or has a
// false status, and when it holds no user. The edit button is hidden for the wait and stays hidden
// after a failed request, but returns as soon as a reply has arrived.
platform::Routine MyProfile::GetUserDetails(std::string email) {
    setActive(_editProfileButton, false);
    auto call = services::webServices().profile(email);
    co_await call;
    if (call->isNetworkError() || call->isHttpError()) {
        log::error("Error{}", call->error());
        showLoadFailed();
        co_return;
    }
    log::debug("Success{}", call->text());
    setActive(_editProfileButton, true);
    const auto* reply = call->reply();
    if (!reply || !reply->status) {
        showLoadFailed();
        co_return;
    }
    // Emptied only once a usable reply is there, so a failed request leaves the earlier listings
    // alone.
    customizedWindowListing.clear();
    customizedDoorListing.clear();
    const auto& user = reply->userdetail;
    if (!holdsUser(user)) {
        showLoadFailed();
        co_return;
    }

    // UpdateImage takes charge of the loader and hides it when the download ends. Without a
    // picture path no routine would do that, so it is hidden here.
    if (!user.file_path.empty())
        startRoutine(UpdateImage(user.file_path));
    else
        setActive(_loaderView, false);
    show(userNameInput, user.name);
    show(emailText, user.user_email);

    // Newest first, one tile each; the empty panel when there are none.
    auto list = [this](const auto& designs, auto& listing, platform::TextLabel* heading,
                       const std::string& title, platform::SceneObject* emptyPanel, auto addTile) {
        // The heading is left untouched in this case; the panel alone tells the user that there
        // are no designs.
        if (designs.empty()) {
            setActive(emptyPanel, true);
            return;
        }
        show(heading, title + " (" + std::to_string(designs.size()) + ")");
        listing = designs;
        // The reply is taken to be oldest first: designs a, b, c give tiles c, b, a under a
        // heading such as "My Windows (3)". The listing keeps this reversed order, matching the
        // tiles.
        std::reverse(listing.begin(), listing.end());
        for (const auto& d : listing)
            (this->*addTile)(d.file_path, d.file_name, d.created_on);
    };
    list(user.windows, customizedWindowListing, myWindowText, "My Windows",
         nonCustomizedWindowPanel, &MyProfile::AddNewWindow);
    list(user.doors, customizedDoorListing, myDoorText, "My Doors", nonCustomizedDoorPanel,
         &MyProfile::AddNewDoor);
}

// Without the reply, counts and loaders would read as "no designs" or a wait for ever.
void MyProfile::showLoadFailed() {
    setActive(_loaderView, false);
    show(myWindowText, "My Windows");
    show(myDoorText, "My Doors");
    show(message, kLoadFailedText);
}

// Nobody to load: no wait, and the screen says why it is empty.
void MyProfile::showSignedOut() {
    setActive(_loaderView, false);
    setActive(_editProfileButton, false);
    show(myWindowText, "My Windows");
    show(myDoorText, "My Doors");
    show(message, kSignedOutText);
}

// Windows and doors count their tiles separately, so each grid starts at index 0. The counter
// moves on only when both the template and the grid exist.
void MyProfile::AddNewWindow(const std::string& url, const std::string& designName,
                             const std::string& createdOn) {
    if (customizedWindowPanel && windowsGridLayout)
        addTile(*customizedWindowPanel, *windowsGridLayout, windowTiles_++, url, designName,
                createdOn);
}

void MyProfile::AddNewDoor(const std::string& url, const std::string& designName,
                           const std::string& createdOn) {
    if (customizedDoorPanel && doorsGridLayout)
        addTile(*customizedDoorPanel, *doorsGridLayout, doorTiles_++, url, designName, createdOn);
}

// Clones the template into the grid and fills the copy by looking for parts with fixed object
// names. Renaming ProductImage, ProductText or ProductCreateText in the scene would leave that
// part of the tile unfilled, with no error.
void MyProfile::addTile(platform::SceneObject& templateObject, platform::SceneObject& grid,
                        int index, const std::string& url, const std::string& designName,
                        const std::string& createdOn) {
    auto& tile = platform::ui::cloneRow(templateObject, index, &grid);
    tile.transform().setLocalScale({1, 1, 1});
    if (auto* button = tile.getComponent<platform::Button>()) {
        // Listeners copied along with the template would otherwise run beside the tile's own.
        button->onClick.clear();
        // The address is captured by value, because the reference passed in need not last until
        // the tap.
        button->onClick.add([this, url] { showFullViewProduct(url); });
    }
    tile.visit([&](platform::SceneObject& o) {
        if (o.name() == "ProductImage") {
            platform::SceneObject* loader = o.findDescendant("Loading Round Wait (7)");
            auto* picture = o.findInChildren<platform::PictureView>(true);
            // Each tile downloads in its own routine, so a slow or failed picture does not hold up
            // the others. Without an address or a picture view the note appears at once and no
            // loader is started.
            if (!url.empty() && picture)
                startRoutine(UpdateProductImage(url, picture, loader));
            else
                setActive(o.findDescendant(kTileNoteName), true);
        } else if (o.name() == "ProductText") {
            if (auto* label = o.findInChildren<platform::TextLabel>(true))
                label->text = designName;
        } else if (o.name() == "ProductCreateText") {
            if (auto* label = o.findInChildren<platform::TextLabel>(true))
                label->text = createdOn;
        }
        return true;
    });
}

// Finds the note from the picture's parent and leaves the waiting to downloadPicture. A missing
// parent or note is fine, since the note is only ever passed to setActive.
platform::Routine MyProfile::UpdateProductImage(std::string url,
                                                platform::PictureView* windowRawImage,
                                                platform::SceneObject* _loader) {
    // The tile's note sits beside its picture.
    auto* area = windowRawImage ? windowRawImage->object().parent() : nullptr;
    platform::SceneObject* note = area ? area->findDescendant(kTileNoteName) : nullptr;
    return downloadPicture(std::move(url), windowRawImage, _loader, note, false);
}

// Shared by the tiles and the full view. The loader shows during the wait, then either the picture
// or the note takes its place. The view must not be null, as the texture is assigned without a
// check; both paths into here test it first.
platform::Routine MyProfile::downloadPicture(std::string url, platform::PictureView* view,
                                             platform::SceneObject* loader,
                                             platform::SceneObject* note, bool keepAspect,
                                             std::function<bool()> wanted) {
    setActive(note, false);
    setActive(loader, true);
    auto download = pictures::PictureDownload::start(engine(), url, pictures::limitsToShowIn(view));
    co_await download;
    // Asked after the wait and before anything on screen is touched. A download that is no longer
    // wanted must not hide the loader, show the note or replace the picture belonging to a newer
    // opening, so even its failure goes unreported.
    if (wanted && !wanted())
        co_return;
    // A failed download ends the wait and says so rather than showing an empty picture.
    if (!download->succeeded()) {
        log::error("design picture {}: {}", url, download->error());
        setActive(loader, false);
        setActive(note, true);
        co_return;
    }
    auto texture = download->texture();
    // Only the full view sets the ratio; tiles finishing in the background must not disturb it.
    // Dividing as floats keeps the fraction: 800 by 600 gives about 1.33, not 1.
    if (keepAspect)
        fullViewAspectRatio = float(texture->width()) / float(texture->height());
    view->texture = texture;
    setActive(loader, false);
}

void MyProfile::showFullViewProduct(const std::string& productUrl) {
    // Clears the previous design so that it does not show while the new one is loading, or when
    // the new one has no address.
    if (_fullProductImageView)
        _fullProductImageView->texture = nullptr;
    // A placeholder ratio that holds until downloadPicture knows the real one.
    fullViewAspectRatio = 1.25f;
    // Raised for every opening, even one without an address, so that a download begun for an
    // earlier design finds itself outdated.
    ++fullViews_;
    // An outdated download leaves without touching the loader, so a loader it had switched on is
    // switched off here.
    setActive(_fullProductLoader, false);
    setActive(_fullProductPanelView, true);
    setActive(fullProductNote, productUrl.empty());
    if (!productUrl.empty() && _fullProductImageView)
        startRoutine(
            UpdateFullViewProductImage(productUrl, _fullProductImageView, _fullProductLoader));
}

// Only hides the panel. A running download still counts as current and may finish into the hidden
// view; the next opening clears that picture.
void MyProfile::onCloseFullViewProductPanel() {
    setActive(_fullProductPanelView, false);
}

platform::Routine MyProfile::UpdateFullViewProductImage(std::string url,
                                                        platform::PictureView* fullProductImageView,
                                                        platform::SceneObject* _loader) {
    // A design opened since then has the full view now.
    const int opening = fullViews_;
    // This method is not a coroutine, so the opening number is read during the tap itself. If it
    // was 3 and another design is opened, fullViews_ becomes 4 and the test turns false.
    return downloadPicture(std::move(url), fullProductImageView, _loader, fullProductNote, true,
                           [this, opening] { return fullViews_ == opening; });
}

// Used for the picture in the loaded profile and for one just uploaded. On failure the picture
// already shown stays, the loader goes and the message label explains.
platform::Routine MyProfile::UpdateImage(std::string filepath) {
    setActive(_loaderView, true);
    auto download = pictures::PictureDownload::start(engine(), filepath,
                                                     pictures::limitsToShowIn(userProfilePic));
    co_await download;
    if (!download->succeeded()) {
        log::error("profile picture: {}", download->error());
        setActive(_loaderView, false);
        show(message, kPictureFailedText);
        co_return;
    }
    if (userProfilePic)
        userProfilePic->texture = download->texture();
    setActive(_loaderView, false);
}

// The current name goes into both the placeholder and the text, so saving without typing sends the
// same name again. The edit button stays hidden until the popup is closed or a save gets its
// reply.
void MyProfile::onEditProfileClicked() {
    setActive(_ChangeNamepopuo, true);
    std::string current = userNameInput ? userNameInput->text : std::string();
    if (_changeName) {
        if (_changeName->placeholder)
            _changeName->placeholder->text = current;
        _changeName->setText(current);
    }
    setActive(_editProfileButton, false);
}

void MyProfile::onCloseFromChangeName() {
    setActive(_ChangeNamepopuo, false);
    setActive(_editProfileButton, true);
}

void MyProfile::onSaveEditProfileClicked() {
    // An empty name is not sent; the popup stays open for another try.
    if (!_changeName || _changeName->text().empty())
        return;
    startRoutine(updateProfile(emailText ? emailText->text : std::string(), _changeName->text()));
}

// A failed request leaves the popup open with the typed name still in it. Any reply closes the
// popup, but the labels and the stored user change only when the reply has a true status and holds
// a user.
platform::Routine MyProfile::updateProfile(std::string email, std::string name) {
    auto call = services::webServices().updateProfile(email, name);
    co_await call;
    if (call->isNetworkError() || call->isHttpError()) {
        log::error("Error{}", call->error());
        co_return;
    }
    log::debug("Success{}", call->text());
    setActive(_editProfileButton, true);
    setActive(_ChangeNamepopuo, false);
    const auto* reply = call->reply();
    if (!reply || !reply->status || !holdsUser(reply->userdetail))
        co_return;
    show(userNameInput, reply->userdetail.name);
    show(emailText, reply->userdetail.user_email);
    // Other screens read the name from the stored user, so it follows the change.
    if (auto login = storedUser(engine()); login && holdsUser(login->userdetail)) {
        // The stored user is read again after the wait and only the name and email are replaced,
        // so its other fields survive. An empty email in the reply keeps the stored one.
        login->userdetail.name = reply->userdetail.name;
        if (!reply->userdetail.user_email.empty())
            login->userdetail.user_email = reply->userdetail.user_email;
        engine().preferences().setString(userDataKey, services::userDataFromLogin(*login));
    }
}

void MyProfile::onChangeProfilePic() {
    setActive(_popUp, true);
}
void MyProfile::onClosefromPopup() {
    setActive(_popUp, false);
}

// Returns before anything is picked: the result comes later through the PickCompleted or Failed
// listeners added in beforeFirstFrame.
void MyProfile::GalleryLoad() {
    setActive(_popUp, false);
    if (imageCtr)
        imageCtr->Browse();
}

void MyProfile::CameraLoad() {
    setActive(_popUp, false);
    if (imageCtr)
        imageCtr->OpenCamera();
}

// The email is taken from the label on screen, so the upload goes to the address last shown there.
void MyProfile::OnPickCompleted(const std::string& path) {
    filePath = path;
    startRoutine(uploadProfilePic(emailText ? emailText->text : std::string(), path));
}

// The filePath parameter hides the member of the same name, so another pick during the upload does
// not change which file this routine sends.
platform::Routine MyProfile::uploadProfilePic(std::string email, std::string filePath) {
    // Only a picture within the image limits leaves the device.
    auto check = platform::render::decodeImageFile(filePath);
    if (!check.ok()) {
        log::error("profile picture not uploaded: {}", check.error);
        co_return;
    }
    log::debug("user_image {}", filePath);
    auto call = services::webServices().uploadProfilePicture(filePath, email);
    co_await call;
    if (call->isNetworkError() || call->isHttpError()) {
        log::error("{}", call->error());
        co_return;
    }
    log::debug("{}", call->text());
    setActive(_editProfileButton, true);
    const auto* reply = call->reply();
    if (!reply) {
        log::error("Error in hitting API: the reply is not readable");
        co_return;
    }
    // The reply's message has two roles: with a false status it is the error text to show, with a
    // true one it is the path of the new picture.
    if (!reply->status) {
        log::error("Error in hitting API: {}", reply->message);
        show(message, "Error in hitting API:" + reply->message);
        co_return;
    }
    // With no path there is nothing to download, and the loader is hidden directly.
    if (reply->message.empty())
        setActive(_loaderView, false);
    else
        startRoutine(UpdateImage(reply->message));
}

void MyProfile::onLogOutClicked() {
    // With no stored user there is no id to send, so nothing happens and the screen stays.
    if (auto login = storedUser(engine()); login && holdsUser(login->userdetail))
        startRoutine(LogoutServerRequest(*login));
}

// Takes the user by value, since the routine outlives the click that started it. A failed request
// only logs: preferences and scene stay, so the user remains signed in on this device.
platform::Routine MyProfile::LogoutServerRequest(ResponseServer::ResponseLogin login) {
    log::debug("{}", _logOutAPI);
    auto call = services::webServices().logout(login.userdetail.user_id);
    co_await call;
    if (!call->isNetworkError() && !call->isHttpError()) {
        log::debug(" logout sucess");
        // Clears every preference, not just the user, so the fromwindow and fromdoor marks go too.
        // This comes before the scene change so that the next scene finds no stored user.
        engine().preferences().deleteAll();
        engine().loadScene("Login-SignUp4");
    } else {
        log::error("logout eroor {} {} : {}", flag(call->isNetworkError()),
                   flag(call->isHttpError()), call->error());
    }
}

// Records the product and opens the range popup; rangeChosen does the actual loading. With an
// empty stored user text it goes to the login scene instead and records nothing.
void MyProfile::customiseProduct(bool window) {
    auto& prefs = engine().preferences();
    if (prefs.getString(userDataKey).empty()) {
        engine().loadScene("Login-SignUp4");
        return;
    }
    // One product at a time, so the range choice opens the menu of the product just chosen.
    if (auto* s = Statics_NonDestructables::inst.get()) {
        s->_isWindowSelected = window;
        s->_isDoorSelected = !window;
    }
    // The two marks are always written as opposites: choosing a door stores "false" for fromwindow
    // and "true" for fromdoor. The members read at the first frame are deliberately not updated.
    prefs.setString("fromwindow", window ? "true" : "false");
    prefs.setString("fromdoor", window ? "false" : "true");
    if (_selectWindowType)
        switchWindowTypeOnOff(true, 0.5f);
}

void MyProfile::onCustomiseWindowClicked() {
    customiseProduct(true);
}

void MyProfile::onCustomiseDoorClicked() {
    customiseProduct(false);
}

// Combines the product recorded by customiseProduct with the range picked now: a door with upvc
// false loads "Live_MenuSelDoor_AL". Nothing happens if the shared object is gone or no product is
// set.
void MyProfile::rangeChosen(bool upvc) {
    auto* s = Statics_NonDestructables::inst.get();
    if (!s)
        return;
    std::string scene;
    if (s->_isWindowSelected)
        scene = upvc ? "Live_MenuSel 1" : "Live_MenuSel_AL";
    else if (s->_isDoorSelected)
        scene = upvc ? "Live_MenuSelDoor" : "Live_MenuSelDoor_AL";
    else
        return;
    // Stored only once a scene is certain, and before loading starts; the back button later reads
    // the same flag to pick the product line.
    s->_isUPVCCategory = upvc;
    startRoutine(AsynchronousLoad(scene));
}

void MyProfile::onUPVCCustomiseSelected() {
    rangeChosen(true);
}
void MyProfile::onAluminumCustomiseSelected() {
    rangeChosen(false);
}

platform::Routine MyProfile::AsynchronousLoad(std::string scene) {
    // No loader here; a failed load ends instead of waiting on a scene that never comes.
    return loadBehindLoader(engine(), std::move(scene), nullptr, LoaderOnFailure::Keep);
}

void MyProfile::onBackButonPressed() {
    auto& prefs = engine().preferences();
    auto* s = Statics_NonDestructables::inst.get();
    // Without the shared object this is false, so back leads to the _AL menus.
    bool upvc = s && s->_isUPVCCategory;
    // Back to the menu the user came from, in its own product line; a shortcut pressed here
    // does not change where back leads.
    if (cameFromWindow_) {
        // The mark is used up in both the member and the preference, so a later visit to this
        // screen from elsewhere does not lead back to the window menu.
        cameFromWindow_ = false;
        prefs.setString("fromwindow", "false");
        startRoutine(AsynchronousLoad(upvc ? "Live_MenuSel 1" : "Live_MenuSel_AL"));
    } else if (cameFromDoor_) {
        cameFromDoor_ = false;
        prefs.setString("fromdoor", "false");
        startRoutine(AsynchronousLoad(upvc ? "Live_MenuSelDoor" : "Live_MenuSelDoor_AL"));
    } else {
        engine().loadScene("Menu 1");
    }
}

// Callers must check _selectWindowType first, as it is used here unguarded; only the component on
// it may be missing.
void MyProfile::switchWindowTypeOnOff(bool on, float duration) {
    if (auto* popup = _selectWindowType->getComponent<SwitchToOtherWindowType>())
        popup->SwitchWindowTypeOnOff(on, duration);
}

platform::Vec2 MyProfile::SizeToParent(platform::PictureView& image, float fraction) {
    auto* rect = image.object().getComponent<platform::RectArea>();
    // Guards the divisions below: with no texture or a texture of zero height there is no ratio,
    // and the area is collapsed to nothing instead.
    if (!image.texture || !rect || image.texture->height() == 0) {
        if (rect)
            rect->setSize({0, 0});
        return {0, 0};
    }
    platform::Vec2 parent = rect->size();
    // The fraction is the share left free on each axis: 0.1 turns 200 by 100 into 180 by 90.
    float w = parent.x * (1 - fraction), h = parent.y * (1 - fraction);
    float aspect = float(image.texture->width()) / float(image.texture->height());
    // Uses the full width if the resulting height fits, otherwise the full height. In a box of 180
    // by 90, a ratio of 3 gives 180 by 60, while a square picture would need a height of 180 and
    // so becomes 90 by 90.
    platform::Vec2 size =
        w / aspect <= h ? platform::Vec2{w, w / aspect} : platform::Vec2{h * aspect, h};
    rect->setSize(size);
    return size;
}

} // namespace talvero
