/*
 * Fetches awards and accreditations with one request and shows either list as picture cards. The
 * reply is copied into two member lists, and resetLayout rebuilds the grid from the list of the
 * shown tab, both on a tab press and when the reply comes. A card gets its text at once, while its
 * picture is loaded by a routine of its own. shownTab_ and replied_ tie the two paths together, so
 * a press before the reply is kept and doesn't overwrite the loading or failure state.
 */
#include "content/AwardsAccreditation.h"

#include "content/common/CardList.h"
#include "content/common/InformationLayout.h"
#include "content/common/PictureInto.h"
#include "content/common/StatusReply.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/TextLabel.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"

namespace talvero {

namespace log = platform::log;

void AwardsAccreditation::beforeFirstFrame() {
    startRoutine(GetAwardsAccreditation());
    hideSideMenu();
}

void AwardsAccreditation::everyFrame() {
    if (backKeyDown())
        goHome();
}

platform::Routine AwardsAccreditation::GetAwardsAccreditation() {
    if (_loaderView)
        _loaderView->setActive(true);
    auto call = services::webServices().awardsAccreditation();
    co_await call;
    if (_loaderView)
        _loaderView->setActive(false);
    // On failure replied_ stays false, so later tab presses leave the failure text in place.
    const auto* reply = content::statusReply(*call);
    if (!reply) {
        content::showStatus(statusText, content::kLoadFailedText);
        co_return;
    }
    replied_ = true;
    // Kept in members, so changing tabs rebuilds the cards without a new request.
    awardsListing = reply->awards;
    accreditationListing = reply->accereditions;
    // The cards go under the tab the user has chosen by now, so awards never show under the
    // accreditations tab.
    resetLayout(shownTab_);
}

void AwardsAccreditation::AddNewBottomView(int charCount, const std::string& url,
                                           const std::string& description) {
    if (!awardsPanel || !gridLayout)
        return;
    // cards_++ passes the old value, so the first card after a reset has index 0. The height
    // follows the text: 250 characters give 350, 251 give 401.
    auto& card = content::addCard(*awardsPanel, *gridLayout, cards_++, cardHeight(charCount),
                                  {{"DescriptionText", description}});
    auto* picture = content::findSlot(card, "AwardImage");
    // Without a picture address the card still stands with its text; only the loading is skipped.
    if (!picture || url.empty())
        return;
    auto* spinner = content::findSlot(*picture, "Loading Round Wait (7)");
    if (auto* view = picture->findInChildren<platform::PictureView>())
        startRoutine(UpdateImage(url, view, spinner));
}

platform::Routine AwardsAccreditation::UpdateImage(std::string url,
                                                   platform::PictureView* windowRawImage,
                                                   platform::SceneObject* _loader) {
    // The card may be removed by a tab change before its picture arrives.
    return content::pictureInto(engine(), std::move(url), windowRawImage, _loader);
}

void AwardsAccreditation::colourTabs(int chosen) {
    for (int i = 0; i < 2; ++i) {
        auto* tab = _buttonImages[size_t(i)];
        if (!tab)
            continue;
        if (auto* label = tab->object().findInChildren<platform::TextLabel>())
            label->color = i == chosen ? platform::Color::white() : platform::Color::black();
        // Sprite 1 is the chosen look, so chosen = 0 gives the awards tab sprite 1 and the
        // accreditations tab sprite 0.
        if (auto* look = tab->object().getComponent<platform::Image>())
            look->sprite = _buttonSprites[i == chosen ? 1 : 0];
    }
}

void AwardsAccreditation::onAwardsClicked() {
    colourTabs(0);
    resetLayout("Awards");
}

void AwardsAccreditation::onAccreditationClicked() {
    colourTabs(1);
    resetLayout("Accreditation");
}

void AwardsAccreditation::showEmptyState(bool any) {
    // Before a reply the screen keeps what it says (loading, or why it failed).
    if (!statusText || !replied_)
        return;
    if (any)
        statusText->object().setActive(false);
    else
        content::showStatus(statusText, content::kNothingYetText);
}

void AwardsAccreditation::resetLayout(const std::string& method) {
    // After a reply, method refers to shownTab_ itself; assigning a string to itself leaves it
    // unchanged.
    shownTab_ = method;
    if (gridLayout)
        for (auto* card : gridLayout->children())
            engine().destroy(card);
    // Numbering starts again for the new set of cards.
    cards_ = 0;
    // Any name other than "Accreditation" falls through to the awards list.
    if (method == "Accreditation") {
        if (accreditationListing)
            for (const auto& a : *accreditationListing)
                AddNewBottomView(content::textLength(a.description), a.file_path, a.description);
        // A list that is unset and one that is empty both count as having no cards.
        showEmptyState(accreditationListing && !accreditationListing->empty());
        return;
    }
    if (awardsListing)
        for (const auto& a : *awardsListing)
            AddNewBottomView(content::textLength(a.description), a.file_path, a.description);
    showEmptyState(awardsListing && !awardsListing->empty());
}

} // namespace talvero
