/*
 * Turns single code points of an icon font into white square textures whose alpha holds the
 * glyph's coverage. The constructor opens FreeType and then the face; if either fails, error_ is
 * set and glyph() returns null. glyph() works under the instance's lock_, which guards the face as
 * well as the cache, because loading a glyph overwrites the face's one glyph slot. The shared
 * instance has a lock of its own, held while it is created or replaced.
 */
#include "platform/render/IconFont.h"

#include "platform/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace platform::render {

struct IconFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes first: FT_Done_FreeType also frees the faces of its library, so closing the
    // face afterwards would touch freed memory.
    ~Impl() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

IconFont::IconFont(const std::string& file) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        impl_->library = nullptr;
        error_ = "cannot start FreeType";
    } else if (FT_New_Face(impl_->library, file.c_str(), 0, &impl_->face) != 0) {
        impl_->face = nullptr;
        error_ = "cannot load icon font " + file;
    }
    if (!error_.empty())
        log::warning("icons are drawn from shapes: {}", error_);
}

IconFont::~IconFont() = default;

namespace {
std::mutex sharedLock;
// Callers hold sharedLock while they use the returned reference, since it gives access to the
// pointer itself.
std::unique_ptr<IconFont>& sharedFont() {
    static std::unique_ptr<IconFont> font;
    return font;
}
} // namespace

IconFont& IconFont::shared() {
    const std::lock_guard<std::mutex> guard(sharedLock);
    auto& font = sharedFont();
    if (!font)
        font = std::make_unique<IconFont>();
    return *font;
}

// Replacing the pointer destroys the previous font, so a reference taken earlier from shared()
// must not be used after this.
void IconFont::useFile(const std::string& file) {
    const std::lock_guard<std::mutex> guard(sharedLock);
    sharedFont() = std::make_unique<IconFont>(file);
}

bool IconFont::ok() const {
    return impl_->face != nullptr;
}

std::shared_ptr<Texture> IconFont::glyph(char32_t codepoint, int pixels) {
    // Clamped before the lookup, so requests for 4 and 8 pixels share one cache entry.
    pixels = std::clamp(pixels, 8, 1024);
    const std::lock_guard<std::mutex> guard(lock_);
    if (!ok())
        return nullptr;
    // A glyph the font lacks is remembered as null, so it is reported once.
    if (auto found = made_.find({codepoint, pixels}); found != made_.end())
        return found->second;
    // This inserts a null entry first; the early returns below leave it in place, and that is how
    // a failure is remembered.
    auto& texture = made_[{codepoint, pixels}];
    FT_Face f = impl_->face;
    if (FT_Get_Char_Index(f, FT_ULong(codepoint)) == 0 ||
        FT_Set_Pixel_Sizes(f, 0, FT_UInt(pixels)) != 0 ||
        FT_Load_Char(f, FT_ULong(codepoint), FT_LOAD_RENDER) != 0) {
        log::warning("icon font has no glyph U+{:04X}; drawing its shape", uint32_t(codepoint));
        return nullptr;
    }
    const FT_Bitmap& bm = f->glyph->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || !bm.buffer || bm.width == 0 || bm.rows == 0)
        return nullptr;
    // Centred by the glyph's own box: the font's padding is kept since the em is the square.
    const int w = std::min(int(bm.width), pixels), h = std::min(int(bm.rows), pixels);
    // For 128 pixels and a 100x90 bitmap the offsets are 14 and 19. A bitmap larger than the
    // square is cropped at its right and bottom.
    const int ox = (pixels - w) / 2, oy = (pixels - h) / 2;
    std::vector<uint8_t> rgba(size_t(pixels) * size_t(pixels) * 4, 255);
    // Colour stays 255 where alpha is 0, so bilinear filtering at the glyph's edge does not mix in
    // black.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            rgba[(size_t(oy + row) * size_t(pixels) + size_t(ox + col)) * 4 + 3] =
                bm.buffer[size_t(row) * size_t(std::abs(bm.pitch)) + size_t(col)];
    texture = std::make_shared<Texture>(pixels, pixels, std::move(rgba),
                                        fmt::format("glyph U+{:04X}", uint32_t(codepoint)));
    texture->bilinear = true;
    texture->repeat = false;
    return texture;
}

} // namespace platform::render
