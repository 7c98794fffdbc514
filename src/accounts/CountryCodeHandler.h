#pragma once

#include "accounts/CountriesCode.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

#include <string>
#include <string_view>
#include <vector>

namespace talvero {

// Holds the dial-code list of a scene as JSON text.
class CountryCodes : public platform::Behaviour {
public:
    std::string _countryCodes;
    static inline platform::Handle<CountryCodes> countryCodes;

    const std::string& CountryCodesValue() const { return _countryCodes; }
    void initialise() override { countryCodes = this; }
};

// The picker's option texts, kept for the running process.
struct StoreCountryCode {
    std::vector<std::string> _storeDropdownOptions;
    static StoreCountryCode& asset();
};

// A searchable dial-code picker.
class CountryCodeHandler : public platform::Behaviour {
public:
    platform::Dropdown* _countryDropdown = nullptr;
    platform::InputField* _searchInputField = nullptr;
    StoreCountryCode* _storeCodes = &StoreCountryCode::asset();
    CountriesCode countriesCode;
    bool _isSearchKeySelected = false;

    static inline std::vector<std::string> _dropdownOptions;
    // The picker initialised or loaded last; the dial-code lookup reads its list.
    static inline platform::Handle<CountryCodeHandler> instance;

    // The dial code of the entry shown as `shown` (compared trimmed and without case) in the
    // current picker's list; empty when there is no picker or no such entry.
    static std::string codeOfShownText(std::string_view shown);
    // The longest dial code of the scene's list that `phone` begins with; empty when none
    // does.
    static std::string dialCodeAtStart(std::string_view phone);

    void initialise() override;
    void beforeFirstFrame() override { startUp(); }
    // A panel hidden before the list loaded stopped the loading routine: load on showing.
    void onEnabled() override {
        if (!loaded_ && started())
            startUp();
    }

    void FilterDropdown(platform::InputField* input);
    void CloseSearch(platform::InputField* input);
    void OnSelectInputField(bool selected);
    void OnPointerClick();
    void OnPointerDown();
    void OnSelect();

private:
    void startUp();
    platform::Routine LoadCountryCode();
    platform::Routine UpdateDropDown(std::vector<std::string> kept);
    // Replaces the options without changing what the caption shows: a search or a reload must
    // not pick a dial code the user did not choose.
    void replaceOptionsKeepingCaption(std::vector<platform::DropdownOption> options);
    bool loaded_ = false;
};

} // namespace talvero
