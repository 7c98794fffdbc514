/*
 * Maps the names of the information scenes to the functions that build them. Content pages share
 * one builder and differ by the table entry bound to the name, while the other screens have
 * builders of their own. Several screens are registered under two names, so a new builder has to
 * be entered under both.
 */
#include "content/ContentScenes.h"

#include "content/ContentPage.h"
#include "platform/core/Scene.h"

namespace talvero {

namespace {
void page(platform::SceneRegistry& registry, const char* scene, const char* className) {
    // Looked up at registration, so a misspelt class name throws here and not when the scene is
    // opened. The lambda may keep the pointer because the table is static.
    const ContentPageKind* kind = &contentPageKind(className);
    registry.add(scene, [kind](platform::Engine& e) { buildContentPageScene(e, *kind); });
}
} // namespace

// The loop skips the "service" kind, whose scene name is empty; it is registered below as "Infra".
void registerContentScenes(platform::SceneRegistry& registry) {
    // Content pages and card lists.
    for (const auto& kind : contentPageKinds())
        if (*kind.scene)
            page(registry, kind.scene, kind.className);
    registry.add("Innovation", buildInnovationsScene);
    registry.add("AwardsAccredation", buildAwardsAccreditationScene);
    registry.add("GreenWindow", buildGreenWindowScene);
    registry.add("serviceinfra", buildServiceInfrastructureScene);
    registry.add("Trivia", buildTriviaScene);
    registry.add("WindowListing", buildWindowProductListingScene);
    registry.add("DoorListing", buildWindowProductListingScene);

    // The older about menu, the scenes it opens and the edge panel.
    registry.add("AboutMenu", buildAboutMenuScene);
    registry.add("TalveroEdge", buildTalveroEdgeScene);
    page(registry, "AboutTal", "AboutTalvero");
    page(registry, "UpvcDet", "AboutUpvc");
    page(registry, "UpvcBen", "UpvcBenifits");
    page(registry, "Infra", "service");
    registry.add("Innovations", buildInnovationsScene);
    registry.add("Awards", buildAwardsAccreditationScene);
    registry.add("GreenWindows", buildGreenWindowScene);
}

} // namespace talvero
