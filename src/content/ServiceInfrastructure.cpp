/*
 * Sends one request when the screen starts and fills the page from the reply: the short text, the
 * header picture, then a card for each detail. The request comes from a virtual method, so a
 * derived screen can supply another list and keep the rest of the flow. A failed call, or a reply
 * with neither text nor cards, ends in a status text instead.
 */
#include "content/ServiceInfrastructure.h"

#include "content/common/CardList.h"
#include "content/common/InformationLayout.h"
#include "content/common/PictureInto.h"
#include "content/common/StatusReply.h"
#include "platform/core/Log.h"
#include "platform/ui/TextLabel.h"
#include "services/ServiceSetup.h"

namespace talvero {

namespace log = platform::log;

services::Call<ResponseServer::ResponseServiceInfrastructure> ServiceInfrastructure::request() {
    return services::webServices().serviceInfrastructure();
}

void ServiceInfrastructure::beforeFirstFrame() {
    startRoutine(GetServiceInfrastructure());
    hideSideMenu();
}

void ServiceInfrastructure::everyFrame() {
    if (backKeyDown())
        goHome();
}

platform::Routine ServiceInfrastructure::GetServiceInfrastructure() {
    // Covers both the request and the picture: on success it is left on and handed to LoadImage,
    // while a failure turns it off at once.
    if (imageLoader)
        imageLoader->setActive(true);
    auto call = request();
    co_await call;
    auto fail = [this](const char* text) {
        // Nothing more is coming, so the loader goes.
        if (imageLoader)
            imageLoader->setActive(false);
        content::showStatus(statusText, text);
    };
    const auto* reply = content::statusReply(*call);
    if (!reply) {
        fail(content::kLoadFailedText);
        co_return;
    }
    const auto& data = reply->Data;
    if (serviceInfraText)
        serviceInfraText->text = data.short_desc;
    // Runs as a routine of its own, so the cards below do not wait for the picture.
    startRoutine(LoadImage(data.file_name));
    servicesListing = data.details;
    // The card height follows the text: a description counted as 200 gives 200 + 150 = 350.
    for (const auto& card : servicesListing)
        AddNewBottomView(content::textLength(card.description), card.title, card.description);
    // A short text alone counts as content, so both must be empty for the message.
    if (servicesListing.empty() && data.short_desc.empty())
        content::showStatus(statusText, content::kNothingYetText);
}

platform::Routine ServiceInfrastructure::LoadImage(std::string url) {
    return content::pictureInto(engine(), std::move(url), serviceInfraImage, imageLoader);
}

void ServiceInfrastructure::AddNewBottomView(int charCount, const std::string& title,
                                             const std::string& description) {
    if (!serviceInfraPanel || !gridLayout)
        return;
    content::addCard(*serviceInfraPanel, *gridLayout, cards_++, cardHeight(charCount),
                     {{"HeadingText", title}, {"DescriptionText", description}});
}

} // namespace talvero
