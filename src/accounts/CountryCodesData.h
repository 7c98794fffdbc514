#pragma once

#include <string_view>

namespace talvero {

// The dial-code list shipped with the app, in the JSON form of `CountriesCode`; the account
// and contact scenes set it as the text of their `CountryCodes` component.
std::string_view shippedCountryCodesJson();

} // namespace talvero
