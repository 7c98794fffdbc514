#include "platform/render/ImageDecode.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// Largest single allocation the decoder may make for the picture being decoded. The header
// bounds the pixel count, but a small compressed stream can still claim to expand to gigabytes;
// this cap turns that into a decode error instead of an out-of-memory.
thread_local size_t stbiAllocationCap = 0;

void* cappedMalloc(size_t size) {
    return size > stbiAllocationCap ? nullptr : std::malloc(size);
}
void* cappedRealloc(void* p, size_t size) {
    return size > stbiAllocationCap ? nullptr : std::realloc(p, size);
}
} // namespace

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MALLOC(sz) cappedMalloc(sz)
#define STBI_REALLOC(p, newsz) cappedRealloc(p, newsz)
#define STBI_FREE(p) std::free(p)
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform::render {
namespace {

struct StbiFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

DecodeResult fail(std::string message) {
    DecodeResult r;
    r.error = std::move(message);
    return r;
}

bool looksLikePng(std::span<const uint8_t> b) {
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool looksLikeJpeg(std::span<const uint8_t> b) {
    return b.size() >= 3 && b[0] == 0xff && b[1] == 0xd8 && b[2] == 0xff;
}

} // namespace

DecodeResult decodeImage(std::span<const uint8_t> bytes, const DecodeLimits& limits) {
    if (bytes.empty())
        return fail("image is empty");
    if (bytes.size() > limits.maxFileBytes || bytes.size() > size_t(INT32_MAX))
        return fail(fmt::format("image is too large ({} bytes, limit {})", bytes.size(),
                                limits.maxFileBytes));
    if (!looksLikePng(bytes) && !looksLikeJpeg(bytes))
        return fail("image is neither PNG nor JPEG");

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int len = int(bytes.size());
    int w = 0, h = 0, comp = 0;
    // The decoder's header check folds "too big" into "unknown type", so read PNG sizes here.
    if (looksLikePng(bytes) && bytes.size() >= 24 && std::memcmp(&bytes[12], "IHDR", 4) == 0) {
        auto be32 = [&](size_t at) {
            return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
                   uint32_t(bytes[at + 2]) << 8 | uint32_t(bytes[at + 3]);
        };
        const uint32_t pw = be32(16), ph = be32(20);
        if (pw > uint32_t(limits.maxWidth) || ph > uint32_t(limits.maxHeight) ||
            (long long)pw * ph > limits.maxPixels)
            return fail(fmt::format("image is too big ({}x{}, limit {}x{} and {} pixels)", pw, ph,
                                    limits.maxWidth, limits.maxHeight, limits.maxPixels));
    }
    stbiAllocationCap = 16u << 20; // reading the header needs only small buffers
    // The header alone tells the size, so a huge picture is refused before any allocation.
    if (!stbi_info_from_memory(data, len, &w, &h, &comp))
        return fail(fmt::format("image header is damaged ({})", stbi_failure_reason()));
    if (w <= 0 || h <= 0)
        return fail("image has no pixels");
    if (w > limits.maxWidth || h > limits.maxHeight || (long long)w * h > limits.maxPixels)
        return fail(fmt::format("image is too big ({}x{}, limit {}x{} and {} pixels)", w, h,
                                limits.maxWidth, limits.maxHeight, limits.maxPixels));

    // Room for 16-bit samples of four channels plus filter bytes, and headroom for small images.
    stbiAllocationCap = size_t(w) * h * 8 + size_t(h) * 2 + (16u << 20);
    int dw = 0, dh = 0;
    std::unique_ptr<stbi_uc, StbiFree> pixels(stbi_load_from_memory(data, len, &dw, &dh, &comp, 4));
    if (!pixels)
        return fail(fmt::format("image data is damaged ({})", stbi_failure_reason()));
    if (dw != w || dh != h)
        return fail("image size changed while decoding");

    DecodeResult r;
    r.image.width = w;
    r.image.height = h;
    r.image.pixels.assign(pixels.get(), pixels.get() + size_t(w) * h * 4);
    return r;
}

DecodeResult decodeImageFile(const std::string& path, const DecodeLimits& limits) {
    struct FileClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return fail(fmt::format("cannot open image '{}': {}", path, std::strerror(errno)));
    // Read one byte past the limit to tell "exactly at the limit" from "longer".
    std::vector<uint8_t> bytes;
    const size_t cap = limits.maxFileBytes + 1;
    size_t got = 0;
    while (got < cap) {
        bytes.resize(std::min(cap, std::max<size_t>(got * 2, 1 << 16)));
        const size_t n = std::fread(bytes.data() + got, 1, bytes.size() - got, file.get());
        got += n;
        if (n == 0)
            break;
    }
    if (std::ferror(file.get()))
        return fail(fmt::format("cannot read image '{}'", path));
    bytes.resize(got);
    if (got > limits.maxFileBytes)
        return fail(
            fmt::format("image '{}' is too large (over {} bytes)", path, limits.maxFileBytes));
    DecodeResult r = decodeImage(bytes, limits);
    if (!r.ok())
        r.error = fmt::format("'{}': {}", path, r.error);
    return r;
}

} // namespace platform::render
