#pragma once

#include "content/common/InformationScreen.h"
#include "platform/render/Texture.h"
#include "services/Records.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class PictureView;
class TextLabel;
} // namespace platform

namespace talvero {

// Awards and accreditations: two tabs of picture cards from one request.
class AwardsAccreditation : public InformationScreen {
public:
    platform::Button* AwardsBtn = nullptr;
    platform::Button* AccreditationBtn = nullptr;
    platform::SceneObject* listScrollView = nullptr;
    platform::SceneObject* gridLayout = nullptr;
    platform::SceneObject* awardsPanel = nullptr;
    // 0 the look of a tab not chosen, 1 of the chosen tab.
    std::array<platform::Sprite, 2> _buttonSprites;
    // 0 the awards tab, 1 the accreditations tab.
    std::array<platform::Button*, 2> _buttonImages{};
    std::optional<std::vector<AwardsAccreditationData::Awards>> awardsListing;
    std::optional<std::vector<AwardsAccreditationData::Accreditation>> accreditationListing;
    platform::SceneObject* _loaderView = nullptr;
    std::string methodName;
    // Says why a tab has no cards.
    platform::TextLabel* statusText = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onAwardsClicked();
    void onAccreditationClicked();

    platform::Routine GetAwardsAccreditation();
    platform::Routine UpdateImage(std::string url, platform::PictureView* windowRawImage,
                                  platform::SceneObject* _loader);
    void AddNewBottomView(int charCount, const std::string& url, const std::string& description);
    void resetLayout(const std::string& methodName);

    // Short texts get a card tall enough for the picture.
    static float cardHeight(int charCount) {
        return charCount > 250 ? float(charCount) + 150 : 350;
    }

private:
    void colourTabs(int chosen);
    void showEmptyState(bool any);

    int cards_ = 0;
    // The tab whose cards the grid holds; a late reply fills this one.
    std::string shownTab_ = "Awards";
    bool replied_ = false;
};

} // namespace talvero
