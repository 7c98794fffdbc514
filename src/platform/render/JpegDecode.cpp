#include "platform/render/JpegDecode.h"

#include "platform/render/RowShrinker.h"

#include <fmt/format.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <jpeglib.h>

namespace platform::render {
namespace {

// A crafted progressive picture can hold thousands of tiny scans, each a pass over the image.
constexpr int kMaxScans = 500;

// The library reports errors by calling back; the callback jumps back to decodeJpeg. Every C++
// object lives here, made before the jump point, so the jump skips no destructor.
struct JpegJob {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    bool warned = false;
    bool headerRead = false;
    std::string refusal;
    std::vector<uint8_t> row;
    std::optional<RowShrinker> shrinker;
};

JpegJob& jobOf(j_common_ptr c) {
    return *static_cast<JpegJob*>(c->client_data);
}

[[noreturn]] void jumpOut(JpegJob& job) {
    std::longjmp(job.jump, 1);
}

void onError(j_common_ptr c) {
    JpegJob& job = jobOf(c);
    c->err->format_message(c, job.message);
    jumpOut(job);
}

// Corrupt data is only a warning to the library (it fills in grey and goes on); a picture
// that needed patching is refused rather than shown half grey.
void onMessage(j_common_ptr c, int level) {
    JpegJob& job = jobOf(c);
    if (level < 0 && !job.warned) {
        job.warned = true;
        c->err->format_message(c, job.message);
    }
}

void onProgress(j_common_ptr c) {
    auto* d = reinterpret_cast<j_decompress_ptr>(c);
    if (d->input_scan_number > kMaxScans) {
        JpegJob& job = jobOf(c);
        std::snprintf(job.message, sizeof job.message, "more than %d scans", kMaxScans);
        jumpOut(job);
    }
}

} // namespace

DecodeResult decodeJpeg(std::span<const uint8_t> bytes, const DecodeLimits& limits) {
    auto job = std::make_unique<JpegJob>();
    jpeg_decompress_struct& info = job->info;
    info.err = jpeg_std_error(&job->errors);
    job->errors.error_exit = onError;
    job->errors.emit_message = onMessage;
    info.client_data = job.get();

    if (setjmp(job->jump)) {
        jpeg_destroy_decompress(&info);
        return DecodeResult::failure(fmt::format(
            "image {} is damaged ({})", job->headerRead ? "data" : "header", job->message));
    }
    jpeg_create_decompress(&info);
    job->progress.progress_monitor = onProgress;
    info.progress = &job->progress;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    job->headerRead = true;
    if (job->warned)
        jumpOut(*job);
    job->refusal = sizeRefusal(info.image_width, info.image_height, limits);
    if (job->refusal.empty() && info.jpeg_color_space != JCS_GRAYSCALE &&
        info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB)
        job->refusal = "image has an unsupported colour space";
    if (!job->refusal.empty()) {
        jpeg_destroy_decompress(&info);
        return DecodeResult::failure(std::move(job->refusal));
    }
    // Progressive pictures keep every coefficient: bound that store by the pixel limit.
    info.mem->max_memory_to_use = long(limits.maxPixels) * 8 + (16L << 20);

    const auto target = RowShrinker::coverSize(int(info.image_width), int(info.image_height),
                                               limits.shownWidth, limits.shownHeight);
    // The library shrinks by eighths while decoding; the row shrinker does the rest.
    info.scale_denom = 8;
    info.scale_num = 8;
    while (info.scale_num > 1 &&
           (info.image_width * (info.scale_num - 1) + 7) / 8 >= unsigned(target.width) &&
           (info.image_height * (info.scale_num - 1) + 7) / 8 >= unsigned(target.height))
        --info.scale_num;
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    const int w = int(info.output_width), h = int(info.output_height);
    job->row.resize(size_t(w) * 4);
    job->shrinker.emplace(w, h,
                          RowShrinker::Size{std::min(w, target.width), std::min(h, target.height)});
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {job->row.data()};
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            break;
        job->shrinker->addRow(job->row.data());
    }
    if (!job->shrinker->complete()) {
        std::snprintf(job->message, sizeof job->message, "the picture ends early");
        jumpOut(*job);
    }
    jpeg_finish_decompress(&info);
    if (job->warned)
        jumpOut(*job);
    jpeg_destroy_decompress(&info);
    DecodeResult r;
    r.image = job->shrinker->take();
    return r;
}

} // namespace platform::render
