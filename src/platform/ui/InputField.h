#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextLabel.h"

#include <algorithm>
#include <string>

namespace platform {

// An editable line of text. Its textLabel shows displayText() (masked for passwords) and its
// placeholder shows while the text is empty. Pressing it focuses it; pressing elsewhere, the
// return key or setFocused(false) ends the edit.
class InputField : public Control {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    TextLabel* textLabel = nullptr;
    TextLabel* placeholder = nullptr;
    ContentType contentType = ContentType::Standard;
    // Characters (code points); 0 means no limit.
    int characterLimit = 0;
    bool readOnly = false;
    char maskCharacter = '*';
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Replaces the text (limit applied, characters the content type refuses dropped) and calls
    // the value-changed handlers when it changed.
    void setText(const std::string& t);
    // Silent form, for builders and restoring stored values.
    void setTextWithoutNotify(const std::string& t);
    // Typing: inserts what the content type allows at the caret, in place of the selection,
    // within the limit.
    void typeCharacters(const std::string& chars);
    void backspace();     // the selection, else the character before the caret
    void deleteForward(); // the selection, else the character after it

    // The caret, in characters from the start; setting the text puts it at the end.
    size_t caret() const;
    // With `extend` the selection grows or shrinks from its fixed end (Shift held); without,
    // an arrow over a selection lands on its edge.
    void moveCaret(int characters, bool extend = false);
    void setCaret(size_t characters, bool extend = false);

    // The selection runs from the anchor to the caret; empty when they meet.
    size_t selectionStart() const;
    size_t selectionEnd() const;
    bool hasSelection() const { return anchorByte_ != caretByte_; }
    void selectAll();
    // What copying takes: the selected characters, nothing from a masked field.
    std::string copyableText() const;
    // Removes the selection and gives it, as a cut does; nothing leaves a masked or read-only
    // field.
    std::string cutSelection();
    // Shows the caret (blinking) while focused; the UI calls it each frame with the time.
    void blink(double now);

    bool focused() const { return focused_; }
    void setFocused(bool on);

    std::string displayText() const;
    bool isPassword() const {
        return contentType == ContentType::Password || contentType == ContentType::Pin;
    }

    void pointerDown(const PointerInfo&) override;
    void pointerClick(const PointerInfo&) override;
    // A focused field takes drags to select; an idle one leaves them to a scroll view.
    bool wantsDrag() const override { return focused_; }
    void pointerDrag(const PointerInfo&) override;
    void deselect() override;
    bool showsFocus() const override { return focused_; }

    void afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<InputField>(*this);
    }

protected:
    void refreshState() override;

private:
    std::string filtered(const std::string& current, const std::string& add,
                         const std::string& after = {}) const;
    void showText();
    // While editing, the part of `shown` (from character `from` on, which it may move) that
    // fits on the field's one line and holds the caret.
    std::string visiblePart(const std::string& shown, size_t& from, size_t caretAt);
    void edited(std::string next, size_t caretByte, bool extend = false);
    // Takes the selected bytes out; false when nothing is selected.
    bool eraseSelection();
    size_t selectedFrom() const { return std::min(anchorByte_, caretByte_); }
    size_t selectedTo() const { return std::max(anchorByte_, caretByte_); }
    std::string text_;
    size_t caretByte_ = 0;
    size_t anchorByte_ = 0; // the selection's fixed end
    size_t viewStart_ = 0;  // first character shown while the text is longer than the field
    double blinkFrom_ = -1; // time the caret last came on solid; below 0: not yet timed
    bool caretOn_ = false;
    bool focused_ = false;
};

} // namespace platform
