#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

// The contact form ("ContactUs"), the locator ("LocateUs"), and the older about menu's names
// for them ("ContactForm", "DealerNetwork").
void registerEnquiryScenes(platform::SceneRegistry& registry);

void buildContactUsScene(platform::Engine& engine);
void buildLocateUsScene(platform::Engine& engine);

} // namespace talvero
