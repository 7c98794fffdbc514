#pragma once

namespace platform {
class Engine;
class SceneRegistry;
class SceneObject;
} // namespace platform

namespace talvero {

class CountryCodeHandler;

// "Login-SignUp4" and the social sign-in try-out screen "SocialLogin".
void registerAccountScenes(platform::SceneRegistry& registry);

void buildUserManagerScene(platform::Engine& engine);
void buildSocialLoginScene(platform::Engine& engine);

// A searchable dial-code picker in an area named `pickerName`: the dropdown "_countryDropdown",
// its caption label named `captionName` showing "Country Code*", and the search input
// "_searchInputField".
CountryCodeHandler& countryCodePicker(platform::SceneObject& parent, const char* pickerName,
                                      const char* captionName, float x, float y, float w);

} // namespace talvero
