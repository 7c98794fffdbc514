/*
 * Turns a JSON dial-code list into entries, makes the option texts from them and narrows those
 * texts by typed input. The steps run in that order, each on the result of the one before.
 */
#include "accounts/CountriesCode.h"

#include "platform/core/Log.h"
#include "platform/text/Text.h"

#include <nlohmann/json.hpp>

namespace talvero {

namespace {

std::string stringMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    // A missing or non-string member becomes empty text, so the entry is kept.
    if (it == object.end() || !it->is_string())
        return {};
    return it->get<std::string>();
}

} // namespace

bool parseCountriesCode(std::string_view json, CountriesCode& out) {
    // Cleared first, so a failed parse leaves an empty list, not old entries.
    out = CountriesCode{};
    auto doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
    if (!doc.is_object()) {
        platform::log::warning("dial-code list is not a JSON object ({} bytes)", json.size());
        return false;
    }
    auto list = doc.find("Countries");
    // An object without a "Countries" array counts as a valid, empty list.
    if (list == doc.end() || !list->is_array())
        return true;
    for (const auto& item : *list) {
        if (!item.is_object()) {
            platform::log::warning("dial-code list: skipped an entry that is not an object");
            continue;
        }
        out.Countries.push_back(Countries{stringMember(item, "code"), stringMember(item, "name"),
                                          stringMember(item, "countryCode")});
    }
    return true;
}

std::string shownText(const Countries& entry) {
    return entry.name + " " + entry.code;
}

std::vector<std::string> buildCountryOptions(CountriesCode& list) {
    std::vector<std::string> options;
    options.reserve(list.Countries.size());
    for (auto& entry : list.Countries) {
        // Replaces the parsed countryCode with the shown text; name and code stay, so a repeated
        // call gives the same result.
        entry.countryCode = shownText(entry);
        options.push_back(entry.countryCode);
    }
    return options;
}

std::vector<std::string> filterCountryOptions(const std::vector<std::string>& options,
                                              std::string_view input) {
    // Both sides are lowercased, and empty input matches every option.
    const std::string needle = platform::text::toLowerUtf8(input);
    std::vector<std::string> kept;
    for (const auto& option : options)
        if (platform::text::toLowerUtf8(option).find(needle) != std::string::npos)
            kept.push_back(option);
    return kept;
}

} // namespace talvero
