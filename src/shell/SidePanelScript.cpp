/*
 * Runs a side menu that asks before it leaves the scene. Each menu handler passes its flag to
 * remember, which makes that flag the only raised one and shows the exit popup. Confirming walks
 * kTargets for the raised flag and loads that row's scene, while declining just hides the popup.
 * At start the same script clears this state and fills in the name, email and picture from the
 * stored user.
 */
#include "shell/SidePanelScript.h"

#include "pictures/PictureDownload.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/io/StoredPreferences.h"
#include "services/Constants.h"
#include "services/StoredUser.h"

#include <memory>

namespace talvero {

namespace {
using Flag = bool SidePanelScript::*;

// Ties a flag to the scene it leads to, so resetting, remembering and leaving all loop over one
// table. A menu entry without a row here would never be cleared or acted on.
struct Target {
    Flag flag;
    const char* scene;
    int productType; // 0 leaves product_type alone
};

// The order decides which remembered target wins.
constexpr Target kTargets[] = {
    {&SidePanelScript::_talveroabout, "AboutTalvero", 0},
    {&SidePanelScript::_windowviz, "WindowListing", 1},
    {&SidePanelScript::_doorviz, "DoorListing", 2},
    {&SidePanelScript::_locateus, "LocateUs", 0},
    {&SidePanelScript::_prodVid, "ProductVideos", 0},
    {&SidePanelScript::_Siteready, "SiteReadiness", 0},
    {&SidePanelScript::_trivia, "Trivia", 0},
    {&SidePanelScript::_Contactus, "ContactUs", 0},
    {&SidePanelScript::_privacy, "PrivacyPolicy", 0},
    {&SidePanelScript::_terms, "Terms", 0},
    {&SidePanelScript::_editprof, "MyProfile", 0},
};
} // namespace

void SidePanelScript::beforeFirstFrame() {
    // Static, so it outlives the scene that raised it; without this reset a new scene with the
    // menu would start with the leave already signalled.
    isCloseClicked = false;
    if (_ExitPopup)
        _ExitPopup->setActive(false);
    for (auto& t : kTargets)
        this->*t.flag = false;
    auto user = services::userFromUserData(engine().preferences().getString(services::userDataKey));
    if (!user)
        return; // nobody signed in: the labels and picture keep what the scene shows
    if (userName)
        userName->text = user->userdetail.user_name;
    if (userEmail)
        userEmail->text = user->userdetail.user_email;
    // UpdateImage takes the path by value, so the coroutine keeps its own copy after `user` goes
    // out of scope here.
    startRoutine(UpdateImage(user->userdetail.file_path));
}

platform::Routine SidePanelScript::UpdateImage(std::string filepath) {
    // The address comes from the service; only web pictures are fetched, never local files.
    auto download =
        pictures::PictureDownload::start(engine(), filepath, pictures::limitsToShowIn(profilePic));
    // The routine resumes here once the download has ended, well or badly; on failure the picture
    // already shown stays.
    co_await download;
    if (!download->succeeded()) {
        platform::log::warning("error profile picture: {}", download->error());
        co_return;
    }
    if (profilePic)
        profilePic->texture = download->texture();
}

void SidePanelScript::remember(Flag target) {
    // One pass both clears and sets: with _windowviz raised, remembering _doorviz lowers the first
    // and raises the second, so no older choice is left to win in onYesClicked.
    for (auto& t : kTargets)
        this->*t.flag = t.flag == target;
    if (_ExitPopup)
        _ExitPopup->setActive(true);
}

void SidePanelScript::onSidePanelAboutClicked() {
    remember(&SidePanelScript::_talveroabout);
}
void SidePanelScript::onSidePanelWindowClicked() {
    remember(&SidePanelScript::_windowviz);
}
void SidePanelScript::onSidePanelDoorClicked() {
    remember(&SidePanelScript::_doorviz);
}
void SidePanelScript::onSidePanelLocateUsClicked() {
    remember(&SidePanelScript::_locateus);
}
void SidePanelScript::onSidePanelProvideVidClicked() {
    remember(&SidePanelScript::_prodVid);
}
void SidePanelScript::onSidePanelSiteReadyClicked() {
    remember(&SidePanelScript::_Siteready);
}
void SidePanelScript::onSidePanelTriviaClicked() {
    remember(&SidePanelScript::_trivia);
}
void SidePanelScript::onSidePanelContactUsClicked() {
    remember(&SidePanelScript::_Contactus);
}
void SidePanelScript::onSidePanelPrivacyClicked() {
    remember(&SidePanelScript::_privacy);
}
void SidePanelScript::onSidePanelTermsClicked() {
    remember(&SidePanelScript::_terms);
}
void SidePanelScript::onEditProfileClicked() {
    remember(&SidePanelScript::_editprof);
}

void SidePanelScript::onYesClicked() {
    for (auto& t : kTargets) {
        if (!(this->*t.flag))
            continue;
        isCloseClicked = true;
        // Written before the scene load, so the listing scene finds it in place: 1 for
        // WindowListing, 2 for DoorListing. Other targets keep the earlier value.
        if (t.productType != 0)
            Constant::Constants::product_type = t.productType;
        engine().loadScene(t.scene);
        return;
    }
    // No target: stopping the camera here would leave the user on a dead screen.
    platform::log::warning("leave confirmed without a target; staying");
    if (_ExitPopup)
        _ExitPopup->setActive(false);
}

void SidePanelScript::onNoClicked() {
    if (_ExitPopup)
        _ExitPopup->setActive(false);
}

void SidePanelScript::OpenSocialLink(const std::string& url) {
    // Bypasses the popup, leaving the remembered target and isCloseClicked as they are.
    engine().appServices().openUrl(url);
}

} // namespace talvero
