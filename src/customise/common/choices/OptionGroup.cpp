/*
 * Keeps, for each kind of option, the index of the one now on, or -1, and brings objects, button
 * images, flags and texts into line with it. A press is checked and then goes to putOn or takeOff,
 * which both hide the kind's objects before they change the state and repaint. The kinds share two
 * texts, so order_ remembers which of them was put on last.
 */
#include "customise/common/choices/OptionGroup.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>

namespace talvero::choices {

namespace {

void write(TextRef ref, const char* text) {
    if (ref && *ref)
        (*ref)->text = text;
}

void colour(ImageRef ref, platform::Color c) {
    if (ref && *ref)
        (*ref)->color = c;
}

} // namespace

// step_ is declared before current_, so its kinds have already been moved in when their number is
// read here.
OptionGroup::OptionGroup(Step step) : step_(std::move(step)), current_(step_.kinds.size(), -1) {}

// An option of -1 passes, which lets callers check a kind alone; press therefore refuses negative
// options itself.
bool OptionGroup::valid(int kind, int option) const {
    if (kind < 0 || size_t(kind) >= step_.kinds.size() || option < -1 ||
        (option >= 0 && size_t(option) >= step_.kinds[size_t(kind)].options.size())) {
        platform::log::error("choices: no option {} of kind {}", option, kind);
        return false;
    }
    return true;
}

int OptionGroup::current(int kind) const {
    return valid(kind, -1) ? current_[size_t(kind)] : -1;
}

void OptionGroup::press(int kind, int option) {
    if (!valid(kind, option) || option < 0)
        return;
    if (current_[size_t(kind)] == option)
        takeOff(kind);
    else
        putOn(kind, option);
}

void OptionGroup::hideAll(int kind) {
    for (const Option& o : step_.kinds[size_t(kind)].options)
        o.shows.setShown(false);
}

void OptionGroup::paint(int kind) const {
    const Kind& k = step_.kinds[size_t(kind)];
    for (size_t i = 0; i < k.options.size(); ++i) {
        const Option& o = k.options[i];
        const bool on = int(i) == current_[size_t(kind)];
        colour(o.image, on ? k.tint : platform::Color::white());
        if (o.pressed)
            *o.pressed = on;
    }
}

void OptionGroup::putOn(int kind, int option) {
    // Hiding comes first because options of a kind may share objects: hiding afterwards would
    // switch off what the new option shows.
    hideAll(kind);
    const Option& o = step_.kinds[size_t(kind)].options[size_t(option)];
    o.shows.setShown(true);
    o.hides.setShown(false);
    current_[size_t(kind)] = option;
    // Erasing first keeps each kind in order_ once, with the newest at the back.
    std::erase(order_, kind);
    order_.push_back(kind);
    paint(kind);
    if (step_.nothingChosen)
        *step_.nothingChosen = false;
    write(step_.selectedText, o.selected);
    write(step_.dynamicText, o.dynamic);
}

void OptionGroup::takeOff(int kind) {
    if (!valid(kind, -1))
        return;
    hideAll(kind);
    const bool wasOn = current_[size_t(kind)] >= 0;
    current_[size_t(kind)] = -1;
    std::erase(order_, kind);
    paint(kind);
    // A kind that was already off leaves the texts alone while another kind is on, since they
    // describe that one.
    if (wasOn || order_.empty())
        writeTexts(kind);
}

void OptionGroup::writeTexts(int kindTakenOff) {
    if (!order_.empty()) {
        // Another kind is still on the window: its option is what the texts say.
        const int k = order_.back();
        // Kinds in order_ have a current option of 0 or more, so the cast to an index holds.
        const Option& o = step_.kinds[size_t(k)].options[size_t(current_[size_t(k)])];
        write(step_.selectedText, o.selected);
        write(step_.dynamicText, o.dynamic);
        return;
    }
    const Kind& k = step_.kinds[size_t(kindTakenOff)];
    write(step_.selectedText, k.noneSelected);
    write(step_.dynamicText, k.noneDynamic);
    if (step_.nothingChosen)
        *step_.nothingChosen = true;
}

void OptionGroup::clear() {
    for (size_t k = 0; k < step_.kinds.size(); ++k) {
        hideAll(int(k));
        current_[k] = -1;
        paint(int(k));
    }
    // Must be emptied before writeTexts, which would otherwise look up an option by the -1 just
    // stored. The first kind's nothing-chosen texts then stand for the whole step.
    order_.clear();
    if (!step_.kinds.empty())
        writeTexts(0);
}

} // namespace talvero::choices
