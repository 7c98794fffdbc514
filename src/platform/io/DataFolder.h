#pragma once

#include <string>

namespace platform {

// The app's private data folder (preferences, device id, shared screenshots, gallery/).
struct DataFolder {
    std::string path;
};

} // namespace platform
