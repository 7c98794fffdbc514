#pragma once

#include <string>

namespace platform {

class Engine;

// Where the app keeps its files (preferences, device id, gallery); set by the front-end.
struct DataFolder {
    std::string path;
};

void setDataFolder(Engine& engine, std::string path);
// Empty when no data folder was set.
std::string dataFolder(Engine& engine);
// "gallery/" in the data folder, made when missing; empty (logged) without a data folder or
// when it cannot be made.
std::string galleryFolder(Engine& engine);

} // namespace platform
