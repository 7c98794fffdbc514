#pragma once

#include <string>

namespace platform {
class StoredPreferences;
}

namespace talvero {

// Where the back button of a screen opened from an environment menu's bottom bar leads: the
// menu whose "fromwindow" or "fromdoor" key is "true" (that key is set back to "false"), in
// the product line now chosen, else the home menu.
std::string menuCameFrom(platform::StoredPreferences& prefs);

} // namespace talvero
