#pragma once

#include "support/JpegWrite.h"

#include <cstdint>
#include <vector>

namespace testing_support {

// Pictures built to break decoders: each starts as a valid JPEG and is then bent in one way.
inline std::vector<uint8_t> plainJpeg(int w = 64, int h = 48) {
    std::vector<uint8_t> rgb(size_t(w) * h * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = uint8_t(i * 7);
    return encodeJpeg(rgb.data(), w, h);
}

// Offset of the first segment with marker 0xff `marker`, or 0.
inline size_t jpegSegment(const std::vector<uint8_t>& j, uint8_t marker) {
    for (size_t i = 2; i + 4 < j.size(); ++i)
        if (j[i] == 0xff && j[i + 1] == marker)
            return i;
    return 0;
}

// A Huffman table whose sixteen code counts add up to far more than 256 symbols.
inline std::vector<uint8_t> jpegWithOverfullHuffmanTable() {
    auto j = plainJpeg();
    const size_t at = jpegSegment(j, 0xc4);
    for (size_t k = 0; k < 16; ++k)
        j[at + 5 + k] = 0xff;
    return j;
}

// The scan names table slots 3 that no segment ever fills.
inline std::vector<uint8_t> jpegUsingAnUndefinedTable() {
    auto j = plainJpeg();
    const size_t at = jpegSegment(j, 0xda);
    const int components = j[at + 4];
    for (int c = 0; c < components; ++c)
        j[at + 6 + size_t(c) * 2] = 0x33;
    return j;
}

// Every Huffman table segment taken out, so the scan uses tables nobody defined.
inline std::vector<uint8_t> jpegWithoutHuffmanTables() {
    auto j = plainJpeg();
    for (size_t at; (at = jpegSegment(j, 0xc4)) != 0;) {
        const size_t len = size_t(j[at + 2]) << 8 | j[at + 3];
        j.erase(j.begin() + long(at), j.begin() + long(at + 2 + len));
    }
    return j;
}

} // namespace testing_support
