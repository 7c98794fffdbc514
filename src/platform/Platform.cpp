#include "platform/Platform.h"

#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void installPlatform(Engine &engine) {
    ui::install(engine);
}

} // namespace platform
