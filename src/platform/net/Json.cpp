#include "platform/net/Json.h"

#include "platform/core/Log.h"

namespace platform::json::detail {

void logNotAnObject(std::string_view recordName, std::string_view why) {
    platform::log::warning("JSON: text is not an object of {} ({})", recordName, why);
}

} // namespace platform::json::detail
