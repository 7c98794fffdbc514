/*
 * Asks the image plugin for a picture and gets the answer later, as a message that carries a file
 * path. The decoded file then becomes the main texture of the Preview object's material. A failure
 * at any step is logged and leaves the texture shown so far in place.
 */
#include "pictures/ImagesController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/ImagePlugin.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureLoad.h"

namespace talvero {

namespace log = platform::log;

void ImagesController::initialise() {
    // A missing plugin is passed over silently here; GetImage() reports it when a picture is
    // actually wanted.
    if (auto* plugin = engine().services().get<platform::ImagePlugin>())
        plugin->setReceiver(object().name());
}

void ImagesController::GetImage() {
    auto* plugin = engine().services().get<platform::ImagePlugin>();
    if (!plugin) {
        log::error("image plugin is not available");
        return;
    }
    plugin->setReceiver(object().name());
    if (!plugin->launch())
        log::error("image plugin could not be started");
}

void ImagesController::OnImageReceived(const std::string& path) {
    // Pictures from outside are decoded within the image limits; anything else is refused.
    // It fills the screen at most, so it is kept at no more than the screen's pixels.
    platform::render::DecodeLimits limits;
    limits.shownWidth = engine().input().screenWidth;
    limits.shownHeight = engine().input().screenHeight;
    auto loaded = platform::textureFromFile(path, limits);
    if (!loaded.ok()) {
        log::error("received picture not shown: {}", loaded.error);
        return;
    }
    auto* renderer = Preview ? Preview->getComponent<platform::Renderer>() : nullptr;
    if (!renderer || !renderer->material()) {
        log::error("received picture: Preview has no material");
        return;
    }
    renderer->material()->mainTexture = std::move(loaded.texture);
}

bool ImagesController::receiveDeviceMessage(const std::string& method,
                                            const std::string& argument) {
    // Only the exact name is taken; false tells the caller that the message was not handled.
    if (method != "OnImageReceived")
        return false;
    OnImageReceived(argument);
    return true;
}

} // namespace talvero
