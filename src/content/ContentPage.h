#pragma once

#include "content/common/InformationScreen.h"

#include <string>
#include <vector>

namespace platform {
class PictureView;
class TextLabel;
} // namespace platform

namespace talvero {

// How the back key is read on a page.
enum class PageBackKey { EveryFrame, EndOfFrame, NotRead };

// What tells one content page from another.
struct ContentPageKind {
    const char* className; // the page's own name; its controller object is named so
    const char* scene;     // "" for the page without a scene of its own
    const char* title;     // the top bar's text
    int pageId;            // sent as "id"
    bool sideMenu;
    bool loader;
    PageBackKey backKey;
};

// The seven pages, in the order AboutTalvero, AboutUpvc, UpvcBenifits, PrivacyPolicy, Terms,
// SiteReadiness, service.
const std::vector<ContentPageKind>& contentPageKinds();
const ContentPageKind& contentPageKind(const std::string& className);

// One page of the maker's web content: a heading, a picture and a body text fetched by page id.
class ContentPage : public InformationScreen {
public:
    explicit ContentPage(const ContentPageKind& kind) : kind_(kind) {}

    platform::PictureView* dynamicImage = nullptr;
    platform::TextLabel* headingText = nullptr;
    platform::TextLabel* dynamicText = nullptr;
    platform::SceneObject* imageLoader = nullptr;
    // Says why the page stays empty.
    platform::TextLabel* statusText = nullptr;

    const ContentPageKind& kind() const { return kind_; }

    void beforeFirstFrame() override;
    void everyFrame() override;

    platform::Routine GetAboutUsTalvero();
    platform::Routine LoadImage(std::string url);
    platform::Routine HomeScreen();

private:
    void setLoader(bool on);
    void failed();

    const ContentPageKind& kind_;
};

} // namespace talvero
