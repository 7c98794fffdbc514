/*
 * Runs as a coroutine that holds handles rather than pointers across the wait, so view and loader
 * are looked up again once the download ends.
 */
#include "content/common/PictureInto.h"

#include "pictures/PictureDownload.h"
#include "platform/core/Log.h"

namespace talvero::content {

platform::Routine pictureInto(platform::Engine& engine, std::string url,
                              platform::Handle<platform::PictureView> view,
                              platform::Handle<platform::SceneObject> loader,
                              std::function<bool()> stillWanted) {
    if (auto* l = loader.get())
        l->setActive(true);
    auto download =
        pictures::PictureDownload::start(engine, url, pictures::limitsToShowIn(view.get()));
    co_await download;
    // An empty `stillWanted` counts as yes. Leaving here also skips hiding the loader, which may
    // already serve another picture.
    if (stillWanted && !stillWanted())
        co_return;
    if (auto* l = loader.get())
        l->setActive(false);
    if (!download->succeeded())
        platform::log::warning("picture not shown: {}", download->error());
    if (auto* v = view.get())
        v->texture = download->texture();
}

} // namespace talvero::content
