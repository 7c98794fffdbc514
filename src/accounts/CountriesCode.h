#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvero {

// One dial-code entry.
struct Countries {
    std::string code;        // the dial code put in front of a number, e.g. "+91"
    std::string name;        // e.g. "India"
    std::string countryCode; // becomes the shown text, name + " " + code
};

// The whole dial-code list; its JSON form is {"Countries": [{"code", "name", "countryCode"}]}.
struct CountriesCode {
    std::vector<::talvero::Countries> Countries;
};

// Reads the JSON form. Text that is not an object fails (with a log line) and leaves `out`
// empty; a missing or mistyped "Countries" gives an empty list; in an entry, missing or mistyped
// members stay empty and an element that is not an object is skipped.
bool parseCountriesCode(std::string_view json, CountriesCode& out);

// The text the picker shows for an entry: name, a blank, dial code.
std::string shownText(const Countries& entry);

// One option per entry in list order; also writes each entry's shown text into its
// `countryCode`, as the picker does whenever it rebuilds its options.
std::vector<std::string> buildCountryOptions(CountriesCode& list);

// The picker's search: keeps, in order, the options whose lower-cased text contains the
// lower-cased input anywhere (no trimming; an empty input keeps all).
std::vector<std::string> filterCountryOptions(const std::vector<std::string>& options,
                                              std::string_view input);

} // namespace talvero
