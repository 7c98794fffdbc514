#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

// The contact form ("ContactUs"), the locator ("LocateUs"), the product videos
// ("ProductVideos") with their full view ("Demo-FullVideoView"), and the older about menu's
// names for the first three ("ContactForm", "DealerNetwork", "Vids").
void registerEnquiryScenes(platform::SceneRegistry& registry);

void buildContactUsScene(platform::Engine& engine);
void buildLocateUsScene(platform::Engine& engine);
void buildProductVideosScene(platform::Engine& engine);
void buildFullVideoViewScene(platform::Engine& engine);

} // namespace talvero
