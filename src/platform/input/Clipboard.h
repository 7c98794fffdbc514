#pragma once

#include <string>

namespace platform {

// The text clipboard that copy, cut and paste use. This one keeps the text in the app (headless
// runs and tests); the desktop window installs the system's.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const { return text_; }
    virtual void setText(const std::string& utf8) { text_ = utf8; }

private:
    std::string text_;
};

} // namespace platform
