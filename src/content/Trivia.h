#pragma once

#include "platform/core/SceneObject.h"
#include "services/Records.h"

#include <vector>

namespace platform {
class TextLabel;
}

namespace talvero {

// Questions and answers from the web service, one opening row each.
class Trivia : public platform::Behaviour {
public:
    platform::SceneObject* scrollView = nullptr;
    platform::SceneObject* gridLayout = nullptr;
    platform::SceneObject* triviaPanel = nullptr;
    platform::SceneObject* arrowUp = nullptr;
    platform::SceneObject* arrowDown = nullptr;
    std::vector<TriviaData::TriviaFAQ> triviaListing;
    // Says why there are no rows; a loader while they are on their way.
    platform::TextLabel* statusText = nullptr;
    platform::SceneObject* _loaderView = nullptr;

    void beforeFirstFrame() override;
    void everyFrame() override;

    void onBackPressed();

    platform::Routine GetTrivia();
    platform::Routine HomeScreen();
    void AddNewBottomView(const std::string& question, const std::string& answer);

private:
    int rows_ = 0;
};

} // namespace talvero
