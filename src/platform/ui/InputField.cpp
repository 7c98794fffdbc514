#include "platform/ui/InputField.h"

#include "platform/text/Text.h"
#include "platform/ui/UiSystem.h"

namespace platform {

namespace {

size_t codePoints(const std::string& s) {
    size_t n = 0, pos = 0;
    char32_t cp;
    while (pos < s.size()) {
        if (!text::nextCodePoint(s, pos, cp))
            ++pos; // a bad byte counts as one
        ++n;
    }
    return n;
}

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string InputField::filtered(const std::string& current, const std::string& add) const {
    std::string out = current;
    size_t count = codePoints(current);
    size_t pos = 0;
    char32_t cp;
    while (pos < add.size()) {
        if (characterLimit > 0 && count >= size_t(characterLimit))
            break;
        if (!text::nextCodePoint(add, pos, cp)) {
            ++pos; // invalid UTF-8 is dropped
            continue;
        }
        bool ok = cp >= 0x20 && cp != 0x7f; // one line: no control characters
        switch (contentType) {
        case ContentType::IntegerNumber:
            ok = isDigit(cp) || (cp == '-' && out.empty());
            break;
        case ContentType::DecimalNumber:
            ok = isDigit(cp) || (cp == '-' && out.empty()) ||
                 (cp == '.' && out.find('.') == std::string::npos);
            break;
        case ContentType::Pin:
            ok = isDigit(cp);
            break;
        case ContentType::Alphanumeric:
            ok = isDigit(cp) || isAsciiLetter(cp);
            break;
        default:
            break;
        }
        if (!ok)
            continue;
        text::appendUtf8(cp, out);
        ++count;
    }
    return out;
}

void InputField::setText(const std::string& t) {
    std::string next = filtered({}, t);
    if (next == text_) {
        showText();
        return;
    }
    text_ = std::move(next);
    showText();
    onValueChanged(text_);
}

void InputField::setTextWithoutNotify(const std::string& t) {
    text_ = filtered({}, t);
    showText();
}

void InputField::typeCharacters(const std::string& chars) {
    if (readOnly)
        return;
    std::string next = filtered(text_, chars);
    if (next == text_)
        return;
    text_ = std::move(next);
    showText();
    onValueChanged(text_);
}

void InputField::backspace() {
    if (readOnly || text_.empty())
        return;
    // Drop the last code point (continuation bytes first).
    size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
        --end;
    text_.erase(end);
    showText();
    onValueChanged(text_);
}

void InputField::setFocused(bool on) {
    if (on == focused_)
        return;
    if (on) {
        focused_ = true;
        if (ui::selected(engine()) != this)
            ui::setSelected(engine(), this);
    } else {
        focused_ = false;
        if (isAlive() && ui::selected(engine()) == this)
            ui::setSelected(engine(), nullptr);
        onEndEdit(text_);
    }
}

std::string InputField::displayText() const {
    if (!isPassword())
        return text_;
    return std::string(codePoints(text_), maskCharacter);
}

void InputField::pointerClick(const PointerInfo&) {
    if (isInteractable())
        setFocused(true);
}

void InputField::deselect() {
    if (focused_)
        setFocused(false);
}

void InputField::showText() {
    if (textLabel && textLabel->isAlive()) {
        textLabel->text = displayText();
        textLabel->richText = false;
    }
    if (placeholder && placeholder->isAlive())
        placeholder->setEnabled(text_.empty());
}

void InputField::refreshState() {
    Control::refreshState();
    showText();
    if (focused_ && !isRunning())
        setFocused(false);
}

void InputField::afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) {
    Control::afterClone(originalRoot, cloneRoot);
    textLabel = remapToClone(textLabel, originalRoot, cloneRoot);
    placeholder = remapToClone(placeholder, originalRoot, cloneRoot);
    focused_ = false;
}

} // namespace platform
