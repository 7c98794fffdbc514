#include "app/Scenes.h"

#include "accounts/AccountScenes.h"
#include "accounts/ProfileScenes.h"
#include "app/Placeholders.h"
#include "content/ContentScenes.h"
#include "content/EnquiryScenes.h"
#include "customise/balcony_door/BalconyDoorScenes.h"
#include "customise/internal_door/InternalDoorScenes.h"
#include "customise/live_door/LiveDoorScenes.h"
#include "customise/live_window/LiveWindowScenes.h"
#include "customise/menus/EnvironmentMenuScenes.h"
#include "customise/room_window/RoomWindowScenes.h"
#include "legacy/LegacyScenes.h"
#include "platform/core/Scene.h"
#include "shell/ShellScenes.h"

namespace talvero::app {

void registerAllScenes(platform::SceneRegistry& registry) {
    talvero::registerShellScenes(registry);
    talvero::registerProfileScenes(registry);
    talvero::registerEnvironmentMenuScenes(registry);
    talvero::registerAccountScenes(registry);
    talvero::registerContentScenes(registry);
    talvero::registerEnquiryScenes(registry);
    talvero::registerRoomWindowScenes(registry);
    talvero::registerInternalDoorScenes(registry);
    talvero::registerBalconyDoorScenes(registry);
    talvero::registerLegacyScenes(registry);
    talvero::registerLiveWindowScenes(registry);
    talvero::registerLiveDoorScenes(registry);
    // Stand-ins for every scene not built yet; keep this line last.
    registerPlaceholders(registry);
}

} // namespace talvero::app
