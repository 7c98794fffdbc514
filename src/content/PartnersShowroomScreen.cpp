/*
 * Lists showrooms, studios or offices as cards, narrowed by dropdowns. The location type, read
 * once at the start, selects one of two modes: offices with a single state dropdown, or outlets
 * with state, city and locality. In the second mode a choice looks up its ids in the fetched state
 * tree and then requests the outlets again. Both kinds of request take a number from the same
 * counter, and showOutlets drops replies that a newer request has overtaken.
 */
#include "content/PartnersShowroomScreen.h"

#include "content/common/ReturnToMenu.h"
#include "content/common/StatusReply.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/TextLabel.h"
#include "services/Constants.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"

namespace talvero {

namespace log = platform::log;

namespace {

void setActive(platform::SceneObject* o, bool on) {
    if (o)
        o->setActive(on);
}

// Gives an empty text for a null dropdown or an index outside the options, so callers need no
// check of their own.
std::string selectedText(const platform::Dropdown* dd) {
    if (!dd || dd->value() < 0 || dd->value() >= int(dd->options.size()))
        return {};
    return dd->options[size_t(dd->value())].text;
}

// New options with the first one chosen, without raising the change handlers.
void replaceOptions(platform::Dropdown* dd, const std::vector<std::string>& texts) {
    if (!dd)
        return;
    dd->clearOptions();
    dd->addOptions(texts);
    // A notification here would run the selection handlers, which reset dropdowns and start
    // requests themselves.
    dd->setValueWithoutNotify(0);
}

// The first text label at or below the descendant `name` of `root`.
platform::TextLabel* slotLabel(platform::SceneObject& root, const std::string& name) {
    auto* slot = root.name() == name ? &root : root.findDescendant(name);
    return slot ? slot->findInChildren<platform::TextLabel>(true) : nullptr;
}

} // namespace

// An unknown type gives an empty text, which everyFrame takes as a sign to leave the header alone.
std::string PartnersShowroomScreen::headerText(int type) {
    switch (type) {
    case 1:
        return "International Market";
    case 2:
        return "Partner's Showrooms";
    case 3:
        return "Orvalen Studios";
    case 4:
        return "Talvero Offices";
    default:
        return {};
    }
}

void PartnersShowroomScreen::beforeFirstFrame() {
    location_type = Constant::Constants::location_type;
    // The handlers capture a handle instead of this, and test it, because a dropdown may still
    // raise an event after the screen is gone.
    platform::Handle<PartnersShowroomScreen> self(this);
    // Office mode returns early: it loads no state tree and sends its first request when the
    // dropdown changes.
    if (location_type == kOfficeMode) {
        setActive(officesItemsPanel, true);
        setActive(itemPanel, false);
        if (stateDropDownOfficeSelection)
            stateDropDownOfficeSelection->onValueChanged.add([self](int) {
                if (self)
                    self->startRoutine(
                        self->GetOfficesLocation(self->stateDropDownOfficeSelection));
            });
        return;
    }
    setActive(officesItemsPanel, false);
    setActive(itemPanel, true);
    // The toolkit passes the new index; the handlers read the chosen texts instead.
    if (stateDropDown)
        stateDropDown->onValueChanged.add([self](int) {
            if (self)
                self->onStateSelected(self->stateDropDown);
        });
    if (cityDropDown)
        cityDropDown->onValueChanged.add([self](int) {
            if (self)
                self->onCitySelected(self->stateDropDown, self->cityDropDown);
        });
    if (localityDropdown)
        localityDropdown->onValueChanged.add([self](int) {
            if (self)
                self->onLocalitySelected(self->stateDropDown, self->cityDropDown,
                                         self->localityDropdown);
        });
    // The two requests run side by side. The outlets do not wait for the state tree, so cards can
    // appear before the dropdowns are filled.
    startRoutine(GetPartnersData());
    startRoutine(GetPartnersShowrooms());
}

void PartnersShowroomScreen::everyFrame() {
    if (auto text = headerText(location_type); !text.empty() && header)
        header->text = text;
    if (engine().input().getKeyDown("back"))
        engine().loadScene("Menu 1");
}

void PartnersShowroomScreen::onbackfromPartner() {
    engine().loadScene(menuCameFrom(engine().preferences()));
}

void PartnersShowroomScreen::resetCityDropDown() {
    citiesList = {kSelectCity};
    replaceOptions(cityDropDown, citiesList);
}

void PartnersShowroomScreen::resetLocalityDropDown() {
    localityList = {kSelectLocality};
    replaceOptions(localityDropdown, localityList);
}

// A new state makes the old city and locality meaningless, so their ids and options are cleared
// before the lookup. A text that matches no state leaves all three ids empty, and the request goes
// out with them empty.
void PartnersShowroomScreen::onStateSelected(platform::Dropdown* stateDropDwon) {
    state_id.clear();
    city_id.clear();
    locality_id.clear();
    resetCityDropDown();
    resetLocalityDropDown();
    const std::string state = selectedText(stateDropDwon);
    for (const auto& s : stateCityLocalityListing) {
        if (s.state_name != state)
            continue;
        state_id = s.state_id;
        // The search stops only at a state that has cities. If two entries share a name, the first
        // with id 4 and no cities, the second with id 9 and some, state_id ends as 9.
        if (!s.cities.empty()) {
            citiesList = {kSelectCity};
            for (const auto& c : s.cities)
                citiesList.push_back(c.city_name);
            replaceOptions(cityDropDown, citiesList);
            break;
        }
    }
    startRoutine(GetPartnersShowrooms());
}

// Turns the chosen texts into ids and calls found for each matching city. The ids are cleared
// first, so a city that is not found leaves city_id empty while state_id is still set. With
// several states of the same name the last one sets state_id, and city_id comes from the last one
// that has the city.
void PartnersShowroomScreen::forChosenCity(
    const std::string& state, const std::string& city,
    const std::function<void(const CityData::CityMappingData&)>& found) {
    state_id.clear();
    city_id.clear();
    locality_id.clear();
    // Every state of that name; in each, its first city of that name.
    for (const auto& s : stateCityLocalityListing) {
        if (s.state_name != state)
            continue;
        state_id = s.state_id;
        for (const auto& c : s.cities) {
            if (c.city_name != city)
                continue;
            city_id = c.city_id;
            found(c);
            break;
        }
    }
}

// Choosing a city also drops the locality, as forChosenCity clears locality_id and nothing here
// sets it again. The callback runs before forChosenCity returns, so capturing this is enough.
void PartnersShowroomScreen::onCitySelected(platform::Dropdown* stateDropDwon,
                                            platform::Dropdown* cityDropDown_) {
    forChosenCity(selectedText(stateDropDwon), selectedText(cityDropDown_), [this](const auto& c) {
        // A city without localities keeps the list the locality dropdown had.
        if (c.localities.empty())
            return;
        localityList = {kSelectLocality};
        for (const auto& l : c.localities)
            localityList.push_back(l.block_name);
        replaceOptions(localityDropdown, localityList);
    });
    startRoutine(GetPartnersShowrooms());
}

void PartnersShowroomScreen::onLocalitySelected(platform::Dropdown* stateDropDwon,
                                                platform::Dropdown* cityDropDown_,
                                                platform::Dropdown* localityDropDown) {
    // Block names are compared only within the chosen city, so equal names in other cities do not
    // interfere.
    const std::string locality = selectedText(localityDropDown);
    forChosenCity(selectedText(stateDropDwon), selectedText(cityDropDown_),
                  [this, &locality](const auto& c) {
                      // With equal names the last one wins.
                      for (const auto& l : c.localities)
                          if (l.block_name == locality)
                              locality_id = l.block_id;
                  });
    startRoutine(GetPartnersShowrooms());
}

platform::Routine PartnersShowroomScreen::GetPartnersData() {
    auto call = services::webServices().partnersData();
    co_await call;
    const auto* reply = content::statusReply(*call, "", "");
    if (!reply)
        co_return;
    // Copied into the screen because the selection handlers search it long after this routine has
    // ended.
    stateCityLocalityListing = reply->data;
    if (stateCityLocalityListing.empty())
        co_return;
    // The prompt takes index 0, so the state at position i in the data is option i + 1. The
    // handlers search by text and do not depend on this shift.
    statesList = {kSelectState};
    for (const auto& s : stateCityLocalityListing)
        statesList.push_back(s.state_name);
    // Needed here because replacing the state options raises no handler that would reset the other
    // two.
    resetCityDropDown();
    resetLocalityDropDown();
    replaceOptions(stateDropDown, statesList);
    replaceOptions(cityDropDown, citiesList);
}

// Shared by both outlet requests. If request 5 is answered after request 6 was sent, 5 differs
// from lastQuery_ and the reply is ignored; the loader stays up until 6 is answered.
template <class CallPtr>
void PartnersShowroomScreen::showOutlets(const CallPtr& call, std::uint64_t query) {
    // Only the reply to the latest choice may change the cards and the loader.
    if (query != lastQuery_) {
        log::debug("reply to an earlier choice dropped");
        return;
    }
    setActive(_loadingPanel, false);
    const auto* reply = content::statusReply(*call, "", "");
    // A failed request takes the loader down but leaves the earlier cards in place.
    if (!reply)
        return;
    // Must come before the new cards are added, since it removes what the grid holds and restarts
    // the card count.
    resetPanelLayout();
    dealorsList = reply->data;
    if (dealorsList.empty()) {
        setActive(_noDataFoundText, true);
        return;
    }
    setActive(_noDataFoundText, false);
    for (const auto& d : dealorsList)
        AddNewBottomView(d.title, d.cont_person, d.address);
}

platform::Routine PartnersShowroomScreen::GetPartnersShowrooms() {
    // Taken before the wait and kept in the routine, so it can be compared with the newest number
    // once the reply is in.
    const auto query = ++lastQuery_;
    setActive(_loadingPanel, true);
    setActive(_noDataFoundText, false);
    auto call =
        services::webServices().partnersShowroom(location_type, state_id, city_id, locality_id);
    co_await call;
    showOutlets(call, query);
}

platform::Routine PartnersShowroomScreen::GetOfficesLocation(platform::Dropdown* dropdown) {
    const auto query = ++lastQuery_;
    setActive(_loadingPanel, true);
    setActive(_noDataFoundText, false);
    // Sends the index of the chosen option, not its text; without a dropdown it sends 0.
    auto call = services::webServices().getOffice(dropdown ? dropdown->value() : 0, state_id,
                                                  city_id, locality_id);
    co_await call;
    showOutlets(call, query);
}

void PartnersShowroomScreen::AddNewBottomView(const std::string& companyName,
                                              const std::string& contactPerson,
                                              const std::string& address) {
    if (!dealorsPanel || !gridPanelLayout)
        return;
    // Clones the template with a running card number, starting at 0 after each reset.
    auto& card = platform::ui::cloneRow(*dealorsPanel, cards_++, gridPanelLayout);
    card.transform().setLocalScale({1, 1, 1});
    // A template without one of these slots still gives a card; that text is left out.
    if (auto* l = slotLabel(card, "DealorCompanyName"))
        l->text = companyName;
    if (auto* l = slotLabel(card, "DealorName"))
        l->text = contactPerson;
    if (auto* l = slotLabel(card, "DealorAddress"))
        l->text = address;
}

void PartnersShowroomScreen::resetPanelLayout() {
    if (!gridPanelLayout)
        return;
    for (auto* child : gridPanelLayout->children())
        engine().destroy(child);
    // Without this, the first card after a list of five would be numbered 5 instead of 0.
    cards_ = 0;
}

} // namespace talvero
