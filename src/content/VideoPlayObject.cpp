#include "content/VideoPlayObject.h"

#include "platform/core/Log.h"
#include "platform/device/VideoPlayer.h"
#include "services/ServiceSettings.h"

namespace talvero {

void VideoPlayObject::beforeFirstFrame() {
    const auto& url = services::ServiceSettings::get().sample_video_url;
    if (url.empty()) {
        platform::log::debug("no sample clip set");
        return;
    }
    // The player brings its own sound output, fed from the clip's first audio track.
    player_ = &object().addComponent<platform::VideoPlayer>();
    player_->setUrl(url);
}

} // namespace talvero
