#include "platform/render/Png.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace platform::render {
namespace {

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// One compressor per level, kept: allocating one costs more than encoding a small image.
libdeflate_compressor* compressorFor(int level) {
    thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> cache[13];
    level = std::clamp(level, 1, 12);
    if (!cache[level])
        cache[level].reset(libdeflate_alloc_compressor(level));
    return cache[level].get();
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

// Writes the chunk header; the caller appends the data and then calls endChunk.
size_t beginChunk(std::vector<uint8_t>& out, const char type[4], uint32_t length) {
    putU32(out, length);
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    return start;
}

void endChunk(std::vector<uint8_t>& out, size_t start) {
    putU32(out, libdeflate_crc32(0, out.data() + start, out.size() - start));
}

void filterNone(uint8_t* dst, const uint8_t* row, size_t n) {
    std::memcpy(dst, row, n);
}

void filterSub(uint8_t* dst, const uint8_t* row, size_t n, int bpp) {
    for (int i = 0; i < bpp; ++i)
        dst[i] = row[i];
    for (size_t i = bpp; i < n; ++i)
        dst[i] = uint8_t(row[i] - row[i - bpp]);
}

void filterUp(uint8_t* dst, const uint8_t* row, const uint8_t* prev, size_t n) {
    if (!prev) {
        std::memcpy(dst, row, n);
        return;
    }
    for (size_t i = 0; i < n; ++i)
        dst[i] = uint8_t(row[i] - prev[i]);
}

// Sum of the filtered bytes taken as signed values: the usual cheap estimate of how well a row
// will compress.
unsigned long rowCost(const uint8_t* p, size_t n) {
    unsigned long sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += unsigned(std::abs(int(int8_t(p[i]))));
    return sum;
}

} // namespace

std::vector<uint8_t> encodePng(const uint8_t* pixels, int width, int height, int channels,
                               size_t stride, const PngOptions& options) {
    if (!pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4))
        return {};
    const size_t rowBytes = size_t(width) * channels;
    if (stride == 0)
        stride = rowBytes;
    if (stride < rowBytes)
        return {};
    libdeflate_compressor* compressor = compressorFor(options.level);
    if (!compressor)
        return {};

    // Filtered scan lines: one filter-type byte then the row.
    std::vector<uint8_t> raw(size_t(height) * (rowBytes + 1));
    std::vector<uint8_t> scratch;
    if (options.filter == PngFilter::Adaptive)
        scratch.resize(rowBytes * 2);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + size_t(y) * stride;
        const uint8_t* prev = y > 0 ? row - stride : nullptr;
        uint8_t* dst = &raw[size_t(y) * (rowBytes + 1)];
        switch (options.filter) {
        case PngFilter::None:
            dst[0] = 0;
            filterNone(dst + 1, row, rowBytes);
            break;
        case PngFilter::Sub:
            dst[0] = 1;
            filterSub(dst + 1, row, rowBytes, channels);
            break;
        case PngFilter::Up:
            dst[0] = prev ? 2 : 0;
            filterUp(dst + 1, row, prev, rowBytes);
            break;
        case PngFilter::Adaptive: {
            uint8_t* sub = scratch.data();
            uint8_t* up = scratch.data() + rowBytes;
            filterSub(sub, row, rowBytes, channels);
            filterUp(up, row, prev, rowBytes);
            const unsigned long costs[3] = {rowCost(row, rowBytes), rowCost(sub, rowBytes),
                                            prev ? rowCost(up, rowBytes) : ~0ul};
            const int best = int(std::min_element(costs, costs + 3) - costs);
            dst[0] = uint8_t(best == 2 ? 2 : best);
            std::memcpy(dst + 1, best == 0 ? row : best == 1 ? sub : up, rowBytes);
            break;
        }
        }
    }

    const size_t bound = libdeflate_zlib_compress_bound(compressor, raw.size());
    std::vector<uint8_t> out;
    out.reserve(8 + 25 + 12 + bound + 12);
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.insert(out.end(), signature, signature + 8);

    size_t start = beginChunk(out, "IHDR", 13);
    putU32(out, uint32_t(width));
    putU32(out, uint32_t(height));
    out.push_back(8);                     // bit depth
    out.push_back(channels == 4 ? 6 : 2); // colour type: RGBA or RGB
    out.push_back(0);                     // deflate
    out.push_back(0);                     // adaptive filtering
    out.push_back(0);                     // no interlace
    endChunk(out, start);

    // One IDAT holding the whole stream; compress straight into the output buffer.
    const size_t lengthAt = out.size();
    start = beginChunk(out, "IDAT", 0);
    const size_t dataAt = out.size();
    out.resize(dataAt + bound);
    const size_t written =
        libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data() + dataAt, bound);
    if (written == 0 || written > 0x7fffffffu)
        return {};
    out.resize(dataAt + written);
    for (int i = 0; i < 4; ++i)
        out[lengthAt + i] = uint8_t(written >> (24 - 8 * i));
    endChunk(out, start);

    start = beginChunk(out, "IEND", 0);
    endChunk(out, start);
    return out;
}

std::vector<uint8_t> encodePng(const RgbImage& image, const PngOptions& options) {
    if (image.pixels.size() < size_t(image.width) * image.height * 3)
        return {};
    return encodePng(image.pixels.data(), image.width, image.height, 3, 0, options);
}

std::vector<uint8_t> encodePng(const RgbaImage& image, const PngOptions& options) {
    const size_t count = size_t(std::max(image.width, 0)) * std::max(image.height, 0);
    if (image.pixels.size() < count * 4)
        return {};
    if (options.dropOpaqueAlpha && count > 0) {
        bool opaque = true;
        for (size_t i = 3; i < count * 4 && opaque; i += 4)
            opaque = image.pixels[i] == 255;
        if (opaque) {
            const RgbImage rgb = readRectRgb(image, 0, 0, image.width, image.height);
            return encodePng(rgb, options);
        }
    }
    return encodePng(image.pixels.data(), image.width, image.height, 4, 0, options);
}

} // namespace platform::render
