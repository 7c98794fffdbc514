#pragma once

#include "content/common/InformationScreen.h"
#include "services/Records.h"
#include "services/WebServiceClient.h"

#include <vector>

namespace platform {
class PictureView;
class TextLabel;
} // namespace platform

namespace talvero {

// The service infrastructure page: a header picture and short text above title and text
// cards. The green windows page runs the same screen on its own list.
class ServiceInfrastructure : public InformationScreen {
public:
    platform::PictureView* serviceInfraImage = nullptr;
    platform::TextLabel* serviceInfraText = nullptr;
    platform::SceneObject* scrollView = nullptr;
    platform::SceneObject* gridLayout = nullptr;
    platform::SceneObject* serviceInfraPanel = nullptr;
    platform::SceneObject* imageLoader = nullptr;
    std::vector<ServiceInfrastructureData::ServiceInfrastructuresArray> servicesListing;
    // Says why there are no cards.
    platform::TextLabel* statusText = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override;

    platform::Routine GetServiceInfrastructure();
    platform::Routine LoadImage(std::string url);
    void AddNewBottomView(int charCount, const std::string& title, const std::string& description);

    static float cardHeight(int charCount) { return float(charCount) + 150; }

protected:
    virtual services::Call<ResponseServer::ResponseServiceInfrastructure> request();

private:
    int cards_ = 0;
};

} // namespace talvero
