#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::io {

// Values the app needs from outside: never compiled in and never logged.
struct Settings {
    std::string base_url;
    std::string service_credentials;
    std::string content_api_key;
    std::string catalogue_api_key;
    std::string google_web_client_id;
    std::string video_url;
    // A clip the video test element plays; empty by default.
    std::string sample_video_url;
    // The desktop camera's input, "FORMAT:URL" or a video file; empty: /dev/video0.
    std::string camera_source;
};

struct SettingsLoad {
    std::optional<Settings> settings;
    // Names the file and the key at fault; holds no value.
    std::string error;
};

using EnvironmentLookup = std::function<const char*(const char*)>;

// --settings FILE, else $TALVERO_SETTINGS, else $XDG_CONFIG_HOME/talvero/settings.json, else
// ~/.config/talvero/settings.json.
std::filesystem::path resolveSettingsPath(std::optional<std::string_view> commandLineValue,
                                          const EnvironmentLookup& env = &std::getenv);

SettingsLoad loadSettings(const std::filesystem::path& file);
// The same checks on text already read; fileName only names the source in errors.
SettingsLoad parseSettings(std::string_view text, std::string_view fileName);

// 127.0.0.0/8, localhost and ::1.
bool isLoopbackHost(std::string_view host);
// The host part of an address (brackets of an IPv6 literal removed), empty when there is none.
std::string hostOfUrl(std::string_view url);

} // namespace platform::io
