#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <string>
#include <vector>

namespace talvero {

class SidePanelMenu;
class SidePanelScript;
class onBoarding;
class FadeOut;

// "Splash" and "Menu 1".
void registerShellScenes(platform::SceneRegistry& registry);
void buildSplashScene(platform::Engine& engine);
void buildMenuManagerScene(platform::Engine& engine);

// Statics and Statics_NonDestructables as root objects. The first scene's pair is kept; the
// copies of any later scene destroy themselves, so a scene started on its own still has them.
void addSurvivingObjects(platform::Engine& engine);

// Pieces other scenes carry. Each makes its objects under `parent` (a canvas or a panel).
struct SocialLink {
    std::string name; // the button is "OpenSocialLink <name>"
    std::string url;
};
// The maker's pages the side menu's social buttons open.
const std::vector<SocialLink>& socialLinks();
// The item buttons of the leave-at-once side menu, in a scroll view filling `parent`.
SidePanelMenu& addSidePanelMenu(platform::SceneObject& parent);
// The asking side menu: an "openSidePanel" button, the panel "SidePanel" and "_ExitPopup".
SidePanelScript& addSidePanelScript(platform::SceneObject& canvas);
// The first-run overlay "onBoardingPan" with its seven panels.
onBoarding& addOnBoarding(platform::SceneObject& canvas);
// A white cover that fades away after the scene loads.
FadeOut& addFadeOut(platform::Engine& engine, float fadeSpeed = 0.3f);

} // namespace talvero
