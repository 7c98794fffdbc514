#pragma once

#include "platform/render/Image.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::render {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A piece of text drawn with one colour and weight (rich text is parsed by the UI layer).
struct TextRun {
    std::string text; // UTF-8
    Rgba colour;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextStyle {
    int size = 32; // pixel size of the em
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Keep inside the box: lines wrap at spaces only, then the size shrinks (not below
    // minSize; 0 is three fifths of size), then what is still too long ends in an ellipsis.
    bool fit = false;
    int minSize = 0;
};

// Glyphs placed by layout(): x is the pen position from the start of its line.
struct PlacedGlyph {
    char32_t codepoint;
    uint32_t run; // index into the runs given to layout()
    float x;
    float advance;
};

struct TextLine {
    size_t first = 0; // into TextLayout::glyphs
    size_t count = 0;
    float width = 0; // without trailing spaces
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float ascender = 0;
    int size = 0;
    bool shortened = false; // fitting cut text off and put an ellipsis in its place
    float height() const { return lineHeight * float(lines.size()); }
    // The text of line i as laid out (an ellipsis included).
    std::string lineText(size_t i) const;
};

// Decodes UTF-8; malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

struct GlyphBitmap;

// Text laid out and rasterised, placed in the frame and ready to draw. It holds its own glyph
// bitmaps, so drawing reads no font state: bands of one frame may draw it at the same time.
class PreparedText {
public:
    void draw(RgbaImage& target, const IRect* clip = nullptr) const;
    bool empty() const { return glyphs_.empty(); }

private:
    friend class Font;
    struct Placed {
        std::shared_ptr<const GlyphBitmap> glyph;
        int left; // screen x of the bitmap's first column
        int top;  // screen y of the bitmap's top row
        uint8_t colour[4];
    };
    std::vector<Placed> glyphs_;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0; // pixels any glyph may touch
};

// DejaVu Sans regular and bold through FreeType, with rendered glyphs cached per
// (size, weight, codepoint). Coordinates are screen pixels, bottom-left origin, y up.
// A font that failed to load measures and draws nothing (and says why in error()).
// A Font (its cache and FreeType faces) is used from one thread at a time; what it prepares
// may be drawn from any.
class Font {
public:
    explicit Font(const std::string& directory = TALVERO_FONT_DIR);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The process-wide font, loaded on first use.
    static Font& shared();

    bool ok() const;
    const std::string& error() const { return error_; }

    float lineHeight(int size);
    float ascender(int size);  // baseline to top of the line
    float descender(int size); // baseline to bottom of the line, positive
    float advance(char32_t codepoint, int size, bool bold);
    float measure(std::string_view utf8, int size, bool bold = false);
    float measure(const std::vector<TextRun>& runs, int size);

    // Lines broken at '\n' and, when maxWidth > 0, at spaces (a word wider than the box is
    // broken between letters).
    TextLayout layout(const std::vector<TextRun>& runs, int size, float maxWidth,
                      float lineSpacing = 1.0f, bool breakWords = true);
    // The layout style gives for the box: wrapped or fitted as style.wrap and style.fit say.
    // Remembered by text, weight, box size and style, so a label drawn every frame is laid
    // out once; layoutIn copies the remembered layout, sharedLayoutIn shares it.
    TextLayout layoutIn(Rect box, const std::vector<TextRun>& runs, const TextStyle& style);
    std::shared_ptr<const TextLayout> sharedLayoutIn(Rect box, const std::vector<TextRun>& runs,
                                                     const TextStyle& style);

    // One line from pen position x on the baseline; returns the pen position after it.
    float drawLine(RgbaImage& target, float x, float baseline, std::string_view utf8, int size,
                   Rgba colour, bool bold = false, const IRect* clip = nullptr);
    float drawRuns(RgbaImage& target, float x, float baseline, const std::vector<TextRun>& runs,
                   int size, const IRect* clip = nullptr);

    // Lays the runs out in the box (wrapped to its width when style.wrap) and draws them aligned.
    void drawBox(RgbaImage& target, Rect box, const std::vector<TextRun>& runs,
                 const TextStyle& style, const IRect* clip = nullptr);
    void drawLayout(RgbaImage& target, Rect box, const TextLayout& layout,
                    const std::vector<TextRun>& runs, HAlign hAlign, VAlign vAlign,
                    const IRect* clip = nullptr);
    // What drawBox and drawLayout would draw, to be drawn later (or in parallel bands).
    PreparedText prepareBox(Rect box, const std::vector<TextRun>& runs, const TextStyle& style);
    PreparedText prepareLayout(Rect box, const TextLayout& layout, const std::vector<TextRun>& runs,
                               HAlign hAlign, VAlign vAlign);

    // The rectangle the layout's lines take when drawn in the box (lines one line-height each).
    Rect textBounds(Rect box, const TextLayout& layout, HAlign hAlign, VAlign vAlign);
    // Where a text caret before glyph `index` of the layout stands (past the last glyph: after
    // it), when the layout is drawn in the box: a bar the height of a line.
    Rect caretBox(Rect box, const TextLayout& layout, size_t index, HAlign hAlign, VAlign vAlign);

    size_t cachedGlyphs() const;
    size_t cachedLayouts() const;
    // Layouts worked out by layoutIn (those found remembered not counted).
    size_t layoutsMade() const;

private:
    TextLayout fitIn(Rect box, const std::vector<TextRun>& runs, const TextStyle& style);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string error_;
};

} // namespace platform::render
