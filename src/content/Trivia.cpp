/*
 * Loads the questions and answers once when the screen starts and adds a row for each, or shows a
 * status text when the call fails or the list is empty. Both the "back" key and the back button
 * lead to "Menu 1".
 */
#include "content/Trivia.h"

#include "content/common/CardList.h"
#include "content/common/InformationLayout.h"
#include "content/common/StatusReply.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectArea.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"

namespace talvero {

namespace log = platform::log;

void Trivia::beforeFirstFrame() {
    startRoutine(GetTrivia());
}

void Trivia::everyFrame() {
    startRoutine(HomeScreen());
}

// Tests the key once, at the end of the frame, and finishes; everyFrame therefore starts a new run
// each frame.
platform::Routine Trivia::HomeScreen() {
    co_await platform::endOfFrame();
    if (engine().input().getKeyDown("back"))
        engine().loadScene("Menu 1");
}

void Trivia::onBackPressed() {
    engine().loadScene("Menu 1");
}

platform::Routine Trivia::GetTrivia() {
    auto call = services::webServices().trivia();
    if (_loaderView)
        _loaderView->setActive(true);
    co_await call;
    // Done before the reply is checked, so a failed call also clears the loader.
    if (_loaderView)
        _loaderView->setActive(false);
    const auto* reply = content::statusReply(*call);
    if (!reply) {
        content::showStatus(statusText, content::kLoadFailedText);
        co_return;
    }
    triviaListing = reply->Data;
    for (const auto& entry : triviaListing)
        AddNewBottomView(entry.question, entry.answer);
    if (triviaListing.empty())
        content::showStatus(statusText, content::kNothingYetText);
}

void Trivia::AddNewBottomView(const std::string& question, const std::string& answer) {
    if (!triviaPanel || !gridLayout)
        return;
    // Rows get the template's own height whatever the length of the text, or 0 if the template has
    // no RectArea.
    float height = 0;
    if (auto* rect = triviaPanel->getComponent<platform::RectArea>())
        height = rect->size().y;
    content::addCard(*triviaPanel, *gridLayout, rows_++, height,
                     {{"QuestionText", question}, {"AnswerText", answer}});
}

} // namespace talvero
