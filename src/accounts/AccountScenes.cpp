/*
 * Ties two scene names to the functions that build them, through the registry.
 */
#include "accounts/AccountScenes.h"

#include "platform/core/Scene.h"

namespace talvero {

void registerAccountScenes(platform::SceneRegistry& registry) {
    registry.add("Login-SignUp4", buildUserManagerScene);
    registry.add("SocialLogin", buildSocialLoginScene);
}

} // namespace talvero
