#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Facebook login answer. The access token stays inside the provider: screens only learn the
// user id it belongs to.
struct FacebookLoginResult {
    bool loggedIn = false; // a user is logged in after the attempt
    bool cancelled = false;
    std::string error; // provider's error text, empty when none
};

// Graph request answer. rawResult is the provider's JSON text; it may hold personal data and is
// never logged.
struct GraphResult {
    bool cancelled = false;
    std::string error;
    std::string rawResult;
};

struct FacebookShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};

// A signed-in Google account. idToken and authCode are secrets: never logged.
struct GoogleUser {
    std::string userId, displayName, email, imageUrl, idToken, authCode;
};

struct GoogleSignInResult {
    enum class Status { Succeeded, Cancelled, Faulted };
    Status status = Status::Faulted;
    GoogleUser user; // when Succeeded
    // Faulted: the first inner error, when the provider gave one.
    bool hasInnerError = false;
    int statusCode = 0;
    std::string message;
    std::string innerError; // the inner error's own cause
    std::string error;      // the outer error text
};

struct GoogleConfiguration {
    std::string webClientId;
    bool requestIdToken = false;
    bool useGameSignIn = false;
    bool requestAuthCode = false;
    bool requestEmail = false;
};

// The phone's Facebook and Google sign-in. Facebook answers arrive on the frame loop; a Google
// completion may arrive on any thread and must be handed to the loop by the caller.
class SocialSignIn {
public:
    virtual ~SocialSignIn() = default;

    // Facebook
    virtual bool facebookInitialised() const = 0;
    // onInit after initialisation (check facebookInitialised); onHide(appShown) while the
    // provider's screens cover the app.
    virtual void facebookInit(std::function<void()> onInit,
                              std::function<void(bool appShown)> onHide) = 0;
    virtual void facebookActivateApp() = 0;
    virtual void
    facebookLogInWithReadPermissions(const std::vector<std::string>& permissions,
                                     std::function<void(const FacebookLoginResult&)> done) = 0;
    virtual void
    facebookLogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const FacebookLoginResult&)> done) = 0;
    virtual bool facebookLoggedIn() const = 0;
    // Id of the user the current access token belongs to; empty when logged out.
    virtual std::string facebookUserId() const = 0;
    // Graph GET of `path` ("me", or a user id) asking for `fields`. The provider attaches the
    // access token itself, so it never appears in an address the app builds or logs.
    virtual void facebookGraphGet(const std::string& path, const std::string& fields,
                                  std::function<void(const GraphResult&)> done) = 0;
    // Graph POST of a photo with a message.
    virtual void facebookGraphPostPhoto(const std::string& path, const std::string& imageBytes,
                                        const std::string& fileName, const std::string& message,
                                        std::function<void(const GraphResult&)> done) = 0;
    virtual void facebookShareLink(const std::string& link, const std::string& title,
                                   const std::string& description,
                                   std::function<void(const FacebookShareResult&)> done) = 0;
    virtual void facebookLogOut() = 0;

    // Google
    virtual void googleConfigure(const GoogleConfiguration& configuration) = 0;
    // Interactive or silent sign-in; `done` may be called on another thread.
    virtual void googleSignIn(bool silently, std::function<void(GoogleSignInResult)> done) = 0;
    virtual void googleSignOut() = 0;
};

// Desktop: neither provider exists here. Every call writes one log line and nothing else
// happens (no callback is ever made).
class DesktopSocialSignIn : public SocialSignIn {
public:
    bool facebookInitialised() const override { return false; }
    void facebookInit(std::function<void()>, std::function<void(bool)>) override;
    void facebookActivateApp() override;
    void facebookLogInWithReadPermissions(const std::vector<std::string>&,
                                          std::function<void(const FacebookLoginResult&)>) override;
    void
    facebookLogInWithPublishPermissions(const std::vector<std::string>&,
                                        std::function<void(const FacebookLoginResult&)>) override;
    bool facebookLoggedIn() const override { return false; }
    std::string facebookUserId() const override { return {}; }
    void facebookGraphGet(const std::string&, const std::string&,
                          std::function<void(const GraphResult&)>) override;
    void facebookGraphPostPhoto(const std::string&, const std::string&, const std::string&,
                                const std::string&,
                                std::function<void(const GraphResult&)>) override;
    void facebookShareLink(const std::string&, const std::string&, const std::string&,
                           std::function<void(const FacebookShareResult&)>) override;
    void facebookLogOut() override;
    void googleConfigure(const GoogleConfiguration&) override;
    void googleSignIn(bool, std::function<void(GoogleSignInResult)>) override;
    void googleSignOut() override;
};

class Engine;
// The engine's social sign-in, or the desktop one when none is installed.
SocialSignIn& socialSignIn(Engine& engine);

} // namespace platform
