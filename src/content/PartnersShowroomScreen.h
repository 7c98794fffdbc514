#pragma once

#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "services/Records.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class Dropdown;
class ScrollView;
class TextLabel;
} // namespace platform

namespace talvero {

// The showroom, dealer and office locator: a state, city and locality cascade (or one office
// choice) over a list of outlet cards.
class PartnersShowroomScreen : public platform::Behaviour {
public:
    static constexpr const char* kSelectState = "-Select State-";
    static constexpr const char* kSelectCity = "-Select City-";
    static constexpr const char* kSelectLocality = "-Select Locality-";
    static constexpr int kOfficeMode = 4;

    platform::SceneObject* PartnersShowroom = nullptr;
    platform::Dropdown* stateDropDown = nullptr;
    platform::Dropdown* cityDropDown = nullptr;
    platform::Dropdown* localityDropdown = nullptr;
    platform::ScrollView* panelScrollView = nullptr;
    platform::SceneObject* gridPanelLayout = nullptr;
    platform::SceneObject* dealorsPanel = nullptr;
    platform::TextLabel* header = nullptr;
    platform::SceneObject* _loadingPanel = nullptr;
    platform::SceneObject* _noDataFoundText = nullptr;
    platform::Dropdown* stateDropDownOfficeSelection = nullptr;
    platform::SceneObject* itemPanel = nullptr;
    platform::SceneObject* officesItemsPanel = nullptr;

    int location_type = 0;
    std::string state_id;
    std::string city_id;
    std::string locality_id;
    std::vector<StatesData::StatesMappingData> stateCityLocalityListing;
    std::vector<DealorData::Dealor> dealorsList;
    std::vector<std::string> statesList;
    std::vector<std::string> citiesList;
    std::vector<std::string> localityList;

    // The header for a category; empty for one that has none.
    static std::string headerText(int location_type);

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onbackfromPartner();
    void onStateSelected(platform::Dropdown* stateDropDwon);
    void onCitySelected(platform::Dropdown* stateDropDwon, platform::Dropdown* cityDropDown);
    void onLocalitySelected(platform::Dropdown* stateDropDwon, platform::Dropdown* cityDropDown,
                            platform::Dropdown* localityDropDown);

    platform::Routine GetPartnersData();
    platform::Routine GetPartnersShowrooms();
    platform::Routine GetOfficesLocation(platform::Dropdown* dropdown);

    void resetCityDropDown();
    void resetLocalityDropDown();
    void AddNewBottomView(const std::string& companyName, const std::string& contactPerson,
                          const std::string& address);
    void resetPanelLayout();

private:
    // Clears the ids, then sets them from the chosen names, calling `found` on the chosen city.
    void forChosenCity(const std::string& state, const std::string& city,
                       const std::function<void(const CityData::CityMappingData&)>& found);
    // Shows the outlets of a dealer or office reply, unless a newer query went out since.
    template <class CallPtr> void showOutlets(const CallPtr& call, std::uint64_t query);
    std::uint64_t lastQuery_ = 0;
    int cards_ = 0;
};

} // namespace talvero
