/*
 * Fetches one page by its id and fills the heading, body text and picture, while a table entry
 * decides how the page differs from its siblings. The first frame starts the text fetch, which
 * starts a second routine when the reply names a picture. The loader spans both steps: it goes on
 * with the fetch and is either handed to the picture load or switched off when there is nothing
 * more to wait for. Failed and empty replies end in the status label instead.
 */
#include "content/ContentPage.h"

#include "content/common/InformationLayout.h"
#include "content/common/PictureInto.h"
#include "content/common/StatusReply.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"

#include <stdexcept>

namespace talvero {

namespace log = platform::log;

const std::vector<ContentPageKind>& contentPageKinds() {
    using B = PageBackKey;
    // Static, so entries keep their address for the whole run. Each ContentPage keeps a reference
    // to its entry and the scene registry keeps pointers, so the table must not be changed after
    // it is built.
    static const std::vector<ContentPageKind> kinds = {
        {"AboutTalvero", "AboutTalvero", "About Talvero", 2, true, true, B::EveryFrame},
        {"AboutUpvc", "WhatisUPVC", "What is uPVC", 9, true, true, B::EveryFrame},
        {"UpvcBenifits", "UpvcBenifits", "Benefits of uPVC", 10, true, true, B::EveryFrame},
        {"PrivacyPolicy", "PrivacyPolicy", "Privacy Policy", 1, false, true, B::EndOfFrame},
        {"Terms", "Terms", "Terms", 3, false, true, B::EndOfFrame},
        {"SiteReadiness", "SiteReadiness", "Site Readiness", 11, false, true, B::EndOfFrame},
        {"service", "", "Service", 13, false, false, B::NotRead},
    };
    return kinds;
}

// Compares by content and throws for an unknown name, so callers get a valid entry or an
// exception.
const ContentPageKind& contentPageKind(const std::string& className) {
    for (const auto& k : contentPageKinds())
        if (className == k.className)
            return k;
    throw std::invalid_argument("no content page " + className);
}

void ContentPage::beforeFirstFrame() {
    startRoutine(GetAboutUsTalvero());
    if (kind_.sideMenu)
        hideSideMenu();
}

void ContentPage::everyFrame() {
    switch (kind_.backKey) {
    case PageBackKey::EveryFrame:
        if (backKeyDown())
            goHome();
        break;
    case PageBackKey::EndOfFrame:
        // Starts a new routine every frame; each one waits for the end of its frame, reads the key
        // once and finishes.
        startRoutine(HomeScreen());
        break;
    case PageBackKey::NotRead:
        break;
    }
}

platform::Routine ContentPage::HomeScreen() {
    co_await platform::endOfFrame();
    if (backKeyDown())
        goHome();
}

void ContentPage::setLoader(bool on) {
    // The pointer is also null for a kind without a loader, as the scene then builds none.
    if (kind_.loader && imageLoader)
        imageLoader->setActive(on);
}

void ContentPage::failed() {
    // The wait is over; a loader left up would promise a page that is not coming.
    setLoader(false);
    content::showStatus(statusText, content::kLoadFailedText);
}

platform::Routine ContentPage::GetAboutUsTalvero() {
    auto call = services::webServices().getPage(kind_.pageId);
    setLoader(true);
    co_await call;
    const auto* reply = content::statusReply(*call);
    if (!reply) {
        failed();
        co_return;
    }
    const auto& page = reply->Data;
    // All three must be empty: a page with just a picture or just a title is still shown.
    if (page.title.empty() && page.content.empty() && page.file_path.empty()) {
        // No page came with the reply.
        setLoader(false);
        content::showStatus(statusText, content::kNothingYetText);
        co_return;
    }
    // With a picture to come, the loader stays on and LoadImage passes it along; otherwise nothing
    // later would take it down.
    if (!page.file_path.empty())
        startRoutine(LoadImage(page.file_path));
    else
        setLoader(false);
    if (headingText)
        headingText->text = page.title;
    if (dynamicText) {
        dynamicText->text = page.content;
        // The body grows with its text so the column scrolls over all of it.
        if (auto* rect = dynamicText->object().getComponent<platform::RectArea>()) {
            // Estimates the height at 44 bytes to a line, with one extra line per paragraph. A
            // paragraph of 100 bytes and one of 10 give 3 + 1 = 4 lines, so the height is 60 + 4 *
            // 56 = 284.
            int lines = 0;
            size_t start = 0;
            // The <= lets an empty text count as one line, and a trailing newline add an empty
            // last line.
            while (start <= page.content.size()) {
                size_t end = page.content.find('\n', start);
                size_t len = (end == std::string::npos ? page.content.size() : end) - start;
                lines += 1 + int(len / 44);
                if (end == std::string::npos)
                    break;
                start = end + 1;
            }
            rect->setSize({rect->size().x, 60.f + 56.f * float(lines)});
        }
    }
}

// Not a coroutine itself: it runs at once and returns the routine of pictureInto. The handle stays
// empty for a kind without a loader.
platform::Routine ContentPage::LoadImage(std::string url) {
    platform::Handle<platform::SceneObject> loader;
    if (kind_.loader)
        loader = imageLoader;
    return content::pictureInto(engine(), std::move(url), dynamicImage, loader);
}

} // namespace talvero
