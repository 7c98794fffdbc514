#pragma once

#include "content/common/InformationScreen.h"
#include "services/Records.h"

#include <vector>

namespace platform {
class TextLabel;
}

namespace talvero {

// The maker's innovations as title and text cards.
class Innovations : public InformationScreen {
public:
    platform::SceneObject* listScrollView = nullptr;
    platform::SceneObject* gridContentLayout = nullptr;
    platform::SceneObject* innovationViewPanel = nullptr;
    std::vector<InnovationData::Innovation> innovationsList;
    // Says why there are no cards; a loader while the list is on its way.
    platform::TextLabel* statusText = nullptr;
    platform::SceneObject* _loaderView = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override;

    platform::Routine GetInnovationsList();
    void AddNewBottomView(int charCount, const std::string& title, const std::string& description);

    // A card is as high as its text is long, plus room for the title.
    static float cardHeight(int charCount) { return float(charCount) + 150; }

private:
    int cards_ = 0;
};

} // namespace talvero
