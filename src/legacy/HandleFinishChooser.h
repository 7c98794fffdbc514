#pragma once

#include "platform/core/SceneObject.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Button;
class Material;
} // namespace platform

namespace talvero {

// The handle and finish choosers that the older window panels share: handle objects in pairs
// (pair k is elements 2k and 2k + 1; pair 0 BiFold, pair 1 DSC), four finishes on the wooden
// parts, the two handle-type buttons and the two chooser panels. The scene fills the fields.
class HandleFinishChooser : public platform::Behaviour {
public:
    std::vector<platform::SceneObject*> _Handles;
    std::vector<std::shared_ptr<platform::Material>>
        Textures; // LightOak, Mahagony, WhitePristine, Walnut
    std::vector<platform::SceneObject*> WoodObjects;
    platform::Button* Dsc = nullptr;
    platform::Button* BiFold = nullptr;
    platform::SceneObject* handletyp = nullptr;
    platform::SceneObject* texturetyp = nullptr;

    void onBiFoldClicked();
    void onDSCClicked();
    void onLightOakClicked() { applyFinish(0); }
    void onMahagonyClicked() { applyFinish(1); }
    void onWhitePristineClicked() { applyFinish(2); }
    void onWalnutClicked() { applyFinish(3); }

    static constexpr int kHandlePairs = 31;

protected:
    // `tiled` names the finishes (in the order above) whose copy takes the fine (100, 100)
    // texture scale and offset; the others keep what their material brings.
    HandleFinishChooser(const char* who, std::array<bool, 4> tiled) : who_(who), tiled_(tiled) {}

    // The choosers closed, BiFold shown as the current type, every pair but the first hidden.
    void closeChoosers();
    // Pair v alone, for v in 0..30; any other index changes nothing.
    void showHandlePair(int v);
    void showElement(size_t index, bool shown);
    // Opens the handle chooser (or the finish chooser) and closes the other; tab buttons given
    // are set so the open one is not interactable.
    void openChooser(bool handleChooser, platform::Button* handlesTab = nullptr,
                     platform::Button* texturesTab = nullptr);
    const char* who() const { return who_; }

private:
    void applyFinish(int finish);

    const char* who_;
    std::array<bool, 4> tiled_;
};

} // namespace talvero
