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
    // Typing: appends what the content type allows, within the limit.
    void typeCharacters(const std::string& chars);
    void backspace();

    bool focused() const { return focused_; }
    void setFocused(bool on);

    std::string displayText() const;
    bool isPassword() const {
        return contentType == ContentType::Password || contentType == ContentType::Pin;
    }

    void pointerClick(const PointerInfo&) override;
    void deselect() override;

    void afterClone(const SceneObject& originalRoot, SceneObject& cloneRoot) override;
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<InputField>(*this);
    }

protected:
    void refreshState() override;

private:
    std::string filtered(const std::string& current, const std::string& add) const;
    void showText();
    std::string text_;
    bool focused_ = false;
};

} // namespace platform
