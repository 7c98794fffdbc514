#pragma once

#include "platform/render/Texture.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace platform::render {

// An icon font through FreeType: one glyph becomes a white square texture (coverage in alpha,
// to be tinted), the glyph centred in it at an em of the texture's size. Made once per code
// point and kept. A font that failed to load makes nothing and says why in error().
class IconFont {
public:
    explicit IconFont(const std::string& file = TALVERO_ICON_FONT);
    ~IconFont();
    IconFont(const IconFont&) = delete;
    IconFont& operator=(const IconFont&) = delete;

    // The process-wide icon font, loaded on first use.
    static IconFont& shared();
    // Loads the shared font from another file (tests point it at a missing one).
    static void useFile(const std::string& file);

    bool ok() const;
    const std::string& error() const { return error_; }

    // The glyph of `codepoint`, or null when the font is missing or lacks it.
    std::shared_ptr<Texture> glyph(char32_t codepoint, int pixels = 128);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
    std::mutex lock_;
    std::map<std::pair<char32_t, int>, std::shared_ptr<Texture>> made_;
};

} // namespace platform::render
