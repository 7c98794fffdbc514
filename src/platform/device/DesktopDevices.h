#pragma once

#include <string>

namespace platform {

class Engine;

// Installs the desktop picture plugin, picture picker, share sheet, gallery viewer and image
// plugin; galleryRoot is the data folder's gallery folder.
void installDesktopDevices(Engine& engine, const std::string& galleryRoot);

} // namespace platform
