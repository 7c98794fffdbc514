/*
 * Opens and closes one list row. A press on the question flips open_, which switches the answer
 * and arrows at once, while everyFrame moves the row's height towards its target bit by bit. The
 * open height is estimated from the answer's text, not measured.
 */
#include "content/common/CollapsibleRow.h"

#include "content/common/CardList.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectArea.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>

namespace talvero::content {

namespace {
platform::SceneObject* part(platform::SceneObject& root, const char* name) {
    return root.findDescendant(name);
}
} // namespace

void CollapsibleRow::beforeFirstFrame() {
    // The transition starts from the height the row was laid out with.
    if (auto* rect = object().getComponent<platform::RectArea>())
        height_ = rect->size().y;
    if (auto* q = part(object(), "QuestionText"))
        if (auto* button = q->getComponent<platform::Button>()) {
            // A copied row would otherwise still toggle the row it was copied from.
            button->onClick.clear();
            button->onClick.add([this] { toggle(); });
        }
    showParts();
}

// Estimates 44 bytes to a line and 52 of height per line. A single line of 100 bytes gives 1 + 100
// / 44 = 3 lines, so 180 + 40 + 156 = 376. An empty answer counts as one line, and a row without
// an answer label stays at its collapsed height.
float CollapsibleRow::openHeight() const {
    auto* answer = object().findDescendant("AnswerText");
    auto* label = answer ? answer->findInChildren<platform::TextLabel>(true) : nullptr;
    if (!label)
        return collapsedHeight;
    int lines = 0;
    size_t start = 0;
    const std::string& text = label->text;
    while (true) {
        size_t end = text.find('\n', start);
        size_t len = (end == std::string::npos ? text.size() : end) - start;
        lines += 1 + int(len / 44);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return collapsedHeight + 40 + 52.f * float(lines);
}

void CollapsibleRow::toggle() {
    open_ = !open_;
    lastToggledOpen = open_;
    showParts();
}

void CollapsibleRow::showParts() {
    if (auto* answer = part(object(), "AnswerText"))
        answer->setActive(open_);
    if (auto* down = part(object(), "ArrowDown"))
        down->setActive(!open_);
    if (auto* up = part(object(), "ArrowUp"))
        up->setActive(open_);
}

void CollapsibleRow::everyFrame() {
    auto* rect = object().getComponent<platform::RectArea>();
    if (!rect)
        return;
    float target = open_ ? openHeight() : collapsedHeight;
    // The full distance is spread over transitionSeconds: from 180 to 376 in 0.2 s, a frame of
    // 0.02 s moves 19.6. The floor of 0.01 prevents a division by zero.
    float step = (openHeight() - collapsedHeight) *
                 float(engine().deltaTime() / std::max(transitionSeconds, 0.01f));
    // At least 1 is moved per frame, so the row always arrives, and the clamp to target stops it
    // from overshooting and swinging back.
    if (height_ < target)
        height_ = std::min(target, height_ + std::max(step, 1.f));
    else if (height_ > target)
        height_ = std::max(target, height_ - std::max(step, 1.f));
    rect->setSize({rect->size().x, height_});
}

} // namespace talvero::content
