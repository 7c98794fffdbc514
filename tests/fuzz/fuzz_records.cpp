// Replies of the web service read into their records: any text gives a record or nothing.
// The first byte picks the record.
#include "services/Records.h"

#include <cstdint>
#include <string_view>

namespace {
template <class T> void readAs(std::string_view text) {
    if (auto record = platform::json::fromJson<T>(text))
        (void)platform::json::toJson(*record);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    using namespace talvero::ResponseServer;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 8) {
    case 0:
        readAs<ResponseLogin>(text);
        break;
    case 1:
        readAs<ResponseUserProfile>(text);
        break;
    case 2:
        readAs<ResponseWindowsListing>(text);
        break;
    case 3:
        readAs<ResponseDealors>(text);
        break;
    case 4:
        readAs<ResponseStateCityLocality>(text);
        break;
    case 5:
        readAs<ResponseProductVideos>(text);
        break;
    case 6:
        readAs<ResponseServiceInfrastructure>(text);
        break;
    default:
        readAs<talvero::UserData::User>(text);
        break;
    }
    return 0;
}
