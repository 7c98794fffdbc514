/*
 * Converts a login reply to JSON text for storage and back, using the same ResponseLogin record
 * both ways so the two stay in step.
 */
#include "services/StoredUser.h"

namespace talvero::services {

std::string userDataFromLogin(const ResponseServer::ResponseLogin& reply) {
    return platform::json::toJson(reply);
}

std::optional<ResponseServer::ResponseLogin> userFromUserData(std::string_view stored) {
    if (stored.empty())
        return std::nullopt;
    return platform::json::fromJson<ResponseServer::ResponseLogin>(stored);
}

} // namespace talvero::services
