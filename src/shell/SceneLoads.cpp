#include "shell/SceneLoads.h"

#include "platform/core/Engine.h"

namespace talvero {

namespace {
void showLoader(platform::SceneObject* loader, bool on) {
    if (loader)
        loader->setActive(on);
}
} // namespace

platform::Routine loadBehindLoader(platform::Engine& engine, std::string scene,
                                   platform::SceneObject* loader, LoaderOnFailure onFailure) {
    auto loading = engine.loadSceneInBackground(scene);
    while (!loading->isDone()) {
        if (loading->failed()) {
            if (onFailure == LoaderOnFailure::Hide)
                showLoader(loader, false);
            co_return;
        }
        showLoader(loader, true);
        // The loading holds exactly this value while activation waits; the same constant is
        // compared, so a float/double mismatch cannot keep the loader up for ever.
        if (loading->progress() == platform::SceneLoading::kHeldProgress)
            loading->allowActivation = true;
        co_await platform::nextFrame();
    }
}

} // namespace talvero
