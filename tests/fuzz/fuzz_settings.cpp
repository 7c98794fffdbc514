// The settings file: any text gives settings or an error naming the file, never a value.
#include "platform/io/Settings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto load = platform::io::parseSettings(text, "settings.json");
    if (load.settings.has_value() == !load.error.empty())
        std::abort();
    if (!load.error.empty() && load.error.find("settings.json") == std::string::npos)
        std::abort();
    return 0;
}
