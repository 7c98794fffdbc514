#pragma once

#include "platform/render/Image.h"

#include <cstdint>
#include <vector>

namespace platform::render {

// Builds a picture that arrives one RGBA row at a time (top row first) at a smaller size, so a
// large picture never has to be held whole. Each target pixel is the average of the source
// pixels it covers, colour weighted by alpha so transparent pixels lend no colour.
class RowShrinker {
public:
    // The size a w x h picture is shrunk to so it still covers a box of boxW x boxH, keeping its
    // shape; never larger than w x h. A box side of 0 puts no bound on that side.
    struct Size {
        int width = 0;
        int height = 0;
    };
    static Size coverSize(int w, int h, int boxW, int boxH);

    RowShrinker(int srcWidth, int srcHeight, Size target);

    // Takes the next source row (srcWidth * 4 bytes); rows past the last are ignored.
    void addRow(const uint8_t* rgba);
    bool complete() const { return srcRow_ >= srcHeight_; }
    RgbaImage take() { return std::move(out_); }

private:
    void flushRow();

    int srcWidth_ = 0;
    int srcHeight_ = 0;
    int srcRow_ = 0;
    int outRow_ = 0;
    RgbaImage out_;
    std::vector<int> column_;      // target column of each source column
    std::vector<uint64_t> sums_;   // per target column: r*a, g*a, b*a, a
    std::vector<uint32_t> counts_; // source pixels summed per target column
};

} // namespace platform::render
