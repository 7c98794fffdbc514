#include "platform/render/CanvasPass.h"

#include "platform/core/Engine.h"
#include "platform/render/Font.h"
#include "platform/render/Raster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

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
    const int x0 = int(std::ceil(double(r.x) - 0.5)), y0 = int(std::ceil(double(r.y) - 0.5));
    const int x1 = int(std::ceil(double(r.x + r.w) - 0.5));
    const int y1 = int(std::ceil(double(r.y + r.h) - 0.5));
    return render::clipRect({x0, y0, x1 - x0, y1 - y0}, width, height);
}

render::ImageView viewOf(const Texture* t) {
    if (!t || t->width() <= 0 || t->height() <= 0 ||
        t->pixels().size() < size_t(t->width()) * size_t(t->height()) * 4)
        return {};
    return {t->width(), t->height(), t->pixels().data()};
}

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

void drawImage(render::RgbaImage& out, const Image& image, const UiDrawItem& item,
               const render::IRect& clip) {
    ScreenRect rect = item.rect;
    const bool filled = image.kind == Image::Kind::Filled;
    const Texture* tex = image.sprite ? image.sprite->texture.get() : nullptr;
    const render::ImageView view = viewOf(tex);
    if (!view.usable() && !filled) {
        // A plain panel: no sampling needed.
        render::fillRect(out, rectOf(rect), rgba(item.color), &clip);
        return;
    }
    render::ImageDraw d;
    d.tint = rgba(item.color);
    if (filled) {
        d.fillMethod = fillMethod(image.fillMethod);
        d.fillAmount = std::clamp(image.fillAmount(), 0.f, 1.f);
        d.fillOrigin = image.fillOrigin;
        d.clockwise = image.fillClockwise;
    }
    if (!view.usable()) {
        d.sampling = render::Sampling::Nearest;
        render::drawImage(out, whitePixel(), rectOf(rect), d, &clip);
        return;
    }
    const Sprite& s = *image.sprite;
    const float tw = float(view.width), th = float(view.height);
    float sw = s.w, sh = s.h;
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
    render::drawImage(out, view, rectOf(rect), d, &clip);
}

void drawPicture(render::RgbaImage& out, const PictureView& picture, const UiDrawItem& item,
                 const render::IRect& clip) {
    const render::ImageView view = viewOf(picture.texture.get());
    if (!view.usable())
        return;
    render::ImageDraw d;
    d.tint = rgba(item.color);
    d.uv = {picture.uvRect.x, picture.uvRect.y, picture.uvRect.w, picture.uvRect.h};
    d.sampling = picture.texture->bilinear ? render::Sampling::Bilinear : render::Sampling::Nearest;
    render::drawImage(out, view, rectOf(picture.displayRect()), d, &clip);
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

void drawLabel(render::RgbaImage& out, const TextLabel& label, const UiDrawItem& item,
               const render::IRect& clip) {
    const float scale = label.rectArea() ? label.rectArea()->scale() : 1.f;
    render::TextStyle style;
    style.size = std::clamp(int(std::lround(label.fontSize * scale)), 1, 1000);
    style.hAlign = hAlign(label.alignment);
    style.vAlign = vAlign(label.alignment);
    style.wrap = label.wrap;
    // Coloured runs keep their own colour under the label's tint and group alpha.
    Color groupTint = label.tint;
    groupTint.a *= label.color.a > 0 ? item.color.a / (label.color.a * label.tint.a) : 0.f;
    std::vector<render::TextRun> runs;
    for (const TextRun& r : label.runs()) {
        if (r.text.empty())
            continue;
        const Color c = r.hasColor ? r.color * groupTint : item.color;
        runs.push_back({r.text, rgba(c), r.bold});
    }
    if (runs.empty())
        return;
    render::Font::shared().drawBox(out, rectOf(item.rect), runs, style, &clip);
}

} // namespace

void drawCanvases(Engine& engine, render::RgbaImage& frame) {
    for (const UiDrawItem& item : ui::drawList(engine)) {
        const render::IRect clip = pixelClip(item.clip, frame.width, frame.height);
        if (clip.empty() || !item.graphic)
            continue;
        if (auto* label = dynamic_cast<const TextLabel*>(item.graphic))
            drawLabel(frame, *label, item, clip);
        else if (auto* image = dynamic_cast<const Image*>(item.graphic))
            drawImage(frame, *image, item, clip);
        else if (auto* picture = dynamic_cast<const PictureView*>(item.graphic))
            drawPicture(frame, *picture, item, clip);
    }
}

} // namespace platform
