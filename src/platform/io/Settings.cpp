/*
 * Works out where the settings file lies, reads it and turns its JSON into a checked Settings
 * value. resolveSettingsPath only computes a path and never looks at the disk; loadSettings reads
 * a file whole and hands the text to parseSettings, which applies all the rules on content.
 * Failure travels as text in SettingsLoad::error with settings left unset, so a caller tests the
 * optional before using it. Nothing is kept between calls.
 */
#include "platform/io/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace platform::io {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative arguments, so the lambda takes unsigned char: a byte
    // above 0x7F in a signed char would otherwise arrive negative.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isIpv4Loopback(std::string_view host) {
    int parts = 0;
    int first = -1;
    std::size_t i = 0;
    // The bound is <= so that a trailing dot gets one more round: "127.0.0.1." ends with i at 10,
    // the size, finds an empty part and is refused. An empty host fails the same way.
    while (i <= host.size()) {
        std::size_t end = host.find('.', i);
        if (end == std::string_view::npos)
            end = host.size();
        std::string_view part = host.substr(i, end - i);
        // At most three digits reach std::stoi, so it can neither throw nor overflow.
        if (part.empty() || part.size() > 3 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        int value = std::stoi(std::string(part));
        if (value > 255)
            return false;
        if (parts == 0)
            first = value;
        ++parts;
        i = end + 1;
        if (end == host.size())
            break;
    }
    return parts == 4 && first == 127;
}

} // namespace

std::filesystem::path resolveSettingsPath(std::optional<std::string_view> commandLineValue,
                                          const EnvironmentLookup& env) {
    // An empty value counts as not given and falls through to the environment.
    if (commandLineValue && !commandLineValue->empty())
        return std::filesystem::path(std::string(*commandLineValue));
    auto value = [&env](const char* name) -> std::string {
        const char* v = env ? env(name) : nullptr;
        return v ? std::string(v) : std::string();
    };
    if (auto fromEnv = value("TALVERO_SETTINGS"); !fromEnv.empty())
        return fromEnv;
    std::filesystem::path config;
    // A relative XDG_CONFIG_HOME is ignored in favour of HOME, so this variable cannot make the
    // path depend on the working directory.
    if (auto xdg = value("XDG_CONFIG_HOME"); !xdg.empty() && xdg.front() == '/')
        config = xdg;
    else
        config = std::filesystem::path(value("HOME")) / ".config";
    return config / "talvero" / "settings.json";
}

bool isLoopbackHost(std::string_view host) {
    std::string h = lower(host);
    return h == "localhost" || h == "::1" || isIpv4Loopback(h);
}

std::string hostOfUrl(std::string_view url) {
    auto scheme = url.find("://");
    if (scheme == std::string_view::npos)
        return {};
    std::string_view rest = url.substr(scheme + 3);
    // The authority is cut out before '@' and ':' are looked for, since both may also occur in a
    // path or query. From "user@host:8080/a@b" this leaves "user@host:8080", then "host:8080", and
    // at the end "host".
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string_view::npos)
        rest = rest.substr(at + 1);
    // An IPv6 literal holds colons itself, so it must be taken by its brackets before the port is
    // split off at the first ':'. In "[::1]:80" close is 4, and three characters from index 1 give
    // "::1". A missing ']' yields no host.
    if (!rest.empty() && rest.front() == '[') {
        auto close = rest.find(']');
        return close == std::string_view::npos ? std::string()
                                               : std::string(rest.substr(1, close - 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

SettingsLoad parseSettings(std::string_view text, std::string_view fileName) {
    SettingsLoad result;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches along with arrays and scalars.
    auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        result.error = "settings file " + std::string(fileName) + " is not a JSON object";
        return result;
    }
    Settings s;
    struct Key {
        const char* name;
        std::string Settings::*field;
        bool required;
    };
    static const Key keys[] = {
        {"base_url", &Settings::base_url, true},
        {"service_credentials", &Settings::service_credentials, true},
        {"content_api_key", &Settings::content_api_key, true},
        {"catalogue_api_key", &Settings::catalogue_api_key, true},
        {"google_web_client_id", &Settings::google_web_client_id, false},
        {"video_url", &Settings::video_url, false},
        {"sample_video_url", &Settings::sample_video_url, false},
        {"camera_source", &Settings::camera_source, false},
    };
    for (const auto& key : keys) {
        auto it = json.find(key.name);
        // A value of another type or an empty text counts as absent. For an optional key that is
        // no error: the field just stays empty.
        bool present = it != json.end() && it->is_string() && !it->get<std::string>().empty();
        if (present) {
            s.*key.field = it->get<std::string>();
        } else if (key.required) {
            result.error = "settings file " + std::string(fileName) + ": required key \"" +
                           key.name + "\" is missing or not a non-empty text";
            return result;
        }
    }
    // Trailing slashes go before the address is checked and stored, so the stored base_url never
    // ends in one. An address with nothing after the scheme loses its slashes here, has no "://"
    // left and is refused for want of a host.
    while (!s.base_url.empty() && s.base_url.back() == '/')
        s.base_url.pop_back();
    std::string scheme = lower(s.base_url.substr(0, s.base_url.find("://")));
    std::string host = hostOfUrl(s.base_url);
    bool ok = !host.empty() && (scheme == "https" || (scheme == "http" && isLoopbackHost(host)));
    if (!ok) {
        result.error = "settings file " + std::string(fileName) +
                       ": key \"base_url\" must be an https address (http only on a loopback host)";
        return result;
    }
    result.settings = std::move(s);
    return result;
}

SettingsLoad loadSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        SettingsLoad result;
        result.error = "settings file " + file.string() + " cannot be read";
        return result;
    }
    std::stringstream buffer;
    // An empty file inserts nothing and leaves an empty text, which parseSettings reports as not
    // being a JSON object.
    buffer << in.rdbuf();
    return parseSettings(buffer.str(), file.string());
}

} // namespace platform::io
