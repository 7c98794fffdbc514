#pragma once

#include <string>

namespace talvero::Constant {

// Process-wide navigation values; base_url is set from the settings at start-up.
struct Constants {
    static inline int product_type = 1;  // 1 window, 2 door
    static inline int location_type = 0; // 1 international, 2 partners, 3 studios, 4 offices
    static inline std::string video_url;
    static inline std::string prefs = "Menu";
    static inline std::string base_url;
};

} // namespace talvero::Constant
