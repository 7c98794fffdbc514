#pragma once

#include "customise/common/steps/StepController.h"

#include <span>
#include <vector>

namespace platform {
class Image;
class SceneObject;
class TextLabel;
} // namespace platform

namespace talvero::choices {

// A model family button chosen (white background, blue image and caption) or not (clear
// background, white image, grey caption). A missing part is skipped.
void styleFamilyButton(platform::Image* background, platform::Image* icon,
                       platform::TextLabel* caption, bool chosen);

// One family of a model step: the text its button writes, the row of model buttons it opens,
// the button's three parts, the controller's mark of the family and the handle types offered
// (none where the customiser offers its handles otherwise).
template <class C> struct FamilyRow {
    const char* text;
    platform::SceneObject* C::*row;
    platform::Image* C::*bg;
    platform::Image* C::*icon;
    platform::TextLabel* C::*label;
    bool C::*mark;
    std::vector<int> handleTypes; // elements of `_handlesType`
};

// A family button styled chosen or plain; an index out of the table does nothing.
template <class C>
void styleFamily(C& c, std::span<const FamilyRow<C>> rows, int index, bool chosen) {
    if (index < 0 || size_t(index) >= rows.size())
        return;
    const FamilyRow<C>& f = rows[size_t(index)];
    styleFamilyButton(c.*f.bg, c.*f.icon, c.*f.label, chosen);
}

// A family button pressed: its text, its button chosen and the others plain, its row alone.
// It chooses no model; an index out of the table does nothing.
template <class C> void openFamily(C& c, std::span<const FamilyRow<C>> rows, int index) {
    if (index < 0 || size_t(index) >= rows.size())
        return;
    using Ctl = steps::StepController;
    Ctl::setText(c.windowText, rows[size_t(index)].text);
    for (size_t i = 0; i < rows.size(); ++i)
        styleFamily(c, rows, int(i), int(i) == index);
    Ctl::setShown(c.windowTypeSelPanel, true);
    for (size_t i = 0; i < rows.size(); ++i)
        Ctl::setShown(c.*rows[i].row, int(i) == index);
}

// The family mark of `index` set and the others cleared (-1: all cleared).
template <class C> void setFamilyMark(C& c, std::span<const FamilyRow<C>> rows, int index) {
    for (size_t i = 0; i < rows.size(); ++i)
        c.*rows[i].mark = int(i) == index;
}

// The first family whose mark is set, or -1.
template <class C> int familyMarkIndex(const C& c, std::span<const FamilyRow<C>> rows) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (c.*rows[i].mark)
            return int(i);
    return -1;
}

// The handle types of the family set offered alone; with no family set nothing changes.
template <class C> void offerHandleTypes(C& c, std::span<const FamilyRow<C>> rows) {
    const int f = familyMarkIndex(c, rows);
    if (f < 0)
        return;
    steps::StepController::setAll(c._handlesType, false);
    for (int i : rows[size_t(f)].handleTypes)
        steps::StepController::setShown(c._handlesType, i, true);
}

} // namespace talvero::choices
