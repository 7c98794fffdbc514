#pragma once

#include "platform/core/SceneObject.h"

#include <memory>

namespace talvero::content {

// A list row that opens to show its answer and closes again when its question is pressed,
// growing and shrinking over a short transition. It finds its parts by name: the button
// "QuestionText" (holding the arrows "ArrowDown" and "ArrowUp") and "AnswerText".
class CollapsibleRow : public platform::Behaviour {
public:
    // True when the last row toggled anywhere went open, false when it went closed; false
    // until a row is first toggled. It outlives scenes.
    static inline bool lastToggledOpen = false;

    float collapsedHeight = 180;
    float transitionSeconds = 0.2f;

    bool isOpen() const { return open_; }
    void toggle();

    void beforeFirstFrame() override;
    void everyFrame() override;

    std::unique_ptr<platform::Component> cloneComponent() const override {
        return std::make_unique<CollapsibleRow>(*this);
    }

private:
    float openHeight() const;
    void showParts();

    bool open_ = false;
    float height_ = 0;
};

} // namespace talvero::content
