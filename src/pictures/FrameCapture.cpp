#include "pictures/FrameCapture.h"

#include "platform/core/Engine.h"

namespace talvero::pictures {

FrameCapture* frameCapture(platform::Engine& engine) {
    return engine.services().get<FrameCapture>();
}

} // namespace talvero::pictures
