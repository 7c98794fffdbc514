/*
 * Fetches the video list once when the screen starts and clones a card for each entry, while
 * thumbnails download in routines of their own. Control runs from GetVideos through
 * AddNewBottomView to LoadImage; a press on a play button goes through play, which opens the full
 * view scene. The "back" key and the back button both return to "Menu 1".
 */
#include "content/ProductVideos.h"
#include "content/common/StatusReply.h"

#include "pictures/PictureDownload.h"
#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/TextLabel.h"
#include "services/Constants.h"
#include "services/ServiceSetup.h"
#include "services/WebServiceClient.h"

namespace talvero {

namespace log = platform::log;

namespace {

// Accepts null, so a panel that was not bound, or a card without a spinner, is passed over.
void setActive(platform::SceneObject* o, bool on) {
    if (o)
        o->setActive(on);
}

// The picture a thumbnail shows until its download ends.
std::shared_ptr<platform::Texture> placeholder() {
    // 4 * 4 pixels of four bytes make 64 bytes, all 200, which gives an even light grey.
    return std::make_shared<platform::Texture>(4, 4, std::vector<uint8_t>(4 * 4 * 4, 200));
}

} // namespace

void ProductVideos::beforeFirstFrame() {
    startRoutine(GetVideos());
}

void ProductVideos::everyFrame() {
    if (engine().input().getKeyDown("back"))
        engine().loadScene("Menu 1");
}

void ProductVideos::onBackPressed() {
    engine().loadScene("Menu 1");
}

platform::Routine ProductVideos::GetVideos() {
    setActive(_loadingViewPanel, true);
    setActive(_noDataFoundText, false);
    auto call = services::webServices().videos();
    co_await call;
    // Comes before the reply is checked, so the loader also goes away when the call failed.
    setActive(_loadingViewPanel, false);
    const auto* reply = content::statusReply(*call);
    if (!reply)
        co_return;
    videoListing = reply->Data;
    if (videoListing.empty()) {
        setActive(_noDataFoundText, true);
        co_return;
    }
    setActive(_noDataFoundText, false);
    // The size of playerList numbers the cards, so emptying it first makes the numbering start at
    // 0.
    playerList.clear();
    for (const auto& v : videoListing)
        AddNewBottomView(v.image_path, v.video_url, v.video_text);
}

void ProductVideos::AddNewBottomView(const std::string& video_image, const std::string& video_url,
                                     const std::string& video_title) {
    if (!videosPanel || !gridLayout)
        return;
    DynamicPlayer::PlayerData player;
    player.video_url = video_url;
    // The index is the size before this card's own entry is added: the first card gets 0, the
    // third gets 2. The push_back at the end keeps the numbering in step, even for a card without
    // a play button.
    auto& card = platform::ui::cloneRow(*videosPanel, int(playerList.size()), gridLayout);

    if (auto* text = card.findDescendant("VideoText"))
        if (auto* label = text->findInChildren<platform::TextLabel>(true))
            label->text = video_title;
    if (auto* thumb = card.findDescendant("VideoThumbImage")) {
        auto* spinner = thumb->findDescendant(kSpinnerName);
        auto* picture = thumb->findInChildren<platform::PictureView>(true);
        // Without a picture address the card keeps the template's thumbnail and spinner.
        if (!video_image.empty())
            startRoutine(LoadImage(video_image, picture, spinner));
    }
    if (auto* play = card.findDescendant("PlayButton")) {
        if (auto* button = play->findInChildren<platform::Button>(true)) {
            player.playButton = button;
            // The click may come long after this method has returned, so the lambda copies the
            // address instead of keeping the reference, and the handle turns the click into
            // nothing once the screen is gone.
            platform::Handle<ProductVideos> self(this);
            button->onClick.add([self, video_url] {
                if (self)
                    self->play(video_url);
            });
        }
    }
    playerList.push_back(std::move(player));
}

void ProductVideos::play(const std::string& video_url) {
    // The address comes from the service: a local file is never played for it. The full view
    // then says the video cannot be played.
    if (platform::isWebUrl(video_url)) {
        // The full view is another scene, so the address travels in a static that outlives this
        // screen; it must be set before loadScene.
        Constant::Constants::video_url = video_url;
    } else {
        log::warning("video address from the service is not a web address; not played");
        // Without this the address of the video played before would still be set, and the full
        // view would get that one.
        Constant::Constants::video_url.clear();
    }
    engine().loadScene("Demo-FullVideoView");
}

// The address is taken by value because the routine goes on after the caller's string may be gone.
platform::Routine ProductVideos::LoadImage(std::string url, platform::PictureView* rawImage,
                                           platform::SceneObject* _loader) {
    setActive(_loader, true);
    auto texture = placeholder();
    auto download =
        pictures::PictureDownload::start(engine(), url, pictures::limitsToShowIn(rawImage));
    co_await download;
    // A failed download leaves the placeholder; the card stays usable.
    if (auto got = download->texture())
        texture->assign(got->width(), got->height(), got->pixels());
    else
        log::debug("thumbnail not loaded: {}", download->error());
    // The picture is given its texture only here, after the download has ended: the downloaded
    // pixels or, on failure, the grey placeholder.
    if (rawImage)
        rawImage->texture = texture;
    setActive(_loader, false);
}

} // namespace talvero
