#pragma once

#include "customise/common/choices/ObjectSet.h"
#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace platform {
class Image;
class TextLabel;
} // namespace platform

namespace talvero::choices {

using TextRef = platform::TextLabel* const*;
using ImageRef = platform::Image* const*;

// One option button: what it puts on the window, what else it hides, its image and texts.
struct Option {
    const char* selected; // shown in the journey panel
    const char* dynamic;  // saved and sent
    ImageRef image = nullptr;
    ObjectSet shows{};
    ObjectSet hides{};
    bool* pressed = nullptr; // the controller's own flag for this button, true while current
};

// Options of which one at most is on the window. Taking the current one off hides what every
// option of the kind shows and writes the kind's nothing-chosen texts.
struct Kind {
    std::vector<Option> options{};
    const char* noneSelected = "None";
    const char* noneDynamic = "None";
    platform::Color tint{};
};

// The option kinds of one step: they share the step's two texts and its nothing-chosen marker.
// Kinds are independent of each other; the texts follow the last option put on that is still
// on, and the kinds' nothing-chosen texts once none is.
struct Step {
    TextRef selectedText = nullptr;
    TextRef dynamicText = nullptr;
    bool* nothingChosen = nullptr;
    std::vector<Kind> kinds{};
};

class OptionGroup {
public:
    explicit OptionGroup(Step step);

    // The current option pressed again comes off; another one of its kind replaces it.
    void press(int kind, int option);
    void takeOff(int kind);
    // Every kind off, whatever is current.
    void clear();
    // Current option of a kind, or -1.
    int current(int kind) const;
    const Step& step() const { return step_; }

private:
    void putOn(int kind, int option);
    void hideAll(int kind);
    void paint(int kind) const;
    void writeTexts(int kindTakenOff);
    bool valid(int kind, int option) const;

    Step step_;
    std::vector<int> current_;
    std::vector<int> order_; // kinds with an option on, last put on at the back
};

} // namespace talvero::choices
