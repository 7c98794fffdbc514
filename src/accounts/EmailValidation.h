#pragma once

#include <string_view>

namespace talvero::Validations {

class EmailValidation {
public:
    // The pattern the check implements. It is matched by hand (see the .cpp): \w must be a
    // Unicode word character and `$` must also match before one final line break, which
    // std::regex cannot express.
    static constexpr std::string_view MatchEmailPattern =
        R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

    // Longest text looked at, in characters; anything longer is refused before matching.
    static constexpr std::size_t MaxLength = 320;

    // UTF-8 text in. Invalid UTF-8 and over-long text give false.
    static bool validateEmail(std::string_view email);
    // A missing text (null) gives false.
    static bool validateEmail(const char* email);
};

} // namespace talvero::Validations
