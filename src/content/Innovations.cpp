/*
 * Fetches the innovations once at the start and adds one card per entry by cloning a template into
 * the scrolling column. The loader covers the wait, and the status label explains a failed or
 * empty list. The back key is read every frame.
 */
#include "content/Innovations.h"

#include "content/common/CardList.h"
#include "content/common/InformationLayout.h"
#include "content/common/StatusReply.h"
#include "platform/core/Log.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"

namespace talvero {

namespace log = platform::log;

void Innovations::beforeFirstFrame() {
    startRoutine(GetInnovationsList());
    hideSideMenu();
}

void Innovations::everyFrame() {
    if (backKeyDown())
        goHome();
}

platform::Routine Innovations::GetInnovationsList() {
    auto call = services::webServices().innovations();
    if (_loaderView)
        _loaderView->setActive(true);
    co_await call;
    // Switched off before the reply is checked, so a failed request does not leave it up.
    if (_loaderView)
        _loaderView->setActive(false);
    const auto* reply = content::statusReply(*call);
    if (!reply) {
        content::showStatus(statusText, content::kLoadFailedText);
        co_return;
    }
    innovationsList = reply->innovation;
    for (const auto& item : innovationsList)
        AddNewBottomView(content::textLength(item.description), item.title, item.description);
    if (innovationsList.empty())
        content::showStatus(statusText, content::kNothingYetText);
}

void Innovations::AddNewBottomView(int charCount, const std::string& title,
                                   const std::string& description) {
    if (!innovationViewPanel || !gridContentLayout)
        return;
    // The card number goes up with each card added. A text counted as 200 characters gives a card
    // 200 + 150 = 350 high.
    content::addCard(*innovationViewPanel, *gridContentLayout, cards_++, cardHeight(charCount),
                     {{"HeadingText", title}, {"DescriptionText", description}});
}

} // namespace talvero
