/*
 * Builds the video scene: a header with a back button, a picture with the player on the same
 * object, and a note near the bottom. FullVideoView gets the player and the note, and the player's
 * ended event calls back into it.
 */
#include "content/EnquiryScenes.h"
#include "content/FullVideoView.h"
#include "content/common/InformationLayout.h"
#include "platform/device/VideoPlayer.h"
#include "platform/ui/Bind.h"
#include "shell/ShellScenes.h"
#include "shell/Theme.h"

namespace talvero {

namespace {
namespace ui = platform::ui;
using platform::Align;
using ui::Place;
} // namespace

void buildFullVideoViewScene(platform::Engine& engine) {
    using F = FullVideoView;
    auto& view = engine.createObject("FullVideoView").addComponent<F>();
    addSurvivingObjects(engine);
    auto& canvas = ui::canvas(engine);
    ui::panel(canvas, "background", theme::blackout);
    auto header = content::informationHeader(canvas, "Video", content::kHeaderBarNames);
    content::backButton<&F::onBackPressed>(*header.bar, view, "Back");

    // 1080 by 608 is close to 16:9, the usual shape of a video.
    auto& picture = ui::picture(canvas, {}, Place::centre(1080, 608));
    auto& player =
        ui::field<&F::videoPlayer>(view, picture.object().addComponent<platform::VideoPlayer>());
    // The player is told which picture to use; sharing an object with it is not relied on.
    player.screen = &picture;
    ui::bind<&F::onVideoCompleteListener>(player.ended, view);
    ui::field<&F::_videoNote>(view,
                              ui::label(canvas, {}, "", Place::at(Align::Bottom, 0, 300, 940, 200),
                                        theme::size::body, Align::Centre))
        .color = theme::surface;
}

} // namespace talvero
