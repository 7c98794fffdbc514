#pragma once

#include <string>

namespace platform {

class Engine;

// Installs the data folder, the desktop picture plugin and picker, share sheet, gallery viewer
// and image plugin, permissions and analytics; the gallery is the data folder's gallery/ folder
// and analytics go to analytics.jsonl beside it.
void installDesktopDevices(Engine& engine, const std::string& dataFolder);

} // namespace platform
