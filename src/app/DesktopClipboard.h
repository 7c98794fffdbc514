#pragma once

#include "platform/input/Clipboard.h"

namespace talvero::app {

// The system clipboard through the windowing library, shared with every other program.
class DesktopClipboard : public platform::Clipboard {
public:
    std::string text() const override;
    void setText(const std::string& utf8) override;
};

} // namespace talvero::app
