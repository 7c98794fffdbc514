#pragma once

#include "platform/render/ImageDecode.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// The lines of a text file (analytics.jsonl), empty when it cannot be read.
inline std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

// Pixels that differ between two captures of the same size; -1 when they cannot be compared.
inline long differingPixels(const std::string& a, const std::string& b) {
    const auto x = platform::render::decodeImageFile(a);
    const auto y = platform::render::decodeImageFile(b);
    if (!x.ok() || !y.ok() || x.image.width != y.image.width || x.image.height != y.image.height)
        return -1;
    long n = 0;
    const size_t px = size_t(x.image.width) * size_t(x.image.height);
    const size_t channels = x.image.pixels.size() / px;
    for (size_t i = 0; i < px; ++i)
        for (size_t c = 0; c < std::min<size_t>(channels, 3); ++c)
            if (x.image.pixels[i * channels + c] != y.image.pixels[i * channels + c]) {
                ++n;
                break;
            }
    return n;
}

} // namespace testing_support
