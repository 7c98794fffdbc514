/*
 * Carries out the handle and finish choices shared by the older window panels. Handles are changed
 * by showing and hiding elements of _Handles, two to a pair, and finishes by giving the wooden
 * parts new materials. Gaps in the scene's lists are logged and skipped.
 */
#include "legacy/HandleFinishChooser.h"

#include "legacy/SceneSwitches.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"

namespace talvero {

void HandleFinishChooser::closeChoosers() {
    legacy::setShown(handletyp, false);
    legacy::setShown(texturetyp, false);
    legacy::setInteractable(BiFold, false);
    legacy::setInteractable(Dsc, true);
    // Starts at 2 so that pair 0, elements 0 and 1, keeps its state.
    for (size_t i = 2; i < _Handles.size(); ++i)
        showElement(i, false);
}

void HandleFinishChooser::showElement(size_t index, bool shown) {
    if (index >= _Handles.size()) {
        platform::log::warning("{}: no handle object {}", who_, index);
        return;
    }
    legacy::setShown(_Handles[index], shown);
}

void HandleFinishChooser::openChooser(bool handleChooser, platform::Button* handlesTab,
                                      platform::Button* texturesTab) {
    // The open chooser's tab stops responding and the other tab becomes the way to switch.
    legacy::setInteractable(handlesTab, !handleChooser);
    legacy::setInteractable(texturesTab, handleChooser);
    legacy::setShown(handletyp, handleChooser);
    legacy::setShown(texturetyp, !handleChooser);
}

void HandleFinishChooser::onBiFoldClicked() {
    legacy::setInteractable(Dsc, true);
    legacy::setInteractable(BiFold, false);
    showElement(2, false);
    showElement(3, false);
    showElement(0, true);
    showElement(1, true);
}

void HandleFinishChooser::onDSCClicked() {
    legacy::setInteractable(BiFold, true);
    legacy::setInteractable(Dsc, false);
    showElement(2, true);
    showElement(3, true);
    showElement(0, false);
    showElement(1, false);
}

void HandleFinishChooser::showHandlePair(int v) {
    if (v < 0 || v >= kHandlePairs)
        return;
    // Everything is hidden first, so the earlier pair need not be remembered. For v = 30 elements
    // 60 and 61 are shown, so a full list holds 62; a missing element only logs a warning.
    for (size_t i = 0; i < _Handles.size(); ++i)
        legacy::setShown(_Handles[i], false);
    showElement(size_t(2 * v), true);
    showElement(size_t(2 * v + 1), true);
}

void HandleFinishChooser::applyFinish(int finish) {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends of
    // the range.
    if (size_t(finish) >= Textures.size() || !Textures[size_t(finish)]) {
        platform::log::error("{}: no finish material {}", who_, finish);
        return;
    }
    const auto& shared = Textures[size_t(finish)];
    for (platform::SceneObject* o : WoodObjects) {
        auto* r = o ? o->getComponent<platform::Renderer>() : nullptr;
        if (!r) {
            platform::log::warning("{}: a wooden part without a renderer is skipped", who_);
            continue;
        }
        // Each renderer gets its own copy, so tiling one never changes the shared finish.
        auto own = std::make_shared<platform::Material>(*shared);
        // With the flags {true, false, true, false} that the derived panels pass, finishes 0 and 2
        // are tiled and 1 and 3 keep their own scale.
        if (tiled_[size_t(finish)]) {
            own->textureScale = {100, 100};
            own->textureOffset = {100, 100};
        }
        r->setMaterial(std::move(own));
    }
}

} // namespace talvero
