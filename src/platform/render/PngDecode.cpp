#include "platform/render/PngDecode.h"

#include "platform/render/RowShrinker.h"

#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <png.h>

namespace platform::render {
namespace {

// Chunks that only describe or annotate the picture; skipping them spares their inflating and
// lets every remaining complaint of the library count as damage.
const png_byte kSkippedChunks[] = "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0"
                                  "sBIT\0sCAL\0sPLT\0sRGB\0tEXt\0tIME\0zTXt";

// The library reports errors by calling back and jumping to the point set in decodePng. Every
// C++ object lives here, made before the jump point, so the jump skips no destructor.
struct PngJob {
    std::span<const uint8_t> bytes;
    size_t at = 0;
    char message[200] = {};
    bool headerRead = false;
    std::string refusal;
    std::vector<uint8_t> pixels;
    std::optional<RowShrinker> shrinker;
};

void onError(png_structp png, png_const_charp message) {
    auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
    std::snprintf(job->message, sizeof job->message, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void onRead(png_structp png, png_bytep out, size_t n) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    if (job->bytes.size() - job->at < n)
        png_error(png, "the file ends early");
    std::memcpy(out, job->bytes.data() + job->at, n);
    job->at += n;
}

uint32_t bigEndian32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
           uint32_t(b[at + 3]);
}

} // namespace

DecodeResult decodePng(std::span<const uint8_t> bytes, const DecodeLimits& limits) {
    // The declared size comes first, straight from the header, before the library sees it.
    if (bytes.size() >= 24 && std::memcmp(&bytes[12], "IHDR", 4) == 0) {
        std::string refusal = sizeRefusal(bigEndian32(bytes, 16), bigEndian32(bytes, 20), limits);
        if (!refusal.empty())
            return DecodeResult::failure(std::move(refusal));
    }
    auto job = std::make_unique<PngJob>();
    job->bytes = bytes;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job.get(), onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return DecodeResult::failure("image decoder could not start");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return DecodeResult::failure(fmt::format(
            "image {} is damaged ({})", job->headerRead ? "data" : "header", job->message));
    }
    png_set_read_fn(png, job.get(), onRead);
    png_set_user_limits(png, png_uint_32(limits.maxWidth), png_uint_32(limits.maxHeight));
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks,
                                int(sizeof kSkippedChunks / 5));
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    // Extra image data and the like are errors, not warnings: the picture is refused.
    png_set_benign_errors(png, 0);
    png_read_info(png, info);
    job->headerRead = true;
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    job->refusal = sizeRefusal(w, h, limits);
    if (!job->refusal.empty()) {
        png_destroy_read_struct(&png, &info, nullptr);
        return DecodeResult::failure(std::move(job->refusal));
    }
    const int colour = png_get_color_type(png, info);
    if (colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparency)
        png_set_tRNS_to_alpha(png);
    png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !transparency)
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 4)
        png_error(png, "unexpected row layout");

    job->shrinker.emplace(
        int(w), int(h),
        RowShrinker::coverSize(int(w), int(h), limits.shownWidth, limits.shownHeight));
    if (passes == 1) {
        job->pixels.resize(size_t(w) * 4);
        for (png_uint_32 y = 0; y < h; ++y) {
            png_read_row(png, job->pixels.data(), nullptr);
            job->shrinker->addRow(job->pixels.data());
        }
    } else {
        // Interlaced rows fill in over several passes: the whole picture is needed first.
        job->pixels.resize(size_t(w) * h * 4);
        for (int pass = 0; pass < passes; ++pass)
            for (png_uint_32 y = 0; y < h; ++y)
                png_read_row(png, &job->pixels[size_t(y) * w * 4], nullptr);
        for (png_uint_32 y = 0; y < h; ++y)
            job->shrinker->addRow(&job->pixels[size_t(y) * w * 4]);
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    DecodeResult r;
    r.image = job->shrinker->take();
    return r;
}

} // namespace platform::render
