/*
 * Edits one line of UTF-8 text and mirrors it into a label. The caret and the selection's anchor
 * are kept as byte offsets on character boundaries, while the public calls and the label count in
 * code points, so the helpers at the top convert between the two. Typing, erasing and caret moves
 * all end in edited(), which stores the text, redraws through showText() and then calls the
 * value-changed handlers. Incoming text passes through filtered() first. While focused, showText()
 * scrolls a long text so that the caret stays visible.
 */
#include "platform/ui/InputField.h"

#include "platform/render/CanvasPass.h"
#include "platform/text/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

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

// Byte offset of the character boundary `n` characters from the start (clamped to the end).
size_t byteOfCharacter(const std::string& s, size_t n) {
    size_t pos = 0;
    char32_t cp;
    for (size_t i = 0; i < n && pos < s.size(); ++i)
        if (!text::nextCodePoint(s, pos, cp))
            ++pos;
    return pos;
}

// Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so erasing never leaves
// half a character behind.
size_t previousBoundary(const std::string& s, size_t pos) {
    if (pos == 0)
        return 0;
    --pos;
    while (pos > 0 && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80)
        --pos;
    return pos;
}

size_t nextBoundary(const std::string& s, size_t pos) {
    if (pos >= s.size())
        return s.size();
    char32_t cp;
    if (!text::nextCodePoint(s, pos, cp))
        ++pos;
    return pos;
}

} // namespace

// Appends to `current` the characters of `add` that are allowed, and leaves `after` out of the
// result: it only counts towards the limit. With a limit of 5 and "ell" selected in "hello",
// typing "abcd" starts from a count of 2 and takes "abc".
std::string InputField::filtered(const std::string& current, const std::string& add,
                                 const std::string& after) const {
    std::string out = current;
    size_t count = codePoints(current) + codePoints(after);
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
            // `out` already holds the text before the caret, so a minus is accepted only at the
            // very start.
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
    // Set before the comparison, so setting an equal text still moves the caret to the end and
    // drops the selection, though no handler runs.
    caretByte_ = anchorByte_ = next.size();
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
    caretByte_ = anchorByte_ = text_.size();
    showText();
}

// Common end of each edit and caret move. Without `extend` the anchor joins the caret, which
// clears the selection; with it the anchor stays, clamped to the new text. Handlers run last, when
// text, caret and label already agree, and not at all when only the caret moved.
void InputField::edited(std::string next, size_t caretByte, bool extend) {
    caretByte_ = std::min(caretByte, next.size());
    anchorByte_ = extend ? std::min(anchorByte_, next.size()) : caretByte_;
    blinkFrom_ = -1; // solid while typing
    if (next == text_) {
        showText();
        return;
    }
    text_ = std::move(next);
    showText();
    onValueChanged(text_);
}

void InputField::typeCharacters(const std::string& chars) {
    if (readOnly)
        return;
    const size_t from = std::min(selectedFrom(), text_.size());
    const std::string after = text_.substr(std::min(selectedTo(), text_.size()));
    std::string head = filtered(text_.substr(0, from), chars, after);
    // filtered() only appends, so an unchanged length means that no character was accepted.
    if (head.size() == from)
        return; // nothing allowed was typed: the selection stays
    const size_t caret = head.size();
    edited(head + after, caret);
}

bool InputField::eraseSelection() {
    if (!hasSelection())
        return false;
    const size_t from = std::min(selectedFrom(), text_.size());
    edited(text_.substr(0, from) + text_.substr(std::min(selectedTo(), text_.size())), from);
    return true;
}

void InputField::backspace() {
    // The order matters: eraseSelection() does the erasing itself and returns true, so a selection
    // is removed without also taking the character before it.
    if (readOnly || eraseSelection() || caretByte_ == 0)
        return;
    const size_t from = previousBoundary(text_, std::min(caretByte_, text_.size()));
    edited(text_.substr(0, from) + text_.substr(std::min(caretByte_, text_.size())), from);
}

void InputField::deleteForward() {
    if (readOnly || eraseSelection() || caretByte_ >= text_.size())
        return;
    const size_t to = nextBoundary(text_, caretByte_);
    edited(text_.substr(0, caretByte_) + text_.substr(to), caretByte_);
}

size_t InputField::caret() const {
    return codePoints(text_.substr(0, std::min(caretByte_, text_.size())));
}

void InputField::moveCaret(int characters, bool extend) {
    // Any arrow step over a selection just collapses it to the edge on that side; the number of
    // characters is not applied.
    if (!extend && hasSelection() && characters != 0) {
        edited(text_, characters < 0 ? selectedFrom() : selectedTo());
        return;
    }
    size_t pos = std::min(caretByte_, text_.size());
    for (; characters < 0 && pos > 0; ++characters)
        pos = previousBoundary(text_, pos);
    for (; characters > 0 && pos < text_.size(); --characters)
        pos = nextBoundary(text_, pos);
    edited(text_, pos, extend);
}

void InputField::setCaret(size_t characters, bool extend) {
    edited(text_, byteOfCharacter(text_, characters), extend);
}

size_t InputField::selectionStart() const {
    return codePoints(text_.substr(0, std::min(selectedFrom(), text_.size())));
}

size_t InputField::selectionEnd() const {
    return codePoints(text_.substr(0, std::min(selectedTo(), text_.size())));
}

void InputField::selectAll() {
    anchorByte_ = 0;
    caretByte_ = text_.size();
    blinkFrom_ = -1;
    showText();
}

std::string InputField::copyableText() const {
    if (isPassword() || !hasSelection())
        return {};
    const size_t from = std::min(selectedFrom(), text_.size());
    return text_.substr(from, std::min(selectedTo(), text_.size()) - from);
}

std::string InputField::cutSelection() {
    if (readOnly)
        return {};
    // Empty for a masked field as well as for no selection, and in both cases the text is left as
    // it is.
    std::string taken = copyableText();
    if (!taken.empty())
        eraseSelection();
    return taken;
}

void InputField::blink(double now) {
    // A negative start, set by edits and focus changes, makes this call the new time zero, so the
    // caret begins lit. Started at 10.0, it is off at 10.6 and on again at 11.1.
    if (blinkFrom_ < 0 || now < blinkFrom_)
        blinkFrom_ = now;
    // On for a little over half a second, then off as long.
    const bool on = focused_ && std::fmod(now - blinkFrom_, 1.06) < 0.53;
    if (on != caretOn_) {
        caretOn_ = on;
        showText();
    }
}

void InputField::setFocused(bool on) {
    if (on == focused_)
        return;
    if (on) {
        focused_ = true;
        caretOn_ = true;
        blinkFrom_ = -1;
        if (ui::selected(engine()) != this)
            ui::setSelected(engine(), this);
        showText();
        refreshTint();
    } else {
        // Cleared before the UI selection is, so a deselect() arriving from there finds the field
        // idle and onEndEdit is not called twice.
        focused_ = false;
        caretOn_ = false;
        anchorByte_ = caretByte_;
        if (isAlive() && ui::selected(engine()) == this)
            ui::setSelected(engine(), nullptr);
        showText();
        refreshTint();
        onEndEdit(text_);
    }
}

std::string InputField::displayText() const {
    if (!isPassword())
        return text_;
    // One mask byte per code point, so caret and selection positions counted in text_ also hold
    // for the masked string.
    return std::string(codePoints(text_), maskCharacter);
}

void InputField::pointerDown(const PointerInfo& info) {
    // Pressing a field being edited puts the caret there, the start of a drag's selection.
    if (focused_ && isInteractable() && textLabel && textLabel->isAlive())
        setCaret(viewStart_ + labelCharacterAt(*textLabel, info.position));
}

void InputField::pointerDrag(const PointerInfo& info) {
    if (focused_ && textLabel && textLabel->isAlive())
        setCaret(viewStart_ + labelCharacterAt(*textLabel, info.position), true);
}

void InputField::pointerClick(const PointerInfo& info) {
    if (!isInteractable())
        return;
    // The caret goes where the text was pressed, in the part shown before the press.
    const bool onText = textLabel && textLabel->isAlive() && !text_.empty();
    // Worked out before setFocused(), which may scroll the text and change viewStart_. An idle
    // field shows its text from the start, so its offset is 0.
    const size_t at =
        onText ? (focused_ ? viewStart_ : 0) + labelCharacterAt(*textLabel, info.position) : 0;
    setFocused(true);
    if (onText)
        setCaret(at);
}

void InputField::deselect() {
    if (focused_)
        setFocused(false);
}

// Uses the label itself to measure: each fits() call overwrites its text, so the caller must set
// the final text afterwards.
std::string InputField::visiblePart(const std::string& shown, size_t& from, size_t caretAt) {
    textLabel->richText = false;
    auto fits = [this](const std::string& s) {
        textLabel->text = s;
        const render::TextLayout layout = layoutLabel(*textLabel);
        return !layout.shortened && layout.lines.size() <= 1;
    };
    if (fits(shown)) {
        from = 0;
        return shown;
    }
    const size_t n = codePoints(shown);
    auto part = [&shown](size_t a, size_t b) {
        const size_t at = byteOfCharacter(shown, a);
        return shown.substr(at, byteOfCharacter(shown, b) - at);
    };
    // The caret stays in view at the right edge, then as much follows it as fits; at the end
    // of the text the window fills back to the left.
    from = std::min(from, caretAt);
    // With room for 4 characters, "abcdefgh" and the caret at 6, `from` moves from 0 to 2 and
    // "cdef" is shown. With the caret at 8 it moves to 4 and shows "efgh"; after erasing the "h",
    // the last loop steps back to 3 and shows "defg".
    while (from < caretAt && !fits(part(from, caretAt)))
        ++from;
    size_t end = caretAt;
    while (end < n && fits(part(from, end + 1)))
        ++end;
    while (end == n && from > 0 && fits(part(from - 1, n)))
        --from;
    return part(from, end);
}

void InputField::showText() {
    if (textLabel && textLabel->isAlive()) {
        const std::string shown = displayText();
        const size_t caretAt = caret();
        size_t from = focused_ ? viewStart_ : 0;
        const std::string visible = focused_ ? visiblePart(shown, from, caretAt) : shown;
        viewStart_ = from;
        textLabel->text = visible;
        textLabel->richText = false;
        const size_t count = codePoints(visible);
        // Turns a position in the whole text into one in the visible part, clamped at both ends.
        // With `from` 3 and 5 characters shown, 1 gives 0, 6 gives 3 and 12 gives 5, so a
        // selection running out of view is cut at the edge.
        auto inView = [&](size_t i) { return int(std::min(i - std::min(i, from), count)); };
        textLabel->caret = focused_ && caretOn_ ? inView(caretAt) : -1;
        const bool selecting = focused_ && hasSelection();
        textLabel->selectionFrom = selecting ? inView(selectionStart()) : -1;
        textLabel->selectionTo = selecting ? inView(selectionEnd()) : -1;
    }
    if (placeholder && placeholder->isAlive())
        placeholder->setEnabled(text_.empty());
}

void InputField::refreshState() {
    Control::refreshState();
    showText();
    // A field that stops running while being edited ends the edit, onEndEdit included.
    if (focused_ && !isRunning())
        setFocused(false);
}

void InputField::afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) {
    Control::afterClone(originalRoot, cloneRoot);
    textLabel = remapToClone(textLabel, originalRoot, cloneRoot);
    placeholder = remapToClone(placeholder, originalRoot, cloneRoot);
    // The copy takes over the original's focus flag. It is cleared directly because
    // setFocused(false) would call the end-edit handlers for an edit the clone never had.
    focused_ = false;
}

} // namespace platform
