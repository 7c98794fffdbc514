#pragma once

namespace platform {
class Engine;
class SceneRegistry;
} // namespace platform

namespace talvero {

struct ContentPageKind;

// The information screens: content pages, card lists, trivia, the catalogue, the older about
// menu with its scenes, and the edge panel.
void registerContentScenes(platform::SceneRegistry& registry);

void buildContentPageScene(platform::Engine& engine, const ContentPageKind& kind);
void buildInnovationsScene(platform::Engine& engine);
void buildServiceInfrastructureScene(platform::Engine& engine);
void buildGreenWindowScene(platform::Engine& engine);
void buildAwardsAccreditationScene(platform::Engine& engine);
void buildTriviaScene(platform::Engine& engine);
void buildAboutMenuScene(platform::Engine& engine);
void buildTalveroEdgeScene(platform::Engine& engine);
// "WindowListing" and "DoorListing"; the product comes from Constant::Constants::product_type.
void buildWindowProductListingScene(platform::Engine& engine);

} // namespace talvero
