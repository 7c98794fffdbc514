#pragma once

#include <string>

namespace platform {

class Engine;

// Installs the data folder, the desktop picture plugin and picker, share sheet, gallery viewer
// and image plugin; the gallery is the data folder's gallery/ folder.
void installDesktopDevices(Engine& engine, const std::string& dataFolder);

} // namespace platform
