/*
 * Fills a dropdown with dial codes read from JSON text, narrows it by a typed search and answers
 * dial-code lookups. startUp parses the scene's list and starts LoadCountryCode, which merges it
 * into the dropdown; FilterDropdown rebuilds the texts from the parsed list and passes the kept
 * ones to UpdateDropDown. Both routines write through replaceOptionsKeepingCaption, and starting
 * either one first stops whatever is running, so they never compete for the options. The static
 * lookups use the picker held in instance.
 */
#include "accounts/CountryCodeHandler.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/text/Text.h"

namespace talvero {

namespace {
// Both sides of a comparison go through this, so " India +91" and "india +91" count as the same
// entry.
std::string folded(std::string_view s) {
    return platform::text::toLowerUtf8(platform::text::trim(s));
}
} // namespace

StoreCountryCode& StoreCountryCode::asset() {
    static StoreCountryCode store;
    return store;
}

std::string CountryCodeHandler::codeOfShownText(std::string_view shown) {
    auto* handler = instance.get();
    if (!handler)
        return {};
    const std::string key = folded(shown);
    // The shown text, which the picker writes into `countryCode` once its list has loaded; a
    // picker on a hidden panel may not have loaded it yet.
    for (const auto& entry : handler->countriesCode.Countries)
        if (folded(shownText(entry)) == key)
            return entry.code;
    return {};
}

std::string CountryCodeHandler::dialCodeAtStart(std::string_view phone) {
    // Before the picker has read its list, the scene's list is read here.
    CountriesCode parsed;
    // May point at the local parsed list, so it must not outlive this call; the code is returned
    // as a copy.
    const CountriesCode* list = nullptr;
    if (auto* handler = instance.get(); handler && !handler->countriesCode.Countries.empty())
        list = &handler->countriesCode;
    else if (auto* holder = CountryCodes::countryCodes.get();
             holder && parseCountriesCode(holder->CountryCodesValue(), parsed))
        list = &parsed;
    if (!list)
        return {};
    // The longest match wins whatever the list order: with "+1" and "+1242" listed, a phone
    // starting "+1242" gives "+1242". Of equally long codes the first is kept, and a phone shorter
    // than a code cannot match it.
    std::string best;
    for (const auto& entry : list->Countries)
        if (!entry.code.empty() && entry.code.size() > best.size() &&
            phone.substr(0, entry.code.size()) == entry.code)
            best = entry.code;
    return best;
}

void CountryCodeHandler::initialise() {
    instance = this;
}

void CountryCodeHandler::startUp() {
    auto* holder = CountryCodes::countryCodes.get();
    // Without a list text, the options and running routines stay as they are and loaded_ stays
    // false, so showing the panel tries again.
    if (!holder || holder->CountryCodesValue().empty())
        return;
    parseCountriesCode(holder->CountryCodesValue(), countriesCode);
    // The lookup reads a list that has loaded, not one on a panel still hidden.
    instance = this;
    // A search update still waiting could otherwise reopen the dropdown during this load.
    stopAllRoutines();
    startRoutine(LoadCountryCode());
    platform::log::debug("dropdownoptions {}", _dropdownOptions.size());
}

platform::Routine CountryCodeHandler::LoadCountryCode() {
    // Rows of an open list are chosen by index: rebuild only once it is closed.
    co_await platform::waitUntil(
        [this] { return !_countryDropdown || !_countryDropdown->isExpanded(); });
    co_await platform::endOfFrame();
    if (!_countryDropdown)
        co_return;
    auto options = _countryDropdown->options;
    for (auto& entry : countriesCode.Countries) {
        entry.countryCode = shownText(entry);
        platform::log::debug("{}", entry.countryCode);
        // An option already showing this entry is dropped before the entry is appended, so a
        // reload makes no duplicates. Options outside the list stay in front: "Choose", "India
        // +91" merged with India and France gives "Choose", "India +91", "France +33".
        const std::string key = folded(entry.countryCode);
        for (auto it = options.begin(); it != options.end(); ++it) {
            if (folded(it->text) == key) {
                platform::log::debug("data match {}", it->text);
                options.erase(it);
                // erase invalidates the iterator, so the loop must end here.
                break;
            }
        }
        options.push_back({entry.countryCode, std::nullopt});
    }
    replaceOptionsKeepingCaption(std::move(options));
    _dropdownOptions.clear();
    for (auto& o : _countryDropdown->options)
        _dropdownOptions.push_back(o.text);
    _storeCodes->_storeDropdownOptions = _dropdownOptions;
    // Set only at the very end, so a load stopped while waiting is started again by onEnabled.
    loaded_ = true;
}

void CountryCodeHandler::FilterDropdown(platform::InputField* input) {
    platform::log::debug("enter in filter drop down");
    // Built from the full list rather than the dropdown, so deleting a typed letter brings entries
    // back.
    _storeCodes->_storeDropdownOptions = buildCountryOptions(countriesCode);
    _dropdownOptions = _storeCodes->_storeDropdownOptions;
    auto kept = filterCountryOptions(_dropdownOptions, input ? input->text() : std::string());
    stopAllRoutines();
    startRoutine(UpdateDropDown(std::move(kept)));
}

platform::Routine CountryCodeHandler::UpdateDropDown(std::vector<std::string> kept) {
    if (!_countryDropdown)
        co_return;
    std::vector<platform::DropdownOption> options;
    for (auto& t : kept)
        options.push_back({t, std::nullopt});
    // The list stays open while the user types; closing it would take the search field's focus.
    replaceOptionsKeepingCaption(std::move(options));
    co_await platform::seconds(0.4);
    if (_countryDropdown && !_countryDropdown->isExpanded())
        _countryDropdown->show();
}

void CountryCodeHandler::replaceOptionsKeepingCaption(
    std::vector<platform::DropdownOption> options) {
    auto* dd = _countryDropdown;
    std::string shown = dd->captionText ? dd->captionText->text : std::string();
    dd->options = std::move(options);
    // The index is looked up by exact text, since the chosen entry may have moved; -1 means it is
    // not among the new options.
    int index = -1;
    for (size_t i = 0; i < dd->options.size(); ++i)
        if (dd->options[i].text == shown) {
            index = int(i);
            break;
        }
    if (index >= 0) {
        dd->setValueWithoutNotify(index);
    } else {
        // With "India +91" chosen and only "France +33" left, the value becomes 0 while the
        // caption is put back to "India +91". The caption is written last so that it has the final
        // word.
        dd->setValueWithoutNotify(0);
        if (dd->captionText)
            dd->captionText->text = shown;
    }
}

void CountryCodeHandler::CloseSearch(platform::InputField* input) {
    if (input)
        input->object().setActive(false);
    // Reloading undoes the search's narrowing; the routine itself waits until the list is closed.
    startUp();
}

void CountryCodeHandler::OnSelectInputField(bool selected) {
    platform::log::debug("search input selected {}", selected);
    _isSearchKeySelected = selected;
}

void CountryCodeHandler::OnPointerClick() {
    platform::log::debug("country picker clicked");
    if (_searchInputField && _countryDropdown && _countryDropdown->isExpanded())
        _searchInputField->object().setActive(true);
    _isSearchKeySelected = false;
}

void CountryCodeHandler::OnPointerDown() {
    platform::log::debug("country picker pressed");
}

void CountryCodeHandler::OnSelect() {
    platform::log::debug("country picker selected");
}

} // namespace talvero
