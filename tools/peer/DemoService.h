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
    static constexpr const char *fixedOtp = "123456";

    explicit DemoService(LoopbackPeer &peer);

private:
    struct Design {
        std::string id, name, picture, created;
    };
    struct Account {
        std::string id, username, name, email, phone, pass, picture;
        std::vector<Design> windows, doors;
    };

    std::optional<Reply> handle(const RecordedRequest &request);
    std::string userJson(const Account &account) const;
    Account *byLogin(const std::string &login);
    std::string picture(const std::string &name) const;

    LoopbackPeer &peer_;
    std::mutex mutex_;
    std::map<std::string, Account> accounts_; // by user id
    std::map<std::string, std::string> pictures_;
    int nextId_ = 1;
};

} // namespace talvero::peer
