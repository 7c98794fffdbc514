/*
 * Shrinks an image with a box filter, holding one row of sums besides the output. The constructor
 * maps source columns to target columns; addRow adds a row into the sums, and when the next source
 * row belongs to another target row, flushRow writes the averages and clears the sums. When the
 * sizes are equal, rows are copied instead.
 */
#include "platform/render/RowShrinker.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::render {

RowShrinker::Size RowShrinker::coverSize(int w, int h, int boxW, int boxH) {
    if (w <= 0 || h <= 0)
        return {0, 0};
    double scale = 1.0;
    // The larger ratio wins so that both sides cover: 400 x 200 for a 100 x 100 box gives
    // max(0.25, 0.5), hence 200 x 100.
    if (boxW > 0 && boxH > 0)
        scale = std::max(double(boxW) / w, double(boxH) / h);
    else if (boxW > 0)
        scale = double(boxW) / w;
    else if (boxH > 0)
        scale = double(boxH) / h;
    if (scale >= 1.0)
        return {w, h};
    return {std::clamp(int(std::ceil(w * scale)), 1, w),
            std::clamp(int(std::ceil(h * scale)), 1, h)};
}

// The target must not exceed the source on either side, as coverSize ensures: flushRow advances
// one output row at a time, and each target column needs a source column.
RowShrinker::RowShrinker(int srcWidth, int srcHeight, Size target)
    : srcWidth_(srcWidth), srcHeight_(srcHeight), out_(target.width, target.height) {
    if (target.width == srcWidth && target.height == srcHeight)
        return; // rows are copied as they come
    column_.resize(size_t(srcWidth));
    // Five columns shrunk to two map to 0, 0, 0, 1, 1. The product is taken in 64 bits so it
    // cannot overflow int.
    for (int x = 0; x < srcWidth; ++x)
        column_[size_t(x)] = int(int64_t(x) * target.width / srcWidth);
    sums_.assign(size_t(target.width) * 4, 0);
    counts_.assign(size_t(target.width), 0);
}

void RowShrinker::addRow(const uint8_t* rgba) {
    if (complete())
        return;
    const size_t rowBytes = size_t(out_.width) * 4;
    if (column_.empty()) {
        std::memcpy(&out_.pixels[size_t(srcRow_) * rowBytes], rgba, rowBytes);
        ++srcRow_;
        return;
    }
    for (int x = 0; x < srcWidth_; ++x) {
        const uint8_t* p = rgba + size_t(x) * 4;
        const size_t c = size_t(column_[size_t(x)]);
        uint64_t* s = &sums_[c * 4];
        s[0] += uint64_t(p[0]) * p[3];
        s[1] += uint64_t(p[1]) * p[3];
        s[2] += uint64_t(p[2]) * p[3];
        s[3] += p[3];
        ++counts_[c];
    }
    ++srcRow_;
    const int nextOutRow =
        srcRow_ >= srcHeight_ ? out_.height : int(int64_t(srcRow_) * out_.height / srcHeight_);
    if (nextOutRow != outRow_)
        flushRow();
}

void RowShrinker::flushRow() {
    uint8_t* row = &out_.pixels[size_t(outRow_) * size_t(out_.width) * 4];
    for (size_t c = 0; c < counts_.size(); ++c) {
        uint64_t* s = &sums_[c * 4];
        uint8_t* q = row + c * 4;
        const uint64_t n = std::max<uint32_t>(counts_[c], 1);
        // Colour is divided by the summed alpha and alpha by the pixel count, both rounded to
        // nearest. An opaque 200 beside a fully transparent pixel gives colour 200 and alpha (255
        // + 1) / 2 = 128.
        if (s[3] > 0)
            for (int k = 0; k < 3; ++k)
                q[k] = uint8_t((s[k] + s[3] / 2) / s[3]);
        else
            q[0] = q[1] = q[2] = 0;
        q[3] = uint8_t((s[3] + n / 2) / n);
        s[0] = s[1] = s[2] = s[3] = 0;
        counts_[c] = 0;
    }
    ++outRow_;
}

} // namespace platform::render
