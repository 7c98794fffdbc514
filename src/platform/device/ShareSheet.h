#pragma once

#include <string>

namespace platform {

// The system's share chooser for one image file with a text and a subject.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // False when the share could not be handed over (the caller logs it).
    virtual bool shareImage(const std::string& path, const std::string& text,
                            const std::string& subject, const std::string& mimeType) = 0;
};

// An absolute path of an existing regular file, free of control characters: the only kind of
// path the desktop openers hand to another program.
bool isCheckedLocalFile(const std::string& path);

// Desktop: opens the image with the system opener by argv (no shell).
class DesktopShareSheet : public ShareSheet {
public:
    bool shareImage(const std::string& path, const std::string& text, const std::string& subject,
                    const std::string& mimeType) override;
};

} // namespace platform
