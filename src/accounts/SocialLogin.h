#pragma once

#include "platform/core/SceneObject.h"
#include "platform/device/SocialSignIn.h"
#include "platform/ui/TextLabel.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace talvero {

// A developer screen for trying Google and Facebook sign-in by hand.
class SocialLogin : public platform::Behaviour {
public:
    platform::SceneObject* pnlMenu = nullptr;
    platform::SceneObject* pnlGoogle = nullptr;
    platform::SceneObject* pnlFacebook = nullptr;
    platform::SceneObject* pnlTwitter = nullptr;
    platform::SceneObject* pnlLog = nullptr;
    platform::SceneObject* btnBack = nullptr;
    platform::SceneObject* txtStatus = nullptr;
    platform::TextLabel* logText = nullptr;    // shows `log`
    platform::TextLabel* statusText = nullptr; // shows `status`

    std::string webClientId;
    std::optional<platform::GoogleConfiguration> configuration;
    std::optional<platform::GoogleUser> googleUser;
    std::optional<platform::GraphResult> fbResult;
    std::string shareLink = "https://www.talvero.example/";
    std::string dataFolder = ".";

    std::string log;
    int cntLog = 0;
    std::vector<std::string> lstLog;
    std::string status;
    int cntStatus = 0;
    std::deque<std::string> screen_status;

    void beforeFirstFrame() override;

    bool IsGoogleInit() const { return configuration.has_value(); }
    bool IsGoogleLogged() const { return googleUser.has_value(); }
    void BtnGoogle_Click();
    void BtnFacebook_Click();
    void BtnBack_Click();
    void BtnOpenLog_Click();
    void BtnBackLog_Click();
    void BtnClearLog_Click();

    void BtnGoogle_ManualInit_Click();
    void BtnGoogle_SignIn_Click();
    void BtnGoogle_SignInSilently_Click();
    void GoogleLoginHandler(const platform::GoogleSignInResult& task);
    void BtnGoogle_UserId_Click();
    void BtnGoogle_DisplayName_Click();
    void BtnGoogle_ImageUrl_Click();
    void BtnGoogle_EmailAddress_Click();
    void BtnGoogle_IdToken_Click();
    void BtnGoogle_AuthCode_Click();
    void BtnGoogle_Logout_Click();

    void BtnFacebook_ManualInit_Click();
    void InitCallback();
    void APICallBack(const platform::GraphResult& result);
    void HideCallback(bool appShown);
    void BtnFacebook_Login_Click();
    void OnFacebookAuthenticationFinished(const platform::FacebookLoginResult& result);
    void BtnFacebook_DisplayName_Click();
    void BtnFacebook_Email_Click();
    void BtnFacebook_Id_Click();
    void BtnFacebook_PhotoUrl_Click();
    void BtnFacebook_ShareLink_Click();
    void ShareLinkCallback(const platform::FacebookShareResult& result);
    void BtnFacebook_SharePhoto_Click();
    platform::Routine SharePhoto();
    void ShareScreenShotCallback(const platform::GraphResult& result);
    void BtnFacebook_Logout_Click();

    void WriteLog(const std::string& handler, const std::string& mes, int logType = 0);
    void AddStatusText(const std::string& text);
    void ClearLog();

private:
    // Shows one provider's panel with the back button and status, every other panel hidden.
    void openPanel(platform::SceneObject* panel);
    void googleSignIn(bool silently, const char* handler);
    void googleValue(const char* handler, const char* format, const std::string& value);
    std::string fbMember(const char* member) const;
    void graphMe();
    platform::SocialSignIn& social();
};

} // namespace talvero
