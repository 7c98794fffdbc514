#include "platform/render/Png.h"

#include "platform/render/PackRows.h"
#include "platform/render/Parallel.h"
#include "platform/render/RunDeflate.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace platform::render {
namespace {

// Filtered bytes compressed as one independent piece of the stream. Each piece starts with an
// empty window, which costs little ratio at this size and lets pieces compress in parallel.
constexpr size_t kChunkBytes = 256 * 1024;

void putU32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t b[4];
    putU32(b, v);
    out.insert(out.end(), b, b + 4);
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

// A raw-deflate stream per thread, reset for every chunk the thread takes.
class Deflater {
public:
    ~Deflater() {
        if (ready_)
            deflateEnd(&stream_);
    }

    z_stream* get(int level) {
        if (ready_ && level_ != level) {
            deflateEnd(&stream_);
            ready_ = false;
        }
        if (!ready_) {
            stream_ = z_stream{};
            if (deflateInit2(&stream_, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
                return nullptr;
            ready_ = true;
            level_ = level;
        } else if (deflateReset(&stream_) != Z_OK) {
            return nullptr;
        }
        return &stream_;
    }

private:
    z_stream stream_{};
    bool ready_ = false;
    int level_ = 0;
};

struct Layout {
    const uint8_t* pixels;
    int width, height;
    int srcChannels; // 4 with outChannels 3 drops alpha on the way
    int outChannels;
    size_t stride;
    size_t rowBytes; // output row without the filter byte
    PngFilter filter;
    int level;
};

// One piece of the zlib stream, already framed as an IDAT chunk except for its CRC when it is
// the last (the stream's checksum still has to follow).
struct Piece {
    std::vector<uint8_t> bytes;
    uint32_t adler = 1;
    size_t filteredSize = 0;
    uint32_t crc = 0; // over type and data written so far
    bool ok = false;
    bool opaque = true; // every alpha dropped on the way was 255
};

const uint8_t* sourceRow(const Layout& l, int y) {
    return l.pixels + size_t(y) * l.stride;
}

// The source row as packed output pixels (alpha dropped when asked); clears opaque when a
// dropped alpha was not 255.
const uint8_t* packedRow(const Layout& l, int y, uint8_t* scratch, bool& opaque) {
    const uint8_t* src = sourceRow(l, y);
    if (l.srcChannels == l.outChannels)
        return src;
    opaque = pack::rgbRow(src, nullptr, size_t(l.width), scratch) && opaque;
    return scratch;
}

// Returns false when an alpha dropped on the way was not 255.
bool filterRows(const Layout& l, int y0, int y1, uint8_t* out) {
    const size_t n = l.rowBytes;
    bool opaque = true;
    if (l.filter == PngFilter::Up && l.srcChannels == 4 && l.outChannels == 3) {
        // Packing and filtering in one pass: the difference of packed rows is the packed
        // difference.
        for (int y = y0; y < y1; ++y) {
            uint8_t* dst = out + size_t(y - y0) * (n + 1);
            dst[0] = y > 0 ? 2 : 0;
            opaque = pack::rgbRow(sourceRow(l, y), y > 0 ? sourceRow(l, y - 1) : nullptr,
                                  size_t(l.width), dst + 1) &&
                     opaque;
        }
        return opaque;
    }
    thread_local std::vector<uint8_t> scratch;
    scratch.resize(n * 4);
    uint8_t* curBuf = scratch.data();
    uint8_t* prevBuf = curBuf + n;
    uint8_t* sub = prevBuf + n;
    uint8_t* up = sub + n;
    const uint8_t* prev = y0 > 0 ? packedRow(l, y0 - 1, prevBuf, opaque) : nullptr;
    for (int y = y0; y < y1; ++y) {
        const uint8_t* row = packedRow(l, y, curBuf, opaque);
        uint8_t* dst = out + size_t(y - y0) * (n + 1);
        switch (l.filter) {
        case PngFilter::None:
            dst[0] = 0;
            std::memcpy(dst + 1, row, n);
            break;
        case PngFilter::Sub:
            dst[0] = 1;
            filterSub(dst + 1, row, n, l.outChannels);
            break;
        case PngFilter::Up:
            dst[0] = prev ? 2 : 0;
            filterUp(dst + 1, row, prev, n);
            break;
        case PngFilter::Adaptive: {
            filterSub(sub, row, n, l.outChannels);
            filterUp(up, row, prev, n);
            const unsigned long costs[3] = {rowCost(row, n), rowCost(sub, n),
                                            prev ? rowCost(up, n) : ~0ul};
            const int best = int(std::min_element(costs, costs + 3) - costs);
            dst[0] = uint8_t(best);
            std::memcpy(dst + 1, best == 0 ? row : best == 1 ? sub : up, n);
            break;
        }
        }
        prev = row;
        if (row == curBuf)
            std::swap(curBuf, prevBuf); // keep the packed row as the next one's previous
    }
    return opaque;
}

bool deflateInto(z_stream& s, const uint8_t* data, size_t size, bool last,
                 std::vector<uint8_t>& out) {
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    s.next_in = const_cast<Bytef*>(data);
    s.avail_in = uInt(size);
    size_t used = out.size();
    out.resize(used + deflateBound(&s, uLong(size)) + 16);
    for (;;) {
        s.next_out = out.data() + used;
        s.avail_out = uInt(out.size() - used);
        const int ret = deflate(&s, flush);
        used = out.size() - s.avail_out;
        if (ret == Z_STREAM_END || (ret == Z_OK && !last && s.avail_in == 0 && s.avail_out > 0))
            break;
        if (ret != Z_OK && ret != Z_BUF_ERROR)
            return false;
        out.resize(out.size() + out.size() / 2 + 64);
    }
    out.resize(used);
    return true;
}

void encodePiece(const Layout& l, int y0, int y1, bool first, bool last, bool needOpaque,
                 Piece& piece) {
    thread_local std::vector<uint8_t> filtered;
    thread_local Deflater deflater;
    piece.filteredSize = size_t(y1 - y0) * (l.rowBytes + 1);
    filtered.resize(piece.filteredSize);
    piece.opaque = filterRows(l, y0, y1, filtered.data());
    if (needOpaque && !piece.opaque)
        return;
    piece.adler = libdeflate_adler32(1, filtered.data(), filtered.size());

    auto& out = piece.bytes;
    out.assign(8, 0); // length and type, filled in below
    std::memcpy(out.data() + 4, "IDAT", 4);
    if (first) {
        // zlib header: deflate with a 32K window, the level class, check bits.
        const int cmf = 0x78;
        int flg = (l.level < 2 ? 0 : l.level < 6 ? 1 : l.level == 6 ? 2 : 3) << 6;
        flg += 31 - (cmf * 256 + flg) % 31;
        out.push_back(uint8_t(cmf));
        out.push_back(uint8_t(flg));
    }
    if (l.level == 1) {
        // The fastest level: runs and literals, which is most of what filtered frames hold.
        runDeflate(filtered.data(), filtered.size(), l.outChannels, last, out);
    } else {
        z_stream* s = deflater.get(l.level);
        if (!s || !deflateInto(*s, filtered.data(), filtered.size(), last, out))
            return;
    }
    const size_t dataBytes = out.size() - 8 + (last ? 4 : 0);
    if (dataBytes > 0x7fffffffu)
        return;
    putU32(out.data(), uint32_t(dataBytes));
    piece.crc = libdeflate_crc32(0, out.data() + 4, out.size() - 4);
    piece.ok = true;
}

// With opaque given, an alpha dropped on the way that is not 255 stops the encode: opaque is
// cleared and nothing is returned.
std::vector<uint8_t> encode(const Layout& l, int threads, bool* opaque = nullptr) {
    const size_t filteredRow = l.rowBytes + 1;
    const int rowsPerPiece =
        int(std::clamp<size_t>(kChunkBytes / filteredRow, 1, size_t(l.height)));
    const int pieceCount = (l.height + rowsPerPiece - 1) / rowsPerPiece;
    std::vector<Piece> pieces(static_cast<size_t>(pieceCount));
    std::atomic<bool> seeThrough{false};
    parallelFor(pieces.size(), threads, [&](size_t i) {
        if (opaque && seeThrough.load(std::memory_order_relaxed))
            return;
        const int y0 = int(i) * rowsPerPiece;
        const int y1 = std::min(l.height, y0 + rowsPerPiece);
        encodePiece(l, y0, y1, i == 0, i + 1 == pieces.size(), opaque != nullptr, pieces[i]);
        if (!pieces[i].opaque)
            seeThrough = true;
    });
    if (opaque) {
        *opaque = !seeThrough;
        if (seeThrough)
            return {};
    }

    uLong adler = 1;
    size_t total = 8 + 25 + 12;
    for (const Piece& p : pieces) {
        if (!p.ok)
            return {};
        adler = adler32_combine(adler, p.adler, z_off_t(p.filteredSize));
        total += p.bytes.size() + 4;
    }
    total += 4;

    std::vector<uint8_t> out;
    out.reserve(total);
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.insert(out.end(), signature, signature + 8);

    putU32(out, 13);
    const size_t ihdr = out.size();
    out.insert(out.end(), {'I', 'H', 'D', 'R'});
    putU32(out, uint32_t(l.width));
    putU32(out, uint32_t(l.height));
    out.push_back(8);                          // bit depth
    out.push_back(l.outChannels == 4 ? 6 : 2); // colour type: RGBA or RGB
    out.push_back(0);                          // deflate
    out.push_back(0);                          // adaptive filtering
    out.push_back(0);                          // no interlace
    putU32(out, libdeflate_crc32(0, out.data() + ihdr, out.size() - ihdr));

    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        out.insert(out.end(), p.bytes.begin(), p.bytes.end());
        if (i + 1 < pieces.size()) {
            putU32(out, p.crc);
            continue;
        }
        uint8_t trailer[4];
        putU32(trailer, uint32_t(adler));
        out.insert(out.end(), trailer, trailer + 4);
        putU32(out, libdeflate_crc32(p.crc, trailer, 4));
    }

    putU32(out, 0);
    const size_t iend = out.size();
    out.insert(out.end(), {'I', 'E', 'N', 'D'});
    putU32(out, libdeflate_crc32(0, out.data() + iend, 4));
    return out;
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
    const Layout l{pixels,   width,          height,
                   channels, channels,       stride,
                   rowBytes, options.filter, std::clamp(options.level, 1, 9)};
    return encode(l, options.threads);
}

std::vector<uint8_t> encodePng(const RgbImage& image, const PngOptions& options) {
    if (image.pixels.size() < size_t(image.width) * image.height * 3)
        return {};
    return encodePng(image.pixels.data(), image.width, image.height, 3, 0, options);
}

std::vector<uint8_t> encodePng(const RgbaView& view, const PngOptions& options) {
    if (view.empty() || view.stride < size_t(view.width) * 4)
        return {};
    // Packed to RGB row by row while filtering; no copy of the frame.
    const Layout rgb{view.pixels,
                     view.width,
                     view.height,
                     4,
                     3,
                     view.stride,
                     size_t(view.width) * 3,
                     options.filter,
                     std::clamp(options.level, 1, 9)};
    if (options.dropAlpha)
        return encode(rgb, options.threads);
    if (options.dropOpaqueAlpha) {
        // Frames are nearly always opaque: encode as RGB, checking alpha while packing, and
        // start again with alpha only when one is not 255.
        bool opaque = true;
        std::vector<uint8_t> out = encode(rgb, options.threads, &opaque);
        if (opaque)
            return out;
    }
    return encodePng(view.pixels, view.width, view.height, 4, view.stride, options);
}

std::vector<uint8_t> encodePng(const RgbaImage& image, const PngOptions& options) {
    if (image.empty() || image.pixels.size() < size_t(image.width) * size_t(image.height) * 4)
        return {};
    return encodePng(
        RgbaView{image.width, image.height, image.pixels.data(), size_t(image.width) * 4}, options);
}

} // namespace platform::render
