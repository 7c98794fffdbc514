/*
 * Stands in for the phone providers by turning each sign-in request into one warning that names
 * the provider. The overrides ignore their arguments and share a single helper, so they hold no
 * state and may be called in any order. Callers reach them through the accessor at the end, which
 * looks in the engine's services first and registers this desktop object when nothing is found
 * there.
 */
#include "platform/device/SocialSignIn.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
void unavailable(const char* provider) {
    log::warning("{} sign-in is not available on this device", provider);
}
} // namespace

// Both callbacks are dropped, so work a caller puts in onInit does not run here.
void DesktopSocialSignIn::facebookInit(std::function<void()>, std::function<void(bool)>) {
    unavailable("Facebook");
}
void DesktopSocialSignIn::facebookActivateApp() {
    unavailable("Facebook");
}
void DesktopSocialSignIn::facebookLogInWithReadPermissions(
    const std::vector<std::string>&, std::function<void(const FacebookLoginResult&)>) {
    unavailable("Facebook");
}
void DesktopSocialSignIn::facebookLogInWithPublishPermissions(
    const std::vector<std::string>&, std::function<void(const FacebookLoginResult&)>) {
    unavailable("Facebook");
}
void DesktopSocialSignIn::facebookGraphGet(const std::string&, const std::string&,
                                           std::function<void(const GraphResult&)>) {
    unavailable("Facebook");
}
void DesktopSocialSignIn::facebookGraphPostPhoto(const std::string&, const std::string&,
                                                 const std::string&, const std::string&,
                                                 std::function<void(const GraphResult&)>) {
    unavailable("Facebook");
}
void DesktopSocialSignIn::facebookShareLink(const std::string&, const std::string&,
                                            const std::string&,
                                            std::function<void(const FacebookShareResult&)>) {
    unavailable("Facebook");
}
void DesktopSocialSignIn::facebookLogOut() {
    unavailable("Facebook");
}
void DesktopSocialSignIn::googleConfigure(const GoogleConfiguration&) {
    unavailable("Google");
}
// Not even a Faulted result is delivered, so a caller cannot count on `done` to end a waiting
// state.
void DesktopSocialSignIn::googleSignIn(bool, std::function<void(GoogleSignInResult)>) {
    unavailable("Google");
}
void DesktopSocialSignIn::googleSignOut() {
    unavailable("Google");
}

SocialSignIn& socialSignIn(Engine& engine) {
    if (auto* s = engine.services().get<SocialSignIn>())
        return *s;
    auto desktop = std::make_shared<DesktopSocialSignIn>();
    // Registered under the interface type, which is what the lookup above asks for, so later calls
    // find this same object. The returned reference relies on the services keeping it alive.
    engine.services().set<SocialSignIn>(desktop);
    return *desktop;
}

} // namespace platform
