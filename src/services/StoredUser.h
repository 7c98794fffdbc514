#pragma once

#include "services/Records.h"

#include <optional>
#include <string>
#include <string_view>

namespace talvero::services {

// Stored preference holding the signed-in user; empty means nobody is signed in.
inline constexpr const char* userDataKey = "user_data";

// The parsed login reply written back, so the stored text holds the record's members only.
std::string userDataFromLogin(const ResponseServer::ResponseLogin& reply);

// The stored user; nothing when the text is empty or not a login record.
std::optional<ResponseServer::ResponseLogin> userFromUserData(std::string_view stored);

} // namespace talvero::services
