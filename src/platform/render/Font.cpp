/*
 * Lays out runs of UTF-8 text and blends their glyphs into an image, with FreeType doing the
 * rasterising. Text passes through decodeUtf8 and layout, or through fitIn when a box limits it,
 * and becomes a TextLayout of glyphs placed relative to their lines. prepareLayout turns that into
 * PreparedText with final pixel positions, colours and shared bitmaps, which draws without going
 * back to the font. The faces, glyphs, metrics and remembered layouts live in Font::Impl and
 * change during lookups without any lock, so calls on one Font must not overlap. Glyphs name their
 * run by index, so a layout has to be prepared with runs of the same order and weights it was made
 * from.
 */
#include "platform/render/Font.h"

#include "platform/core/Log.h"
#include "platform/render/Blend.h"
#include "platform/text/Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace platform::render {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
// The glyph cache is emptied as a whole when it reaches this count; see glyphPtr.
constexpr size_t kMaxCachedGlyphs = 20000;
// Enough for every label of a long list; the glyph bound keeps huge texts from piling up.
constexpr size_t kMaxCachedLayouts = 4096;
constexpr size_t kMaxCachedLayoutGlyphs = size_t(1) << 20;

// Public sizes pass through here before they reach the caches, so 0 is treated as 1 and 900 as
// 512. It also keeps the size positive for the bit packing in glyphPtr.
int clampSize(int size) {
    return std::clamp(size, kMinSize, kMaxSize);
}

// Values in pixels for one font size. The descender is stored as a positive distance below the
// baseline.
struct Metrics {
    float ascender = 0;
    float descender = 0;
    float height = 0;
};

// Comparing bits rather than values lets a NaN match itself, so such a box still finds its stored
// layout. The price is that 0 and -0 count as different keys, which only costs a second layout.
uint32_t bitsOf(float f) {
    return std::bit_cast<uint32_t>(f);
}

// What a layout in a box depends on: the texts and weights of the runs (not their colours),
// the box's size (not its place) and the style's size, wrapping and fitting.
struct LayoutKey {
    // The bit patterns of floats, made by bitsOf.
    uint32_t w = 0, h = 0, lineSpacing = 0;
    int size = 0, minSize = 0;
    bool wrap = false, fit = false;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

// Alignment is left out on purpose: it moves finished lines but does not change them, and is
// applied later by lineOrigin. Anything new that affects line breaks or sizes must be added to the
// key, or stale layouts would be returned.
LayoutKey keyOf(Rect box, const TextStyle& style) {
    return {bitsOf(box.w), bitsOf(box.h), bitsOf(style.lineSpacing), style.size, style.minSize,
            style.wrap,    style.fit};
}

// Folds v into the hash so far. The result depends on the order of the calls, so the same runs in
// another order normally hash differently.
void mix(size_t& h, size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

// Only narrows the search; CachedLayout::matches makes the decision. It must use nothing that
// matches ignores, or equal requests would land under different hashes. Wrap and fit share one
// value: wrap without fit gives 2, both give 3.
size_t hashOf(const LayoutKey& k, const std::vector<TextRun>& runs) {
    size_t h = 0;
    for (size_t v : {size_t(k.w), size_t(k.h), size_t(k.lineSpacing), size_t(k.size),
                     size_t(k.minSize), size_t(k.wrap) << 1 | size_t(k.fit)})
        mix(h, v);
    for (const TextRun& r : runs) {
        mix(h, std::hash<std::string_view>{}(r.text));
        mix(h, size_t(r.bold));
    }
    return h;
}

// A remembered layout with its own record of the texts and weights, so that later requests can be
// compared with it after the caller's runs are gone.
struct CachedLayout {
    LayoutKey key;
    std::vector<std::pair<std::string, bool>> runs; // text and weight
    std::shared_ptr<const TextLayout> layout;
    // The value of useClock at the last hit. The clock rises on each use, so no two entries hold
    // the same value.
    uint64_t lastUse = 0;

    // The full comparison that keeps two different texts with equal hashes apart. Colours are not
    // compared, so recolouring a label reuses its layout.
    bool matches(const LayoutKey& k, const std::vector<TextRun>& r) const {
        if (!(key == k) || runs.size() != r.size())
            return false;
        for (size_t i = 0; i < r.size(); ++i)
            if (runs[i].second != r[i].bold || runs[i].first != r[i].text)
                return false;
        return true;
    }
};

} // namespace

// One rasterised glyph. Coverage holds width * height bytes without row padding, and is empty for
// glyphs that leave no ink, such as a space, or that could not be loaded.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; // from pen to the bitmap's left edge
    int top = 0;  // from baseline up to the bitmap's top row
    float advance = 0;
    std::vector<uint8_t> coverage; // top row first
};

namespace {

using Glyph = GlyphBitmap;
using GlyphPtr = std::shared_ptr<const GlyphBitmap>;

// Screen position of a glyph's bitmap for a pen position on a baseline.
int bitmapLeft(const Glyph& g, float penX) {
    // Only the final position is rounded. The pen itself keeps its fraction, so rounding errors do
    // not add up along a line.
    return int(std::lround(penX)) + g.left;
}
// Gives the index of the top pixel row, with y pointing up. For a baseline at 20 and a top of 9
// the row is 28, so a bitmap 9 rows high ends at row 20, directly above the baseline.
int bitmapTop(const Glyph& g, float baseline) {
    return int(std::lround(baseline)) + g.top - 1;
}

// The image's rows rise while the coverage starts at the top, so image row y reads bitmap row
// topRow - y: with topRow 28 and height 9, y = 28 reads row 0 and y = 20 reads row 8. The span
// bounds both the bitmap and the target indices, so the loops need no further checks.
void drawGlyph(RgbaImage& target, const Glyph& g, int ox, int topRow, const uint8_t colour[4],
               const IRect* clip) {
    if (g.coverage.empty())
        return;
    const blend::Span span =
        blend::coveredPixels(float(ox), float(topRow - g.height + 1), float(g.width),
                             float(g.height), target.width, target.height, clip);
    if (span.empty())
        return;
    const int r = colour[0], gr = colour[1], b = colour[2], a = colour[3];
    for (int y = span.y0; y < span.y1; ++y) {
        const uint8_t* cov = &g.coverage[size_t(topRow - y) * g.width];
        uint8_t* dst = target.at(span.x0, y);
        // Coverage times alpha is divided by 255 with rounding: 150 * 100 gives (15000 + 127) /
        // 255 = 59, where plain division would give 58. An alpha of 255 leaves the coverage
        // unchanged.
        for (int x = span.x0; x < span.x1; ++x, dst += 4)
            blend::over(dst, r, gr, b, (cov[x - ox] * a + 127) / 255);
    }
}

void colourBytes(const Rgba& c, uint8_t out[4]) {
    out[0] = blend::toByte(c.r);
    out[1] = blend::toByte(c.g);
    out[2] = blend::toByte(c.b);
    out[3] = blend::toByte(c.a);
}

} // namespace

void PreparedText::draw(RgbaImage& target, const IRect* clip) const {
    if (glyphs_.empty())
        return;
    // The bounds are half open, so a clip that starts exactly at x1_ or y1_ misses the text. This
    // saves visiting the glyphs when the same text is drawn for many separate bands.
    if (clip &&
        (clip->x >= x1_ || clip->y >= y1_ || clip->x + clip->w <= x0_ || clip->y + clip->h <= y0_))
        return;
    for (const Placed& p : glyphs_)
        drawGlyph(target, *p.glyph, p.left, p.top, p.colour, clip);
}

// Never fails: a malformed sequence yields U+FFFD and decoding goes on one byte later. The bytes
// E2 82 41 therefore give two replacement characters and then 'A', so a broken sequence does not
// swallow the valid letter after it.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    // The smallest code point each sequence length may encode, indexed by the number of
    // continuation bytes. It rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    static const char32_t minimum[4] = {0, 0x80, 0x800, 0x10000};
    size_t i = 0;
    while (i < s.size()) {
        const auto c = uint8_t(s[i]);
        const int extra = c < 0x80           ? 0
                          : (c >> 5) == 0x6  ? 1
                          : (c >> 4) == 0xe  ? 2
                          : (c >> 3) == 0x1e ? 3
                                             : -1;
        // A byte that cannot start a sequence has extra == -1. It must make good false here,
        // because the tables below are indexed with extra only while good holds.
        bool good = extra >= 0 && i + size_t(extra) < s.size();
        static const uint8_t leadMask[4] = {0x7f, 0x1f, 0x0f, 0x07};
        char32_t cp = good ? char32_t(c & leadMask[extra]) : 0;
        // Each continuation byte adds six bits. For E2 82 AC the value goes from 0x2 to 0x82 to
        // 0x20AC.
        for (int k = 1; good && k <= extra; ++k) {
            const auto cc = uint8_t(s[i + size_t(k)]);
            good = (cc & 0xc0) == 0x80;
            cp = cp << 6 | (cc & 0x3f);
        }
        // The first test has to stay first, since it guards the table lookup. Surrogate halves and
        // values above 0x10FFFF are not characters and are replaced too.
        if (!good || cp < minimum[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            out.push_back(0xfffd);
            ++i; // resynchronise on the next byte
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

struct Font::Impl {
    FT_Library library = nullptr;
    // Both must load for ok() to hold; with only one of them no text is drawn at all.
    FT_Face faces[2] = {nullptr, nullptr}; // regular, bold
    // The pixel size last set on each face, so that face() calls FreeType only when it changes.
    int faceSize[2] = {0, 0};
    // Shared so text prepared before the cache was emptied keeps its bitmaps.
    std::unordered_map<uint64_t, GlyphPtr> glyphs;
    std::unordered_map<int, Metrics> metrics;
    std::unordered_multimap<size_t, CachedLayout> layouts; // by hashOf
    size_t layoutGlyphs = 0;                               // held by the remembered layouts
    uint64_t useClock = 0;
    // Counts layouts that had to be computed, not those found in the cache.
    size_t layoutsMade = 0;

    // Forgets the least recently used half once either bound is passed.
    void trimLayouts() {
        if (layouts.size() <= kMaxCachedLayouts && layoutGlyphs <= kMaxCachedLayoutGlyphs)
            return;
        // Half the entries go at once, so the scan is not repeated for each new layout. With 4097
        // entries the median is at index 2048: the 2048 older ones are dropped and 2049 stay. The
        // newest entry has the highest lastUse and always survives.
        std::vector<uint64_t> uses;
        uses.reserve(layouts.size());
        for (const auto& [h, c] : layouts)
            uses.push_back(c.lastUse);
        auto middle = uses.begin() + ptrdiff_t(uses.size() / 2);
        std::nth_element(uses.begin(), middle, uses.end());
        const uint64_t keepFrom = *middle;
        for (auto it = layouts.begin(); it != layouts.end();) {
            if (it->second.lastUse < keepFrom) {
                // The running total must be reduced before the entry is erased, as the glyph count
                // is read from the entry.
                layoutGlyphs -= it->second.layout->glyphs.size();
                it = layouts.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Faces are released before the library, because FT_Done_FreeType also destroys any faces
    // still belonging to it.
    ~Impl() {
        for (FT_Face f : faces)
            if (f)
                FT_Done_Face(f);
        if (library)
            FT_Done_FreeType(library);
    }

    bool ok() const { return faces[0] && faces[1]; }

    // The size is state of the face, so a caller must read or load what it needs before asking for
    // another size. If setting the size fails, faceSize is left alone and the next call tries
    // again. The face may be null: check ok() first, as metricsFor and glyphPtr do.
    FT_Face face(int size, bool bold) {
        const int i = bold ? 1 : 0;
        if (faceSize[i] != size && FT_Set_Pixel_Sizes(faces[i], 0, FT_UInt(size)) == 0)
            faceSize[i] = size;
        return faces[i];
    }

    // FreeType gives these in 1/64 pixel, so 832 means 13, and its descender is negative below the
    // baseline, hence the sign change. The regular face is used for both weights, so bold words do
    // not change the line spacing. Without faces the zeros are remembered as well.
    const Metrics& metricsFor(int size) {
        auto it = metrics.find(size);
        if (it != metrics.end())
            return it->second;
        Metrics m;
        if (ok()) {
            const FT_Size_Metrics& sm = face(size, false)->size->metrics;
            m.ascender = float(sm.ascender) / 64.0f;
            m.descender = float(-sm.descender) / 64.0f;
            m.height = float(sm.height) / 64.0f;
        }
        return metrics.emplace(size, m).first->second;
    }

    // Returns the cached glyph, rasterising it on first use. The reference points into the map and
    // may die at the next call, which can empty the cache; to keep the bitmap, copy the pointer. A
    // glyph that fails to load is stored blank with no advance, so it is not tried again.
    const GlyphPtr& glyphPtr(char32_t cp, int size, bool bold) {
        // The code point takes bits 0 to 31, the weight bit 32 and the size the bits from 33 up,
        // so different glyphs never share a key.
        const uint64_t key = uint64_t(size) << 33 | uint64_t(bold) << 32 | uint64_t(cp);
        auto it = glyphs.find(key);
        if (it != glyphs.end())
            return it->second;
        if (glyphs.size() >= kMaxCachedGlyphs)
            glyphs.clear(); // crude but bounded; the working set refills in a frame
        auto made = std::make_shared<Glyph>();
        Glyph& g = *made;
        if (ok()) {
            FT_Face f = face(size, bold);
            if (FT_Load_Char(f, FT_ULong(cp), FT_LOAD_RENDER) == 0) {
                const FT_GlyphSlot slot = f->glyph;
                const FT_Bitmap& bm = slot->bitmap;
                // Taken before the bitmap test, so a space, which has no pixels, still moves the
                // pen.
                g.advance = float(slot->advance.x) / 64.0f;
                if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer) {
                    g.width = int(bm.width);
                    g.height = int(bm.rows);
                    g.left = slot->bitmap_left;
                    g.top = slot->bitmap_top;
                    g.coverage.resize(size_t(g.width) * g.height);
                    // Copied row by row because FreeType's rows may be padded to pitch bytes,
                    // while drawGlyph expects them packed to the width.
                    for (int row = 0; row < g.height; ++row)
                        std::copy_n(bm.buffer + ptrdiff_t(row) * bm.pitch, g.width,
                                    g.coverage.begin() + ptrdiff_t(row) * g.width);
                }
            }
        }
        return glyphs.emplace(key, std::move(made)).first->second;
    }

    // For immediate use only, such as reading the advance; the reference has the same short life
    // as that of glyphPtr.
    const Glyph& glyph(char32_t cp, int size, bool bold) { return *glyphPtr(cp, size, bold); }
};

// Does not throw when fonts are missing. The error is logged once and kept, glyphs then have no
// size, and prepareLayout returns empty text, so callers need no special case.
Font::Font(const std::string& directory) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        impl_->library = nullptr;
        error_ = "cannot start FreeType";
    } else {
        const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
        for (int i = 0; i < 2; ++i) {
            const std::string path = directory + "/" + files[i];
            if (FT_New_Face(impl_->library, path.c_str(), 0, &impl_->faces[i]) != 0) {
                // A null face is what ok() and the destructor test for.
                impl_->faces[i] = nullptr;
                error_ = "cannot load font " + path;
            }
        }
    }
    if (!error_.empty())
        log::error("text will not be drawn: {}", error_);
}

// Defined here because destroying the unique_ptr needs the complete Impl, which only this source
// file has.
Font::~Font() = default;

// Created on first use and kept until the program ends, so its callers share one set of caches.
Font& Font::shared() {
    static Font font;
    return font;
}

bool Font::ok() const {
    return impl_->ok();
}

float Font::lineHeight(int size) {
    return impl_->metricsFor(clampSize(size)).height;
}
float Font::ascender(int size) {
    return impl_->metricsFor(clampSize(size)).ascender;
}
float Font::descender(int size) {
    return impl_->metricsFor(clampSize(size)).descender;
}

float Font::advance(char32_t codepoint, int size, bool bold) {
    return impl_->glyph(codepoint, clampSize(size), bold).advance;
}

float Font::measure(std::string_view utf8, int size, bool bold) {
    return measure(std::vector<TextRun>{{std::string(utf8), {}, bold}}, size);
}

// A width of 0 turns wrapping off, so only newlines split the text, and the widest line counts.
// Trailing spaces are not measured: "ab " is as wide as "ab".
float Font::measure(const std::vector<TextRun>& runs, int size) {
    const TextLayout l = layout(runs, size, 0.0f);
    float w = 0;
    for (const TextLine& line : l.lines)
        w = std::max(w, line.width);
    return w;
}

// Places glyphs one after another and breaks lines at newlines and, with a positive finite
// maxWidth, at the last space. The pen runs on across lines, and each glyph stores its x relative
// to lineOrigin. With breakWords off, a word wider than the box sticks out, which tells fitIn that
// the size is too large.
TextLayout Font::layout(const std::vector<TextRun>& runs, int size, float maxWidth,
                        float lineSpacing, bool breakWords) {
    size = clampSize(size);
    TextLayout out;
    const Metrics& m = impl_->metricsFor(size);
    // A negative spacing counts as 0, and one that is not finite as 1.
    out.lineHeight = m.height * (std::isfinite(lineSpacing) ? std::max(lineSpacing, 0.0f) : 1.0f);
    out.ascender = m.ascender;
    out.size = size;
    const bool wrap = maxWidth > 0 && std::isfinite(maxWidth);

    TextLine line;
    float lineOrigin = 0; // pen position where the current line starts
    float pen = 0;
    // Index of the last space in the current line; SIZE_MAX means it has none, so there is no
    // place to wrap.
    size_t lastSpace = SIZE_MAX;
    // Closes the line before glyph end and starts the next one there. Spaces are left out of the
    // width, so a trailing one does not shift centred or right-aligned text. Glyphs from end on
    // still have positions from the old line until the caller rebases them.
    auto finish = [&](size_t end) {
        line.count = end - line.first;
        line.width = 0;
        for (size_t i = line.first; i < end; ++i)
            if (out.glyphs[i].codepoint != U' ')
                line.width = std::max(line.width, out.glyphs[i].x + out.glyphs[i].advance);
        out.lines.push_back(line);
        line = TextLine{end};
    };

    for (uint32_t r = 0; r < runs.size(); ++r) {
        for (char32_t cp : decodeUtf8(runs[r].text)) {
            // A newline produces no glyph, so it takes up no glyph index.
            if (cp == U'\n') {
                finish(out.glyphs.size());
                lineOrigin = pen;
                lastSpace = SIZE_MAX;
                continue;
            }
            if (cp == U'\t')
                cp = U' ';
            // Control characters vanish, so "\r\n" makes a single line break.
            if (cp < 0x20 || cp == 0x7f)
                continue;
            const float adv = impl_->glyph(cp, size, runs[r].bold).advance;
            // Twice at most: first the last word moves down, then a word still too wide for
            // the box is broken before this letter.
            while (wrap && cp != U' ' && pen - lineOrigin + adv > maxWidth &&
                   out.glyphs.size() > line.first) {
                // With letters 10 wide and maxWidth 50, the 'e' of "ab cdef" would end at 60. The
                // space at index 2 makes the break 3: "ab " is closed with width 20, 'c' and 'd'
                // move from 30 and 40 to 0 and 10, and 'e' lands at 20.
                const bool wordMoves = lastSpace != SIZE_MAX && lastSpace >= line.first;
                if (!wordMoves && !breakWords)
                    break; // the word stays whole and overflows; fitting deals with it
                size_t breakAt = out.glyphs.size(); // break before this glyph
                if (wordMoves)
                    breakAt = lastSpace + 1; // move the last word down
                finish(breakAt);
                // Must be worked out before the loop below changes the glyph's x, since old x plus
                // old origin is the absolute start of the moved word. When the space was the last
                // glyph nothing moves, and the new line starts at the pen.
                lineOrigin = breakAt < out.glyphs.size() ? out.glyphs[breakAt].x + lineOrigin : pen;
                // Glyph x is stored relative to its line: rebase the moved word.
                const float shift = breakAt < out.glyphs.size() ? out.glyphs[breakAt].x : 0.0f;
                for (size_t i = breakAt; i < out.glyphs.size(); ++i)
                    out.glyphs[i].x -= shift;
                // The moved word holds no space, so a second pass can only break the word itself.
                lastSpace = SIZE_MAX;
            }
            out.glyphs.push_back({cp, r, pen - lineOrigin, adv});
            // Spaces do not trigger wrapping, so one may hang over the right edge.
            if (cp == U' ')
                lastSpace = out.glyphs.size() - 1;
            pen += adv;
        }
    }
    // Runs for empty text too, so a layout has at least one line, and text ending in a newline
    // gets an empty last one.
    finish(out.glyphs.size());
    return out;
}

// Rebuilt from the glyphs, so it shows the text as laid out: tabs appear as spaces and a shortened
// line includes its ellipsis. An index past the last line gives an empty string.
std::string TextLayout::lineText(size_t i) const {
    std::string out;
    if (i >= lines.size())
        return out;
    for (size_t g = lines[i].first; g < lines[i].first + lines[i].count && g < glyphs.size(); ++g)
        text::appendUtf8(glyphs[g].codepoint, out);
    return out;
}

namespace {

constexpr char32_t kEllipsis = U'\u2026';

// Lines the box holds at this layout's line height; a box lower than one line still holds one.
size_t linesHeld(const TextLayout& l, float boxHeight) {
    // Without a line height, as when no font is loaded, or with an unbounded box, the number of
    // lines is not limited.
    if (l.lineHeight <= 0 || !std::isfinite(boxHeight))
        return SIZE_MAX;
    // The small addition absorbs rounding errors: 59.9 / 20 is 2.995 and still counts as 3 lines.
    return std::max<size_t>(1, size_t(std::floor(boxHeight / l.lineHeight + 0.01f)));
}

// Allows half a pixel of extra width. The cutting in fitIn uses the same allowance, so a line
// accepted here is not shortened there.
bool fitsBox(const TextLayout& l, Rect box) {
    if (l.lines.size() > linesHeld(l, box.h))
        return false;
    for (const TextLine& line : l.lines)
        if (line.width > box.w + 0.5f)
            return false;
    return true;
}

// Follows the same rule as finish in layout, for lines whose glyphs have changed since.
float lineWidth(const TextLayout& l, const TextLine& line) {
    float w = 0;
    for (size_t i = line.first; i < line.first + line.count; ++i)
        if (l.glyphs[i].codepoint != U' ')
            w = std::max(w, l.glyphs[i].x + l.glyphs[i].advance);
    return w;
}

} // namespace

TextLayout Font::layoutIn(Rect box, const std::vector<TextRun>& runs, const TextStyle& style) {
    return *sharedLayoutIn(box, runs, style);
}

// Looks up by hash, confirms with matches, and computes through fitIn only on a miss. The caller
// shares ownership, so a layout in use survives being trimmed from the cache.
std::shared_ptr<const TextLayout> Font::sharedLayoutIn(Rect box, const std::vector<TextRun>& runs,
                                                       const TextStyle& style) {
    Impl& im = *impl_;
    const LayoutKey key = keyOf(box, style);
    const size_t hash = hashOf(key, runs);
    const auto [first, last] = im.layouts.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (it->second.matches(key, runs)) {
            it->second.lastUse = ++im.useClock;
            return it->second.layout;
        }
    // Only the final result is remembered, not the sizes fitIn tries on the way.
    auto made = std::make_shared<const TextLayout>(fitIn(box, runs, style));
    ++im.layoutsMade;
    CachedLayout entry{key, {}, made, ++im.useClock};
    entry.runs.reserve(runs.size());
    for (const TextRun& r : runs)
        entry.runs.emplace_back(r.text, r.bold);
    // Added before trimming, so that the bound sees the new entry and the total matches what
    // trimLayouts subtracts.
    im.layoutGlyphs += made->glyphs.size();
    im.layouts.emplace(hash, std::move(entry));
    im.trimLayouts();
    return made;
}

// Tries the wanted size, then searches for the largest smaller one that fits, and as a last resort
// shortens the text at the smallest size. The result's size field tells which size was used, and
// later steps must use that one instead of style.size.
TextLayout Font::fitIn(Rect box, const std::vector<TextRun>& runs, const TextStyle& style) {
    const float wrapWidth = style.wrap ? box.w : 0.0f;
    // Written as a negated comparison so that a NaN width also takes this path.
    if (!style.fit || !(box.w > 0) || !std::isfinite(box.w))
        return layout(runs, style.size, wrapWidth, style.lineSpacing);
    const int size = clampSize(style.size);
    // Words are not broken while fitting. Otherwise a long word would be split and seem to fit at
    // a size where it should shrink instead.
    auto at = [&](int s) { return layout(runs, s, wrapWidth, style.lineSpacing, false); };
    TextLayout best = at(size);
    if (fitsBox(best, box))
        return best;
    // The largest size that fits, by halving the range: sizes that fit form a prefix from
    // the smallest up (fewer pixels a glyph never make a line wider or add lines).
    const int minSize =
        clampSize(style.minSize > 0 ? std::min(style.minSize, size) : std::max(1, size * 3 / 5));
    // The full size has already failed, so the search ends one below it. For size 20 with no
    // minimum set the range is 12 to 19: 15 is tried first, and if it fits the search continues in
    // 16 to 19.
    int lo = minSize, hi = size - 1;
    bool found = false;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        TextLayout l = at(mid);
        if (fitsBox(l, box)) {
            best = std::move(l);
            found = true;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    if (found)
        return best;
    // At the smallest size: keep the lines the box holds, and end each line that is too wide,
    // and the last one when lines were dropped, in an ellipsis.
    best = at(minSize);
    const size_t held = linesHeld(best, box.h);
    const bool dropped = best.lines.size() > held;
    if (dropped) {
        // Dropped lines take their glyphs with them, so the last glyph left belongs to the last
        // line kept.
        best.lines.resize(held);
        best.glyphs.resize(best.lines.back().first + best.lines.back().count);
    }
    auto dotsOf = [&](uint32_t run) {
        return impl_->glyph(kEllipsis, best.size, run < runs.size() && runs[run].bold).advance;
    };
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    for (size_t li = 0; li < best.lines.size(); ++li) {
        TextLine line = best.lines[li];
        // For a box 50 wide with letters and ellipsis 10 wide each, a line of seven letters keeps
        // four: the fourth ends at 40 and the ellipsis fills 40 to 50.
        const bool cut = line.width > box.w + 0.5f || (dropped && li + 1 == best.lines.size());
        TextLine placed{glyphs.size(), 0, 0};
        size_t end = line.first + line.count;
        const uint32_t lineRun = line.count > 0 ? best.glyphs[line.first].run : 0;
        const float dots = dotsOf(lineRun);
        if (cut) {
            // Drop letters (and the spaces before the cut) until the ellipsis fits.
            while (end > line.first &&
                   (best.glyphs[end - 1].x + best.glyphs[end - 1].advance + dots > box.w + 0.5f ||
                    best.glyphs[end - 1].codepoint == U' '))
                --end;
        }
        // Positions are relative to the line and can be copied as they are; only the line's first
        // index changes, because earlier lines may have lost glyphs.
        for (size_t i = line.first; i < end; ++i)
            glyphs.push_back(best.glyphs[i]);
        if (cut) {
            // When no letter is left, the ellipsis stands alone at the start of the line.
            const float x =
                end > line.first ? best.glyphs[end - 1].x + best.glyphs[end - 1].advance : 0.0f;
            const uint32_t run = end > line.first ? best.glyphs[end - 1].run : lineRun;
            glyphs.push_back({kEllipsis, run, x, dots});
            best.shortened = true;
        }
        placed.count = glyphs.size() - placed.first;
        lines.push_back(placed);
    }
    // Swapped in only after the loop, which still reads the old glyphs and lines.
    best.glyphs = std::move(glyphs);
    best.lines = std::move(lines);
    for (TextLine& line : best.lines)
        line.width = lineWidth(best, line);
    return best;
}

float Font::drawLine(RgbaImage& target, float x, float baseline, std::string_view utf8, int size,
                     Rgba colour, bool bold, const IRect* clip) {
    return drawRuns(target, x, baseline, {{std::string(utf8), colour, bold}}, size, clip);
}

// Draws on a single baseline without wrapping and returns the pen position, so that a caller can
// continue from there. Newlines and tabs are skipped as control characters, unlike in layout.
float Font::drawRuns(RgbaImage& target, float x, float baseline, const std::vector<TextRun>& runs,
                     int size, const IRect* clip) {
    size = clampSize(size);
    float pen = x;
    for (const TextRun& run : runs)
        for (char32_t cp : decodeUtf8(run.text)) {
            if (cp < 0x20 || cp == 0x7f)
                continue;
            const GlyphPtr g = impl_->glyphPtr(cp, size, run.bold);
            uint8_t colour[4];
            colourBytes(run.colour, colour);
            drawGlyph(target, *g, bitmapLeft(*g, pen), bitmapTop(*g, baseline), colour, clip);
            pen += g->advance;
        }
    return pen;
}

void Font::drawBox(RgbaImage& target, Rect box, const std::vector<TextRun>& runs,
                   const TextStyle& style, const IRect* clip) {
    prepareBox(box, runs, style).draw(target, clip);
}

void Font::drawLayout(RgbaImage& target, Rect box, const TextLayout& layout,
                      const std::vector<TextRun>& runs, HAlign hAlign, VAlign vAlign,
                      const IRect* clip) {
    prepareLayout(box, layout, runs, hAlign, vAlign).draw(target, clip);
}

// The temporary pointer from sharedLayoutIn lives until the end of the whole expression, so the
// layout stays valid while prepareLayout reads it.
PreparedText Font::prepareBox(Rect box, const std::vector<TextRun>& runs, const TextStyle& style) {
    return prepareLayout(box, *sharedLayoutIn(box, runs, style), runs, style.hAlign, style.vAlign);
}

namespace {

// Screen pen position where line li starts, and its baseline.
std::pair<float, float> lineOrigin(Rect box, const TextLayout& layout, size_t li, HAlign hAlign,
                                   VAlign vAlign) {
    // Negative when the text is taller than the box: the overflow then goes below for top
    // alignment, above for bottom, and is split evenly for middle.
    const float spare = box.h - layout.height();
    const float offset = vAlign == VAlign::Top      ? 0.0f
                         : vAlign == VAlign::Middle ? spare / 2
                                                    : spare;
    // With y up, lines go down by lineHeight. A box at y 100 and 40 high, aligned to the top, with
    // ascender 15 and line height 20, puts baselines at 125 and 105.
    const float baseline =
        std::round(box.y + box.h - offset - layout.ascender - float(li) * layout.lineHeight);
    const float width = li < layout.lines.size() ? layout.lines[li].width : 0.0f;
    float x = box.x;
    if (hAlign == HAlign::Center)
        x += (box.w - width) / 2;
    else if (hAlign == HAlign::Right)
        x += box.w - width;
    // Whole pixels here mean that glyphs of one line share a baseline, and that caretBox and
    // textBounds use the same start as the drawn text.
    return {std::round(x), baseline};
}

} // namespace

// Spans the leftmost start to the rightmost end of the lines, since aligned lines begin at
// different places. Without lines it is an empty rectangle at the box's corner.
Rect Font::textBounds(Rect box, const TextLayout& layout, HAlign hAlign, VAlign vAlign) {
    if (layout.lines.empty())
        return {box.x, box.y, 0, 0};
    float x0 = 0, x1 = 0;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const float x = lineOrigin(box, layout, li, hAlign, vAlign).first;
        x0 = li == 0 ? x : std::min(x0, x);
        x1 = li == 0 ? x + layout.lines[li].width : std::max(x1, x + layout.lines[li].width);
    }
    const float firstBaseline = lineOrigin(box, layout, 0, hAlign, vAlign).second;
    const float top = firstBaseline + layout.ascender;
    return {x0, top - layout.height(), x1 - x0, layout.height()};
}

// Finds the line holding the glyph index and puts the caret at that glyph's left edge. With lines
// of 3 and 2 glyphs, index 3 is the start of the second line, while 5 or more ends up after the
// last glyph, because the loop leaves the end of the final line behind.
Rect Font::caretBox(Rect box, const TextLayout& layout, size_t index, HAlign hAlign,
                    VAlign vAlign) {
    const int size = clampSize(layout.size > 0 ? layout.size : 1);
    size_t li = 0;
    float along = 0;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        li = i;
        if (index < line.first + line.count) {
            along = index >= line.first ? layout.glyphs[index].x : 0.0f;
            break;
        }
        const size_t last = line.first + line.count;
        along = line.count > 0 ? layout.glyphs[last - 1].x + layout.glyphs[last - 1].advance : 0;
    }
    // A copy, so that a layout without lines can be given one for lineOrigin to position; an empty
    // text then still has a caret.
    TextLayout shape = layout;
    if (shape.lines.empty())
        shape.lines.push_back({});
    const auto [x, baseline] = lineOrigin(box, shape, li, hAlign, vAlign);
    // A sixteenth of the font size but at least 2 pixels: size 48 gives 3. The box is centred on
    // the position by the half width subtracted below.
    const float width = std::max(2.0f, std::round(float(size) / 16.0f));
    const float descent = descender(size);
    return {x + along - width / 2, baseline - descent, width, ascender(size) + descent};
}

// Colours are read from runs here and not from the layout, which is how one remembered layout
// serves differently coloured text. The result holds its own references to the bitmaps, so it
// stays drawable after the glyph cache is emptied.
PreparedText Font::prepareLayout(Rect box, const TextLayout& layout,
                                 const std::vector<TextRun>& runs, HAlign hAlign, VAlign vAlign) {
    PreparedText out;
    if (layout.lines.empty() || !ok())
        return out;
    const int size = clampSize(layout.size);
    out.glyphs_.reserve(layout.glyphs.size());
    bool first = true;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const TextLine& line = layout.lines[li];
        const auto [x, baseline] = lineOrigin(box, layout, li, hAlign, vAlign);
        for (size_t i = line.first; i < line.first + line.count && i < layout.glyphs.size(); ++i) {
            const PlacedGlyph& pg = layout.glyphs[i];
            // Spaces leave no ink, and a glyph whose run is not in the list has neither weight nor
            // colour to draw with.
            if (pg.codepoint == U' ' || pg.run >= runs.size())
                continue;
            const TextRun& run = runs[pg.run];
            GlyphPtr g = impl_->glyphPtr(pg.codepoint, size, run.bold);
            if (g->coverage.empty())
                continue;
            PreparedText::Placed p{nullptr, bitmapLeft(*g, x + pg.x), bitmapTop(*g, baseline), {}};
            colourBytes(run.colour, p.colour);
            const int x0 = p.left, x1 = p.left + g->width;
            // Turned into a half-open range: a top row of 28 with height 9 covers 20 to 29, the
            // end excluded, as PreparedText::draw expects.
            const int y0 = p.top - g->height + 1, y1 = p.top + 1;
            if (first) {
                out.x0_ = x0, out.x1_ = x1, out.y0_ = y0, out.y1_ = y1;
                first = false;
            } else {
                out.x0_ = std::min(out.x0_, x0), out.x1_ = std::max(out.x1_, x1);
                out.y0_ = std::min(out.y0_, y0), out.y1_ = std::max(out.y1_, y1);
            }
            // Moved last, because the size of the bitmap is still read through g above.
            p.glyph = std::move(g);
            out.glyphs_.push_back(std::move(p));
        }
    }
    return out;
}

// Includes blank glyphs and those that failed to load.
size_t Font::cachedGlyphs() const {
    return impl_->glyphs.size();
}

size_t Font::cachedLayouts() const {
    return impl_->layouts.size();
}

size_t Font::layoutsMade() const {
    return impl_->layoutsMade;
}

} // namespace platform::render
