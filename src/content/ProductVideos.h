#pragma once

#include "content/PlayerData.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "services/Records.h"

#include <string>
#include <vector>

namespace platform {
class PictureView;
class ScrollView;
} // namespace platform

namespace talvero {

// The product videos: one card per video of the service, each with its thumbnail, title and a
// play button that opens the full view.
class ProductVideos : public platform::Behaviour {
public:
    static constexpr const char* kSpinnerName = "Loading Round Wait (7)";

    platform::ScrollView* scrollView = nullptr;
    platform::SceneObject* gridLayout = nullptr;
    platform::SceneObject* videosPanel = nullptr;
    platform::SceneObject* _loadingViewPanel = nullptr;
    platform::SceneObject* _noDataFoundText = nullptr;

    std::vector<DynamicPlayer::PlayerData> playerList;
    std::vector<VideosData::Videos> videoListing;

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onBackPressed();

    platform::Routine GetVideos();
    platform::Routine LoadImage(std::string url, platform::PictureView* rawImage,
                                platform::SceneObject* _loader);
    void AddNewBottomView(const std::string& video_image, const std::string& video_url,
                          const std::string& video_title);

private:
    void play(const std::string& video_url);
};

} // namespace talvero
