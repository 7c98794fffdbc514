#pragma once

#include <string>

namespace talvero::ServerAuth {

struct Authorization {
    // "Basic " and the Base64 of the ISO-8859-1 bytes of the service credentials; built anew
    // for each authorised request.
    static std::string authenticate();
};

} // namespace talvero::ServerAuth
