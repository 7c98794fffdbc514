/*
 * Turns the UI's draw list into drawing operations once per frame, then runs them over horizontal
 * bands of the image. prepareCanvases walks the items on the calling thread, and the prepare
 * functions reduce each label, image or picture to a closure paired with its pixel clip. The
 * closure it returns replays those operations in list order for whatever band it is given, and
 * drawCanvasBands hands the bands to parallelFor. Preparation must come first because it uses the
 * shared font and its caches; drawing only uses what the closures captured. The label queries at
 * the end go through the same style and layout code, so that caret and hit positions agree with
 * the drawn text.
 */
#include "platform/render/CanvasPass.h"

#include "platform/core/Engine.h"
#include "platform/render/Font.h"
#include "platform/render/Parallel.h"
#include "platform/render/Raster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

render::Rgba rgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

render::Rect rectOf(const ScreenRect& r) {
    return {r.x, r.y, r.w, r.h};
}

// Pixels whose centres lie in the clip rectangle.
render::IRect pixelClip(const ScreenRect& r, int width, int height) {
    // A pixel i has its centre at i + 0.5, so the first one inside is ceil(x - 0.5): an edge at
    // 10.5 gives 10, one at 10.6 gives 11. The far edge uses the same formula as an exclusive end,
    // so two clips meeting at one edge neither share a pixel column nor leave a gap.
    const int x0 = int(std::ceil(double(r.x) - 0.5)), y0 = int(std::ceil(double(r.y) - 0.5));
    const int x1 = int(std::ceil(double(r.x + r.w) - 0.5));
    const int y1 = int(std::ceil(double(r.y + r.h) - 0.5));
    return render::clipRect({x0, y0, x1 - x0, y1 - y0}, width, height);
}

// Pixels are four bytes each. A null texture, a size of zero or less, or a buffer shorter than
// width * height * 4 gives a default view, which the callers detect with usable(). The sides are
// widened to size_t before multiplying so that large ones do not overflow int.
render::ImageView viewOf(const Texture* t) {
    if (!t || t->width() <= 0 || t->height() <= 0 ||
        t->pixels().size() < size_t(t->width()) * size_t(t->height()) * 4)
        return {};
    return {t->width(), t->height(), t->pixels().data()};
}

// The pixel and its view are static because operations that use them run after the function
// preparing them has returned.
const render::ImageView& whitePixel() {
    static const uint8_t px[4] = {255, 255, 255, 255};
    static const render::ImageView view(1, 1, px);
    return view;
}

render::FillMethod fillMethod(Image::FillMethod m) {
    switch (m) {
    case Image::FillMethod::Horizontal:
        return render::FillMethod::Horizontal;
    case Image::FillMethod::Vertical:
        return render::FillMethod::Vertical;
    default:
        // Quarter and half sweeps are drawn as a full-circle sweep from the same origin.
        return render::FillMethod::Radial360;
    }
}

// One item ready to draw into any band of the frame: everything it reads from the scene was
// taken when it was made.
using DrawOp = std::function<void(render::RgbaImage&, const render::IRect*)>;

// Captures everything by value, since the operation outlives the locals of the function that built
// it and may run once for each band.
DrawOp imageOp(const render::ImageView& view, render::Rect rect, const render::ImageDraw& d) {
    return [view, rect, d](render::RgbaImage& out, const render::IRect* clip) {
        render::drawImage(out, view, rect, d, clip);
    };
}

// Picks one of three drawings: a flat rectangle for an unfilled image without usable pixels, a
// tinted white pixel for a filled one without them, and otherwise the sprite's part of its
// texture.
DrawOp prepareImage(const Image& image, const UiDrawItem& item) {
    ScreenRect rect = item.rect;
    const bool filled = image.kind == Image::Kind::Filled;
    const Texture* tex = image.sprite ? image.sprite->texture.get() : nullptr;
    const render::ImageView view = viewOf(tex);
    if (!view.usable() && !filled) {
        // A plain panel: no sampling needed.
        return [r = rectOf(rect), c = rgba(item.color)](render::RgbaImage& out,
                                                        const render::IRect* clip) {
            render::fillRect(out, r, c, clip);
        };
    }
    render::ImageDraw d;
    d.tint = rgba(item.color);
    if (filled) {
        d.fillMethod = fillMethod(image.fillMethod);
        // The amount is held to 0..1 here, so the rasteriser is never handed a sweep beyond empty
        // or full.
        d.fillAmount = std::clamp(image.fillAmount(), 0.f, 1.f);
        d.fillOrigin = image.fillOrigin;
        d.clockwise = image.fillClockwise;
    }
    // A partial fill needs the fill logic of drawImage, which fillRect lacks, so a single white
    // pixel is stretched over the rectangle and the tint supplies the colour.
    if (!view.usable()) {
        d.sampling = render::Sampling::Nearest;
        return imageOp(whitePixel(), rectOf(rect), d);
    }
    // The sprite can be dereferenced here: a usable view only comes from a non-null texture, which
    // was read through the sprite.
    const Sprite& s = *image.sprite;
    const float tw = float(view.width), th = float(view.height);
    float sw = s.w, sh = s.h;
    // The sprite's rectangle is in texture pixels and uv in fractions: x 32 and w 16 in a texture
    // 64 wide give 0.5 and 0.25. A sprite without a positive size stands for the whole texture, so
    // uv keeps its default and the texture's size feeds the aspect fit below.
    if (sw > 0 && sh > 0)
        d.uv = {s.x / tw, s.y / th, sw / tw, sh / th};
    else {
        sw = tw;
        sh = th;
    }
    if (image.preserveAspect) {
        const render::Rect fit = render::aspectFit(sw, sh, rectOf(rect));
        rect = {fit.x, fit.y, fit.w, fit.h};
    }
    d.sampling = tex->bilinear ? render::Sampling::Bilinear : render::Sampling::Nearest;
    return imageOp(view, rectOf(rect), d);
}

// An empty operation means there is nothing to draw, and prepareCanvases leaves it out. The
// rectangle comes from displayRect(), not from the item as it does for images.
DrawOp preparePicture(const PictureView& picture, const UiDrawItem& item) {
    const render::ImageView view = viewOf(picture.texture.get());
    if (!view.usable())
        return {};
    render::ImageDraw d;
    d.tint = rgba(item.color);
    d.uv = {picture.uvRect.x, picture.uvRect.y, picture.uvRect.w, picture.uvRect.h};
    d.sampling = picture.texture->bilinear ? render::Sampling::Bilinear : render::Sampling::Nearest;
    return imageOp(view, rectOf(picture.displayRect()), d);
}

render::HAlign hAlign(Align a) {
    switch (a) {
    case Align::TopLeft:
    case Align::Left:
    case Align::BottomLeft:
        return render::HAlign::Left;
    case Align::Top:
    case Align::Centre:
    case Align::Bottom:
        return render::HAlign::Center;
    default:
        return render::HAlign::Right;
    }
}

render::VAlign vAlign(Align a) {
    switch (a) {
    case Align::TopLeft:
    case Align::Top:
    case Align::TopRight:
        return render::VAlign::Top;
    case Align::Left:
    case Align::Centre:
    case Align::Right:
        return render::VAlign::Middle;
    default:
        return render::VAlign::Bottom;
    }
}

// Font sizes are scaled to screen pixels: 14 at scale 1.5 becomes 21. A minSize of 0 leaves the
// lower limit to Font::fitIn. Drawing, measuring and hit testing all take their style from here,
// so a change reaches the three together.
render::TextStyle labelStyle(const TextLabel& label) {
    const float scale = label.rectArea() ? label.rectArea()->scale() : 1.f;
    render::TextStyle style;
    style.size = std::clamp(int(std::lround(label.fontSize * scale)), 1, 1000);
    style.hAlign = hAlign(label.alignment);
    style.vAlign = vAlign(label.alignment);
    style.wrap = label.wrap;
    style.fit = label.fit;
    style.minSize = label.minFontSize > 0 ? int(std::lround(label.minFontSize * scale)) : 0;
    return style;
}

// Glyphs are rasterised here, on the calling thread: the font's cache is not shared.
DrawOp prepareLabel(const TextLabel& label, const UiDrawItem& item) {
    // Coloured runs keep their own colour under the label's tint and group alpha.
    Color groupTint = label.tint;
    groupTint.a *= label.color.a > 0 ? item.color.a / (label.color.a * label.tint.a) : 0.f;
    // Glyphs refer to runs by index into this filtered list, so the same list has to go to both
    // the layout and prepareLayout.
    std::vector<render::TextRun> runs;
    for (const TextRun& r : label.runs()) {
        if (r.text.empty())
            continue;
        const Color c = r.hasColor ? r.color * groupTint : item.color;
        runs.push_back({r.text, rgba(c), r.bold});
    }
    // A label without text still goes on when it has a caret, so an empty input field shows one.
    if (runs.empty() && label.caret < 0)
        return {};
    render::Font& font = render::Font::shared();
    const render::TextStyle style = labelStyle(label);
    const render::Rect box = rectOf(item.rect);
    // Shared with the font's memory of it: a label drawn every frame is laid out once.
    const std::shared_ptr<const render::TextLayout> remembered =
        font.sharedLayoutIn(box, runs, style);
    const render::TextLayout& layout = *remembered;
    auto text = std::make_shared<const render::PreparedText>(
        font.prepareLayout(box, layout, runs, style.hAlign, style.vAlign));
    std::optional<render::Rect> caret;
    if (label.caret >= 0)
        caret = font.caretBox(box, layout, std::min(size_t(label.caret), layout.glyphs.size()),
                              style.hAlign, style.vAlign);
    // The selection: a pale band of the text's own colour behind each selected character.
    std::vector<render::Rect> selected;
    // Negative bounds count as 0 and the end is held to the number of glyphs, so the loop never
    // indexes past the layout.
    const size_t selTo = std::min(size_t(std::max(label.selectionTo, 0)), layout.glyphs.size());
    for (size_t i = size_t(std::max(label.selectionFrom, 0)); i < selTo; ++i) {
        const render::Rect c = font.caretBox(box, layout, i, style.hAlign, style.vAlign);
        // caretBox is centred on the glyph's left edge, so adding half its width gives that edge
        // back. Neighbours on one row are joined: glyphs covering 10 to 18 and 18 to 25 become a
        // single band from 10 to 25.
        const render::Rect r{c.x + c.w / 2, c.y, layout.glyphs[i].advance, c.h};
        if (!selected.empty() && selected.back().y == r.y &&
            std::abs(selected.back().x + selected.back().w - r.x) < 0.5f)
            selected.back().w = r.x + r.w - selected.back().x;
        else
            selected.push_back(r);
    }
    if (text->empty() && !caret)
        return {};
    Color band = item.color;
    band.a *= 0.3f;
    return [text, caret, selected, c = rgba(item.color),
            b = rgba(band)](render::RgbaImage& out, const render::IRect* clip) {
        // The order matters: bands lie under the text and the caret goes over both.
        for (const render::Rect& r : selected)
            render::fillRect(out, r, b, clip);
        text->draw(out, clip);
        if (caret)
            render::fillRect(out, *caret, c, clip);
    };
}

// Rectangles that do not meet give a width or height of 0, not a negative one: columns 0 to 10
// against 20 to 30 give max(0, 10 - 20) = 0.
render::IRect intersect(const render::IRect& a, const render::IRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rows of a band: fixed, so the picture is the same whatever the number of threads.
constexpr int kBandRows = 32;

} // namespace

// Colours are left blank because a layout does not depend on them. With the same box size and
// style this finds the layout that drawing has already stored in the font.
render::TextLayout layoutLabel(const TextLabel& label) {
    std::vector<render::TextRun> runs;
    for (const TextRun& r : label.runs())
        if (!r.text.empty())
            runs.push_back({r.text, {}, r.bold});
    return render::Font::shared().layoutIn(rectOf(label.screenRect()), runs, labelStyle(label));
}

ScreenRect labelTextRect(const TextLabel& label) {
    const render::TextStyle style = labelStyle(label);
    const render::Rect r = render::Font::shared().textBounds(
        rectOf(label.screenRect()), layoutLabel(label), style.hAlign, style.vAlign);
    return {r.x, r.y, r.w, r.h};
}

// Measures the distance to each caret position, including the one after the last glyph, which is
// why the loop runs to size() inclusive. With carets at 10, 18 and 25, a point at 15 on that line
// is 5, 3 and 10 away, so the result is 1. Ties keep the lower index, and an empty label gives 0.
size_t labelCharacterAt(const TextLabel& label, Vec2 p) {
    const render::TextStyle style = labelStyle(label);
    const render::Rect box = rectOf(label.screenRect());
    render::Font& font = render::Font::shared();
    const render::TextLayout layout = layoutLabel(label);
    size_t best = 0;
    float bestDistance = 0;
    for (size_t i = 0; i <= layout.glyphs.size(); ++i) {
        const render::Rect c = font.caretBox(box, layout, i, style.hAlign, style.vAlign);
        // Another line counts as far away: the point's own line wins.
        const float off = p.y < c.y ? c.y - p.y : p.y > c.y + c.h ? p.y - c.y - c.h : 0.f;
        const float d = std::abs(c.x + c.w / 2 - p.x) + off * 1000.f;
        if (i == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

CanvasBandDraw prepareCanvases(Engine& engine, int width, int height) {
    struct Clipped {
        render::IRect clip;
        DrawOp draw;
    };
    std::vector<Clipped> ops;
    if (width <= 0 || height <= 0)
        return {};
    // List order is kept in ops and decides what covers what. Items whose clip holds no pixel of
    // the frame are skipped before the costly work of laying out text.
    for (const UiDrawItem& item : ui::drawList(engine)) {
        const render::IRect clip = pixelClip(item.clip, width, height);
        if (clip.empty() || !item.graphic)
            continue;
        DrawOp op;
        if (auto* label = dynamic_cast<const TextLabel*>(item.graphic))
            op = prepareLabel(*label, item);
        else if (auto* image = dynamic_cast<const Image*>(item.graphic))
            op = prepareImage(*image, item);
        else if (auto* picture = dynamic_cast<const PictureView*>(item.graphic))
            op = preparePicture(*picture, item);
        if (op)
            ops.push_back({clip, std::move(op)});
    }
    if (ops.empty())
        return {};
    // Takes over the operations, so the result can be drawn repeatedly. Each operation gets its
    // clip cut down to the band, which keeps its writes inside the band's rows.
    return [ops = std::move(ops)](render::RgbaImage& frame, const render::IRect& band) {
        for (const Clipped& op : ops) {
            const render::IRect clip = intersect(op.clip, band);
            if (!clip.empty())
                op.draw(frame, &clip);
        }
    };
}

void drawCanvasBands(const CanvasBandDraw& draw, render::RgbaImage& frame, int threads) {
    if (frame.empty() || !draw)
        return;
    // Each band draws every item in order over its own rows only.
    const size_t bands = size_t((frame.height + kBandRows - 1) / kBandRows);
    render::parallelFor(bands, threads, [&](size_t b) {
        const int y0 = int(b) * kBandRows;
        draw(frame, {0, y0, frame.width, std::min(kBandRows, frame.height - y0)});
    });
}

} // namespace platform
