/*
 * Plays the Facebook and Google sign-in services from a script held in public fields, and notes
 * what the app asked for. A test sets the script first, since answers are taken from it at the
 * moment of each call. Facebook callbacks run before the call returns. Google's may run on a
 * separate thread, and then join() has to come before the test reads what the callback wrote.
 */
#pragma once

#include "platform/device/SocialSignIn.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// Social sign-in told what to answer. Facebook answers synchronously (as on the frame loop);
// Google answers at once or, with googleOnThread, from a thread of its own.
class SocialSignInDouble : public platform::SocialSignIn {
public:
    // Destroying a std::thread that is still joinable ends the process, so threads are waited for
    // while the members still exist.
    ~SocialSignInDouble() override { join(); }

    // Facebook script.
    bool initialiseSucceeds = true;
    bool initialised = false;
    enum class FbLogin { Succeed, Cancel, Fail } fbLogin = FbLogin::Succeed;
    std::string fbUserId = "10001";
    std::string fbAccessToken = "FB-SECRET-ACCESS-TOKEN";
    // Returned for any path and fields. The id repeats fbUserId, so a test that changes one should
    // change the other.
    platform::GraphResult graphAnswer{
        false, "", R"({"id":"10001","name":"Asha Rao","email":"asha@talvero.com"})"};
    bool loggedIn = false;

    // Google script.
    platform::GoogleSignInResult googleAnswer = succeeded();
    bool googleOnThread = false;

    // What the app asked for.
    int initCalls = 0, activateCalls = 0, googleSignInCalls = 0, googleSignOutCalls = 0;
    std::vector<std::string> permissions;
    std::vector<std::pair<std::string, std::string>> graphGets; // path, fields
    std::vector<platform::GoogleConfiguration> configurations;

    static platform::GoogleSignInResult succeeded() {
        platform::GoogleSignInResult r;
        r.status = platform::GoogleSignInResult::Status::Succeeded;
        r.user = {"g-42",
                  "Ravi Kumar",
                  "ravi@talvero.com",
                  "https://img.example/r.png",
                  "GOOGLE-SECRET-ID-TOKEN",
                  "GOOGLE-SECRET-AUTH-CODE"};
        return r;
    }

    // Clearing the list allows repeated calls. It must not be called from a Google callback on its
    // own thread, as a thread cannot join itself.
    void join() {
        for (auto& t : threads_)
            if (t.joinable())
                t.join();
        threads_.clear();
    }

    bool facebookInitialised() const override { return initialised; }
    void facebookInit(std::function<void()> onInit, std::function<void(bool)> onHide) override {
        ++initCalls;
        // onInit runs even when this stays false, so the app has to ask facebookInitialised() to
        // learn the outcome.
        initialised = initialiseSucceeds;
        hide_ = std::move(onHide);
        if (onInit)
            onInit();
    }
    void facebookActivateApp() override { ++activateCalls; }
    void facebookLogInWithReadPermissions(
        const std::vector<std::string>& p,
        std::function<void(const platform::FacebookLoginResult&)> done) override {
        permissions = p;
        // The callback kept from facebookInit gets false before the login and true after it, both
        // ahead of `done`, as when a dialog covers the app and closes again.
        if (hide_)
            hide_(false);
        platform::FacebookLoginResult r;
        // Each attempt overwrites the session: a Cancel after an earlier Succeed leaves loggedIn
        // false, and facebookUserId() then returns an empty string.
        r.loggedIn = loggedIn = fbLogin == FbLogin::Succeed;
        r.cancelled = fbLogin == FbLogin::Cancel;
        if (fbLogin == FbLogin::Fail)
            r.error = "provider error";
        if (hide_)
            hide_(true);
        done(r);
    }
    void facebookLogInWithPublishPermissions(
        const std::vector<std::string>& p,
        std::function<void(const platform::FacebookLoginResult&)> done) override {
        // Shares the login script and overwrites `permissions`, so a test sees just the latest
        // request of either kind.
        facebookLogInWithReadPermissions(p, std::move(done));
    }
    bool facebookLoggedIn() const override { return loggedIn; }
    std::string facebookUserId() const override { return loggedIn ? fbUserId : ""; }
    void facebookGraphGet(const std::string& path, const std::string& fields,
                          std::function<void(const platform::GraphResult&)> done) override {
        graphGets.emplace_back(path, fields);
        done(graphAnswer);
    }
    void facebookGraphPostPhoto(const std::string&, const std::string&, const std::string&,
                                const std::string&,
                                std::function<void(const platform::GraphResult&)> done) override {
        done({});
    }
    void
    facebookShareLink(const std::string&, const std::string&, const std::string&,
                      std::function<void(const platform::FacebookShareResult&)> done) override {
        done({});
    }
    // Ends the session but leaves the SDK initialised.
    void facebookLogOut() override { loggedIn = false; }

    void googleConfigure(const platform::GoogleConfiguration& c) override {
        configurations.push_back(c);
    }
    void googleSignIn(bool, std::function<void(platform::GoogleSignInResult)> done) override {
        ++googleSignInCalls;
        if (!googleOnThread) {
            done(googleAnswer);
            return;
        }
        // The answer is copied when the call is made, so changing googleAnswer afterwards does not
        // affect a thread already started.
        threads_.emplace_back([done = std::move(done), answer = googleAnswer] { done(answer); });
    }
    void googleSignOut() override { ++googleSignOutCalls; }

private:
    std::function<void(bool)> hide_;
    std::vector<std::thread> threads_;
};

} // namespace testing_support
