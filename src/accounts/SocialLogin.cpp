/*
 * Runs a screen of buttons that sign in to Google and Facebook through the platform's social
 * service and report the outcome as text. A handler checks the state it needs, starts a request
 * and returns; the answer comes later in a callback, which tests a handle to this component before
 * using it. Google needs a stored configuration before sign-in, and its user is kept here until
 * logout. For Facebook the service is asked whether a session exists, while the last profile reply
 * is kept here and read for name and e-mail. Messages pass through WriteLog, which feeds a full
 * log and a short status list.
 */
#include "accounts/SocialLogin.h"

#include "accounts/FacebookStart.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "services/ServiceSettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace talvero {

namespace {
constexpr const char* kGoogleNotLogged = "Google is not logged.";
constexpr const char* kFacebookNotLogged = "Facebook is not logged.";
} // namespace

platform::SocialSignIn& SocialLogin::social() {
    return platform::socialSignIn(engine());
}

void SocialLogin::beforeFirstFrame() {
    // An id already set on the component wins; the service settings only fill an empty one. This
    // has to happen before the Google init button is used, because that handler copies the id.
    if (webClientId.empty())
        webClientId = services::ServiceSettings::get().google_web_client_id;
    if (btnBack)
        btnBack->setActive(false);
    if (txtStatus)
        txtStatus->setActive(false);
}

// ---- log and status

void SocialLogin::WriteLog(const std::string& handler, const std::string& mes, int /*logType*/) {
    // The log list grows until ClearLog, and its text is rebuilt from the whole list for each
    // message. The text is kept up to date even when there is no label to show it.
    ++cntLog;
    lstLog.push_back(fmt::format("{}. [{}] {}\n", cntLog, handler, mes));
    AddStatusText(mes);
    log.clear();
    for (auto& l : lstLog)
        log += l;
    if (logText)
        logText->text = log;
    platform::log::debug("[{}] {}", handler, mes);
}

void SocialLogin::AddStatusText(const std::string& text) {
    ++cntStatus;
    // Drops the oldest line before adding the new one, so at most five remain, while the counter
    // keeps rising. After a seventh message the status shows the lines numbered 3 to 7.
    if (screen_status.size() >= 5)
        screen_status.pop_front();
    screen_status.push_back(fmt::format("{}.{}", cntStatus, text));
    status.clear();
    for (auto& l : screen_status)
        status += "\n" + l;
    if (statusText)
        statusText->text = status;
}

void SocialLogin::ClearLog() {
    log.clear();
    status.clear();
    // Both counters restart with the lists, so the next message is number 1 in the log and in the
    // status. The labels are emptied here too, since otherwise they would keep the old text until
    // the next message.
    cntLog = cntStatus = 0;
    lstLog.clear();
    screen_status.clear();
    if (logText)
        logText->text.clear();
    if (statusText)
        statusText->text.clear();
}

// ---- panels

void SocialLogin::openPanel(platform::SceneObject* panel) {
    // Each opening starts with an empty log, so the messages on show belong to the panel just
    // opened.
    ClearLog();
    for (auto* o : {btnBack, txtStatus, panel})
        if (o)
            o->setActive(true);
    // The requested panel is skipped here because the loop above has just shown it. The menu and
    // the log panel are hidden along with the other panels, and panels that are not set are passed
    // over.
    for (auto* o : {pnlMenu, pnlGoogle, pnlFacebook, pnlTwitter, pnlLog})
        if (o && o != panel)
            o->setActive(false);
}

void SocialLogin::BtnGoogle_Click() {
    openPanel(pnlGoogle);
}

void SocialLogin::BtnFacebook_Click() {
    openPanel(pnlFacebook);
}

void SocialLogin::BtnBack_Click() {
    for (auto* o : {btnBack, txtStatus, pnlTwitter, pnlGoogle, pnlFacebook})
        if (o)
            o->setActive(false);
    if (pnlMenu)
        pnlMenu->setActive(true);
}

void SocialLogin::BtnOpenLog_Click() {
    if (pnlLog)
        pnlLog->setActive(true);
}
void SocialLogin::BtnBackLog_Click() {
    if (pnlLog)
        pnlLog->setActive(false);
}
void SocialLogin::BtnClearLog_Click() {
    ClearLog();
}

// ---- Google

void SocialLogin::BtnGoogle_ManualInit_Click() {
    // Initialising only stores the settings in this component; they reach the service when a
    // sign-in starts. A second click keeps the first configuration, so a web client id changed
    // afterwards is not picked up.
    if (configuration) {
        WriteLog("BtnGoogle_ManualInit_Click", "Google is initialized.");
        return;
    }
    WriteLog("BtnGoogle_ManualInit_Click", "Manual Init.");
    platform::GoogleConfiguration c;
    c.requestIdToken = true;
    c.webClientId = webClientId;
    configuration = c;
}

void SocialLogin::googleSignIn(bool silently, const char* handler) {
    if (!configuration) {
        WriteLog(handler, "Google is not init.");
        return;
    }
    // A kept user blocks both kinds of sign-in until BtnGoogle_Logout_Click clears it.
    if (googleUser) {
        WriteLog(handler, "Google is logged. Please logout and try again.");
        return;
    }
    // These options are set again for every sign-in, whatever the stored configuration held; the
    // web client id is the part that comes through from the init step. The configuration must be
    // applied before the sign-in call below.
    configuration->useGameSignIn = false;
    configuration->requestIdToken = true;
    configuration->requestAuthCode = true;
    configuration->requestEmail = true;
    social().googleConfigure(*configuration);
    WriteLog(handler, silently ? "Login silently." : "Start login normal.");
    platform::Handle<SocialLogin> self(this);
    platform::Engine* loop = &engine();
    social().googleSignIn(silently, [self, loop](platform::GoogleSignInResult result) {
        // The result is moved into work posted to the engine's loop, so GoogleLoginHandler runs
        // from there and not inside the service's callback. The handle is tested when that work
        // runs, as the component may have gone in the meantime. The engine pointer is captured
        // separately so that posting does not need the component.
        loop->post([self, result = std::move(result)] {
            if (self)
                self->GoogleLoginHandler(result);
        });
    });
}

void SocialLogin::BtnGoogle_SignIn_Click() {
    googleSignIn(false, "BtnGoogle_SignIn_Click");
}
void SocialLogin::BtnGoogle_SignInSilently_Click() {
    googleSignIn(true, "BtnGoogle_SignInSilently_Click");
}

void SocialLogin::GoogleLoginHandler(const platform::GoogleSignInResult& task) {
    using Status = platform::GoogleSignInResult::Status;
    const char* h = "GoogleLoginHandler";
    if (task.status == Status::Faulted) {
        WriteLog(h, "Login is faulted.");
        if (task.hasInnerError) {
            WriteLog(h, fmt::format("Got Error: {} {}", task.statusCode, task.message));
            WriteLog(h, "Got Error: " + task.innerError);
        } else {
            WriteLog(h, "Got Unexpected Exception?!?" + task.error);
        }
        return;
    }
    if (task.status == Status::Cancelled) {
        WriteLog(h, "Login is canceled.");
        return;
    }
    // Reached only when the result is neither faulted nor cancelled, so a failed attempt leaves no
    // user behind and the value buttons keep answering that Google is not logged.
    googleUser = task.user;
    WriteLog(h, "Login successed. Welcome " + task.user.displayName);
}

void SocialLogin::googleValue(const char* handler, const char* format, const std::string& value) {
    // Callers work out the value before this check runs, which is why they pass an empty string
    // when there is no user; that string is then never logged. The format is known only at run
    // time, so fmt cannot check it while compiling, and it must suit a single string argument.
    if (!googleUser)
        return WriteLog(handler, kGoogleNotLogged);
    WriteLog(handler, fmt::format(fmt::runtime(format), value));
}

void SocialLogin::BtnGoogle_UserId_Click() {
    googleValue("BtnGoogle_UserId_Click", "User Id: {}.", googleUser ? googleUser->userId : "");
}
void SocialLogin::BtnGoogle_DisplayName_Click() {
    googleValue("BtnGoogle_DisplayName_Click", "Display Name: {}.",
                googleUser ? googleUser->displayName : "");
}
void SocialLogin::BtnGoogle_ImageUrl_Click() {
    googleValue("BtnGoogle_ImageUrl_Click", "Image Url: {}.",
                googleUser ? googleUser->imageUrl : "");
}
void SocialLogin::BtnGoogle_EmailAddress_Click() {
    googleValue("BtnGoogle_EmailAddress_Click", "Email Address: {}.",
                googleUser ? googleUser->email : "");
}
// Tokens are secrets: only whether one is there.
void SocialLogin::BtnGoogle_IdToken_Click() {
    if (!googleUser)
        return WriteLog("BtnGoogle_IdToken_Click", kGoogleNotLogged);
    WriteLog("BtnGoogle_IdToken_Click",
             googleUser->idToken.empty() ? "No ID token." : "The user has an ID token.");
}
void SocialLogin::BtnGoogle_AuthCode_Click() {
    if (!googleUser)
        return WriteLog("BtnGoogle_AuthCode_Click", kGoogleNotLogged);
    WriteLog("BtnGoogle_AuthCode_Click",
             googleUser->authCode.empty() ? "No auth code." : "The user has an auth code.");
}

void SocialLogin::BtnGoogle_Logout_Click() {
    if (!googleUser)
        return WriteLog("BtnGoogle_Logout_Click", kGoogleNotLogged);
    social().googleSignOut();
    // Clearing the user lets a new sign-in start. The configuration stays, so no second init is
    // needed.
    googleUser.reset();
    WriteLog("BtnGoogle_Logout_Click", "Logout successed.");
}

// ---- Facebook

void SocialLogin::BtnFacebook_ManualInit_Click() {
    WriteLog("BtnFacebook_ManualInit_Click", "Start FB Init manual.");
    // When the SDK is already up, the click only signals app activation and does not initialise
    // again.
    if (social().facebookInitialised()) {
        WriteLog("BtnFacebook_ManualInit_Click", "Already initialized.");
        social().facebookActivateApp();
        return;
    }
    initialiseFacebook(social(), *this);
}

// Requests the e-mail and name of the current Facebook user; the reply goes to APICallBack, which
// keeps it for the name and e-mail buttons. It is used both after a login and after an
// initialisation that finds a session already open.
void SocialLogin::graphMe() {
    platform::Handle<SocialLogin> self(this);
    social().facebookGraphGet("me", "email,name", [self](const platform::GraphResult& r) {
        if (self)
            self->APICallBack(r);
    });
}

void SocialLogin::InitCallback() {
    if (!social().facebookInitialised()) {
        WriteLog("InitCallback", "Failed to Initialize the Facebook SDK");
        return;
    }
    WriteLog("InitCallback", "FB Init done.");
    if (social().facebookLoggedIn())
        graphMe();
}

std::string SocialLogin::fbMember(const char* member) const {
    if (!fbResult)
        return {};
    // Parsing with exceptions turned off gives a discarded value for malformed text, which is not
    // an object and so ends in an empty string. A missing member or one that is not a string gives
    // the same: from {"name":"Ann","age":5}, "name" yields Ann and "age" yields nothing.
    auto doc = nlohmann::json::parse(fbResult->rawResult, nullptr, false);
    if (!doc.is_object())
        return {};
    auto it = doc.find(member);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void SocialLogin::APICallBack(const platform::GraphResult& result) {
    // Stored before the welcome line is written, because fbMember reads the name from this kept
    // reply.
    fbResult = result;
    WriteLog("APICallBack", fmt::format("FB Logged In. Welcome {}!", fbMember("name")));
}

void SocialLogin::HideCallback(bool appShown) {
    // Stops the engine's time while the app is hidden. Showing it again sets the scale to 1, not
    // to a remembered earlier value.
    engine().setTimeScale(appShown ? 1 : 0);
}

void SocialLogin::BtnFacebook_Login_Click() {
    if (!social().facebookInitialised())
        return WriteLog("BtnFacebook_Login_Click", "Facebook is not initialized.");
    if (social().facebookLoggedIn())
        return WriteLog("BtnFacebook_Login_Click", "Facebook is logged.");
    platform::Handle<SocialLogin> self(this);
    social().facebookLogInWithPublishPermissions({"publish_to_groups"},
                                                 [self](const platform::FacebookLoginResult& r) {
                                                     if (self)
                                                         self->OnFacebookAuthenticationFinished(r);
                                                 });
}

void SocialLogin::OnFacebookAuthenticationFinished(const platform::FacebookLoginResult& result) {
    // Both the result and the service must report a login before the profile is requested.
    if (!result.loggedIn || !social().facebookLoggedIn())
        return WriteLog("OnFacebookAuthenticationFinished", "User cancelled login.");
    WriteLog("OnFacebookAuthenticationFinished", "Facebook login successed.");
    graphMe();
}

void SocialLogin::BtnFacebook_DisplayName_Click() {
    if (!social().facebookLoggedIn())
        return WriteLog("BtnFacebook_DisplayName_Click", kFacebookNotLogged);
    // The name comes from the kept profile reply, not from a new request. Between a login and the
    // arrival of that reply the text after the colon is empty; the e-mail button behaves the same
    // way.
    WriteLog("BtnFacebook_DisplayName_Click", "Display Name: " + fbMember("name"));
}
void SocialLogin::BtnFacebook_Email_Click() {
    if (!social().facebookLoggedIn())
        return WriteLog("BtnFacebook_Email_Click", kFacebookNotLogged);
    WriteLog("BtnFacebook_Email_Click", "Email: " + fbMember("email"));
}
void SocialLogin::BtnFacebook_Id_Click() {
    if (!social().facebookLoggedIn())
        return WriteLog("BtnFacebook_Id_Click", kFacebookNotLogged);
    WriteLog("BtnFacebook_Id_Click", "Id: " + social().facebookUserId());
}
void SocialLogin::BtnFacebook_PhotoUrl_Click() {
    if (!social().facebookLoggedIn())
        return WriteLog("BtnFacebook_PhotoUrl_Click", kFacebookNotLogged);
    // Only the address is put together and logged here; no picture is requested.
    WriteLog("BtnFacebook_PhotoUrl_Click", "PhotoUrl: https://graph.facebook.com/" +
                                               social().facebookUserId() +
                                               "/picture?type=large&width=100&height=100");
}

void SocialLogin::BtnFacebook_ShareLink_Click() {
    if (!social().facebookLoggedIn())
        return WriteLog("BtnFacebook_ShareLink_Click", kFacebookNotLogged);
    platform::Handle<SocialLogin> self(this);
    social().facebookShareLink(shareLink, "", "", [self](const platform::FacebookShareResult& r) {
        if (self)
            self->ShareLinkCallback(r);
    });
}

void SocialLogin::ShareLinkCallback(const platform::FacebookShareResult& result) {
    if (result.cancelled || !result.error.empty())
        return WriteLog("ShareLinkCallback", "ShareLink Error: " + result.error);
    // A share can succeed without a post id, so an empty one is reported as plain success and a
    // present one is logged itself. Cancellation and errors have been dealt with above.
    if (result.postId.empty())
        return WriteLog("ShareLinkCallback", "ShareLink success!");
    WriteLog("ShareLinkCallback", result.postId);
}

void SocialLogin::BtnFacebook_SharePhoto_Click() {
    if (!social().facebookLoggedIn())
        return WriteLog("BtnFacebook_SharePhoto_Click", kFacebookNotLogged);
    startRoutine(SharePhoto());
}

platform::Routine SocialLogin::SharePhoto() {
    // The file is looked for only after the current frame has ended. If it cannot be read, the
    // routine logs that and ends without contacting Facebook.
    co_await platform::endOfFrame();
    // Capturing is the picture component's; this screen sends the file found there.
    const std::string path = platform::files::join(dataFolder, "Screenshot.png");
    WriteLog("SharePhoto", "Screenshot location:" + path);
    auto bytes = platform::files::readAll(path);
    if (!bytes) {
        WriteLog("SharePhoto", "Screenshot file is not exits.");
        co_return;
    }
    platform::Handle<SocialLogin> self(this);
    social().facebookGraphPostPhoto("me/photos", *bytes, "ScreenShot.png", "Welcome to Zolvane!",
                                    [self](const platform::GraphResult& r) {
                                        if (self)
                                            self->ShareScreenShotCallback(r);
                                    });
}

void SocialLogin::ShareScreenShotCallback(const platform::GraphResult& result) {
    // Tested before the error text, so a cancelled share that also carries an error is still
    // logged as cancelled.
    if (result.cancelled)
        return WriteLog("ShareScreenShotCallback", "User canceled photo sharing.");
    if (!result.error.empty())
        return WriteLog("ShareScreenShotCallback", "Share photo error." + result.error);
    WriteLog("ShareScreenShotCallback", "Photo sharing done.");
}

void SocialLogin::BtnFacebook_Logout_Click() {
    social().facebookLogOut();
    // Drops the kept profile reply, so the name and e-mail of the user who left cannot be read
    // after a later login.
    fbResult.reset();
    WriteLog("BtnFacebook_Logout_Click", "Facebook logout done.");
}

} // namespace talvero
