#include "platform/Platform.h"

#include "platform/core/Engine.h"

namespace platform {

void installPlatform(Engine& engine) { (void)engine; }

} // namespace platform
