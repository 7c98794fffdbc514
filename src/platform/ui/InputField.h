#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/TextLabel.h"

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
    // Typing: inserts what the content type allows at the caret, within the limit.
    void typeCharacters(const std::string& chars);
    void backspace();     // the character before the caret
    void deleteForward(); // the character after it

    // The caret, in characters from the start; setting the text puts it at the end.
    size_t caret() const;
    void moveCaret(int characters);
    void setCaret(size_t characters);
    // Shows the caret (blinking) while focused; the UI calls it each frame with the time.
    void blink(double now);

    bool focused() const { return focused_; }
    void setFocused(bool on);

    std::string displayText() const;
    bool isPassword() const {
        return contentType == ContentType::Password || contentType == ContentType::Pin;
    }

    void pointerClick(const PointerInfo&) override;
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
    void edited(std::string next, size_t caretByte);
    std::string text_;
    size_t caretByte_ = 0;
    double blinkFrom_ = -1; // time the caret last came on solid; below 0: not yet timed
    bool caretOn_ = false;
    bool focused_ = false;
};

} // namespace platform
