#pragma once

#include "peer/LoopbackPeer.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace talvero::peer {

// A small in-memory web service for local runs: accounts with a fixed OTP, profiles, design
// uploads, sample content for the information screens, and the pictures it refers to.
class DemoService {
public:
    static constexpr const char* fixedOtp = "123456";
    // The account seedDemoAccount() adds, with two saved windows and one saved door.
    static constexpr const char* demoEmail = "demo@talvero.test";
    static constexpr const char* demoPassword = "demo1234";
    static constexpr const char* demoName = "Demo User";
    static constexpr const char* demoPhone = "+919800000001";

    // Starts with an empty account store.
    explicit DemoService(LoopbackPeer& peer);

    // Adds the demo account (once); its design pictures are served by this service.
    void seedDemoAccount();

private:
    struct Design {
        std::string id, name, picture, created; // picture: address or own picture name
    };
    struct Account {
        std::string id, username, name, email, phone, pass, picture; // as in Design
        std::vector<Design> windows, doors;
    };

    std::optional<Reply> handle(const RecordedRequest& request);
    std::string userJson(const Account& account) const;
    Account* byLogin(const std::string& login);
    std::string picture(const std::string& name) const;
    // A stored picture reference as an address: names of our own pictures get the base URL
    // when asked, so seeding works before the peer has its port.
    std::string pictureUrl(const std::string& stored) const;

    LoopbackPeer& peer_;
    std::mutex mutex_;
    std::map<std::string, Account> accounts_; // by user id
    std::map<std::string, std::string> pictures_;
    int nextId_ = 1;
};

} // namespace talvero::peer
