#pragma once

#include "platform/core/Event.h"
#include "platform/render/Texture.h"
#include "platform/ui/Control.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DropdownOption {
    std::string text;
    std::optional<Sprite> image;
};

// A choice of options. Pressing it opens a list (under the root canvas, on top of
// everything) with one row per option, named "Item <index>"; choosing a row sets the value
// and closes it; pressing outside the list closes it. With a search field the list shows only
// the options whose text holds the search text (case-insensitive), keeping their indices.
class Dropdown : public Control {
public:
    std::vector<DropdownOption> options;
    TextLabel* captionText = nullptr;
    InputField* searchField = nullptr;
    Event<int> onValueChanged;
    // Height of one row and the most rows shown before the list scrolls (canvas units).
    float rowHeight = 110;
    int maxVisibleRows = 6;

    int value() const { return value_; }
    // Clamped to the options; calls the handlers when it changed.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    void addOptions(const std::vector<std::string>& texts);
    void clearOptions();
    // Shows the current option in the caption (after options change).
    void refreshShownValue();

    bool isExpanded() const;
    void show();
    void hide();
    // Indices of the options the list shows (all, or those matching the search).
    std::vector<int> shownOptions() const;
    SceneObject* listObject() const;

    void pointerClick(const PointerInfo&) override;
    // Rebuilds the open list's rows when the search text changed (the UI system calls it).
    void refreshRows();

    void afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) override;
    std::unique_ptr<Component> cloneComponent() const override;

protected:
    void refreshState() override;

private:
    void buildRows();
    void choose(int index);
    int value_ = 0;
    Handle<SceneObject> list_;
    Handle<SceneObject> searchHome_; // where the search field lives while the list is closed
    std::string shownFilter_;
};

} // namespace platform
