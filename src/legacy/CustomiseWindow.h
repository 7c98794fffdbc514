#pragma once

#include "legacy/HandleFinishChooser.h"

namespace platform {
class Dropdown;
}

namespace talvero {

// The customise panel of the older window view: handle and finish choosers, a handle dropdown
// of 31 pairs, a glass dropdown and a trims dropdown.
class CustomiseWindow : public HandleFinishChooser {
public:
    CustomiseWindow() : HandleFinishChooser("CustomiseWindow", {true, false, true, false}) {}

    platform::Button* handles = nullptr;
    platform::Button* textures = nullptr;
    platform::Dropdown* m_Dropdown = nullptr;
    platform::Dropdown* m_GlassDropDown = nullptr;
    std::vector<platform::SceneObject*> Glasses;
    std::vector<std::shared_ptr<platform::Material>> _materials; // five glass looks
    platform::Dropdown* m_TrimsDropdown = nullptr;
    std::vector<platform::SceneObject*> trims;

    void beforeFirstFrame() override;

    void onHandlesClicked();
    void onTexturesClicked();
    void DropDownChanged();
    void onGlassDropDownClicked();
    void onTrimsdropdownChanged();

    static constexpr int kGlassOptions = 5;
    static constexpr int kTrimOptions = 5;

private:
    void showTrim(size_t index);
};

} // namespace talvero
