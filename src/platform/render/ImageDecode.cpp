/*
 * Decodes PNG or JPEG data from memory or from a file, and reports refusals as a message in the
 * result. decodeImageFile() reads the whole file and passes it to decodeImage(), which checks the
 * byte count and picks the decoder by the leading bytes, not by the file name. The same limits go
 * on to the chosen decoder, and sizeRefusal() tests declared dimensions against them.
 */
#include "platform/render/ImageDecode.h"

#include "platform/render/JpegDecode.h"
#include "platform/render/PngDecode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace platform::render {
namespace {

bool looksLikePng(std::span<const uint8_t> b) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size test comes first so that memcmp cannot read past a short buffer.
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool looksLikeJpeg(std::span<const uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff;
}

} // namespace

DecodeResult DecodeResult::failure(std::string message) {
    DecodeResult r;
    r.error = std::move(message);
    return r;
}

std::string sizeRefusal(long long w, long long h, const DecodeLimits& limits) {
    if (w <= 0 || h <= 0)
        return "image has no pixels";
    // The sides are tested before the product, so w * h is computed only for values within int
    // range and cannot overflow. With the default limits 8192x8192 passes both side tests but is
    // refused for its 67,108,864 pixels.
    if (w > limits.maxWidth || h > limits.maxHeight || w * h > limits.maxPixels)
        return fmt::format("image is too big ({}x{}, limit {}x{} and {} pixels)", w, h,
                           limits.maxWidth, limits.maxHeight, limits.maxPixels);
    return {};
}

DecodeResult decodeImage(std::span<const uint8_t> bytes, const DecodeLimits& limits) {
    if (bytes.empty())
        return DecodeResult::failure("image is empty");
    if (bytes.size() > limits.maxFileBytes)
        return DecodeResult::failure(fmt::format("image is too large ({} bytes, limit {})",
                                                 bytes.size(), limits.maxFileBytes));
    if (looksLikePng(bytes))
        return decodePng(bytes, limits);
    if (looksLikeJpeg(bytes))
        return decodeJpeg(bytes, limits);
    return DecodeResult::failure("image is neither PNG nor JPEG");
}

DecodeResult decodeImageFile(const std::string& path, const DecodeLimits& limits) {
    struct FileClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return DecodeResult::failure(
            fmt::format("cannot open image '{}': {}", path, std::strerror(errno)));
    // Read one byte past the limit to tell "exactly at the limit" from "longer".
    std::vector<uint8_t> bytes;
    const size_t cap = limits.maxFileBytes + 1;
    size_t got = 0;
    while (got < cap) {
        // The buffer starts at 65,536 bytes and then doubles what has been read, up to cap, so a
        // small file does not cost the full limit. After a short read there is still room past
        // got, so fread is not asked for zero bytes.
        bytes.resize(std::min(cap, std::max<size_t>(got * 2, 1 << 16)));
        const size_t n = std::fread(bytes.data() + got, 1, bytes.size() - got, file.get());
        got += n;
        if (n == 0)
            break;
    }
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(file.get()))
        return DecodeResult::failure(fmt::format("cannot read image '{}'", path));
    // Drops the unread tail of the buffer, so the decoder sees just the file's own bytes.
    bytes.resize(got);
    if (got > limits.maxFileBytes)
        return DecodeResult::failure(
            fmt::format("image '{}' is too large (over {} bytes)", path, limits.maxFileBytes));
    DecodeResult r = decodeImage(bytes, limits);
    if (!r.ok())
        r.error = fmt::format("'{}': {}", path, r.error);
    return r;
}

} // namespace platform::render
