/*
 * Hands the chosen address to the video player and keeps a note in step with the player's state.
 * The back key, the back button and the end of the video all lead to the list.
 */
#include "content/FullVideoView.h"

#include "platform/core/Engine.h"
#include "platform/device/VideoPlayer.h"
#include "platform/ui/TextLabel.h"
#include "services/Constants.h"

namespace talvero {

void FullVideoView::beforeFirstFrame() {
    // The address is read once, so it must be set before this scene is loaded.
    if (videoPlayer)
        videoPlayer->setUrl(Constant::Constants::video_url);
    showNote();
}

void FullVideoView::everyFrame() {
    showNote();
    if (engine().input().getKeyDown("back"))
        engine().loadScene("ProductVideos");
}

// Called every frame, so the note follows a state change without an event and is cleared in any
// other state.
void FullVideoView::showNote() {
    if (!_videoNote || !videoPlayer)
        return;
    using State = platform::VideoPlayer::State;
    switch (videoPlayer->state()) {
    case State::InBrowser:
        _videoNote->text = kInBrowser;
        break;
    case State::Failed:
        _videoNote->text = kNotPlayable;
        break;
    default:
        _videoNote->text.clear();
        break;
    }
}

void FullVideoView::onBackPressed() {
    engine().loadScene("ProductVideos");
}

void FullVideoView::onVideoCompleteListener() {
    engine().loadScene("ProductVideos");
}

} // namespace talvero
