/*
 * Wraps FFmpeg for one input: open() connects and reads the stream information, openVideo() sets
 * up the best video track's decoder, and toRgba() scales decoded pictures into RGBA buffers.
 * open() must succeed first, as openVideo() dereferences the format it stores. The FFmpeg objects
 * sit in unique_ptr members and are freed with the input.
 */
#include "platform/device/MediaInput.h"

#include "platform/device/MediaDecoder.h"

extern "C" {
#include <libavutil/error.h>
}

#include <algorithm>

namespace platform {

namespace {

constexpr size_t kScaleSlack = 256;

// FFmpeg calls this during blocking work and aborts on a nonzero answer. The flag behind the
// pointer must outlive the format context.
int interrupted(void* self) {
    return static_cast<std::atomic<bool>*>(self)->load() ? 1 : 0;
}

} // namespace

std::string MediaInput::describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Writes `why` only when it returns null; the local Codec frees a half-made context on those early
// returns.
MediaInput::Codec MediaInput::openDecoder(const AVStream* stream, std::string& why) {
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec) {
        why = "no decoder for the stream";
        return nullptr;
    }
    Codec ctx(avcodec_alloc_context3(codec));
    if (!ctx || avcodec_parameters_to_context(ctx.get(), stream->codecpar) < 0) {
        why = "cannot set up the decoder";
        return nullptr;
    }
    if (int rc = avcodec_open2(ctx.get(), codec, nullptr); rc < 0) {
        why = "cannot open the decoder: " + describe(rc);
        return nullptr;
    }
    return ctx;
}

// Subtracts the stream's own start: timestamp 270000 with start 90000 and a time base of 1/90000
// gives 2.0. A picture without any timestamp counts as 0.
double MediaInput::secondsOf(const AVFrame* frame, const AVStream* stream) {
    int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        pts = frame->pts;
    if (pts == AV_NOPTS_VALUE)
        return 0;
    int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    return double(pts - start) * av_q2d(stream->time_base);
}

bool MediaInput::open(const std::string& url, const AVInputFormat* inputFormat,
                      AVDictionary** options, std::atomic<bool>* stop) {
    // Allocated by hand because the interrupt callback has to be in place before the open begins.
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        av_dict_free(options);
        error_ = "out of memory";
        return false;
    }
    if (stop)
        raw->interrupt_callback = {&interrupted, stop};
    // On failure this call frees the context itself, so format_ takes ownership only after
    // success.
    int rc = avformat_open_input(&raw, url.c_str(), inputFormat, options);
    // The open leaves unrecognised entries in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(options);
    if (rc < 0) {
        error_ = "cannot open: " + describe(rc);
        return false;
    }
    format_.reset(raw);
    if ((rc = avformat_find_stream_info(format_.get(), nullptr)) < 0) {
        error_ = "cannot read: " + describe(rc);
        return false;
    }
    return true;
}

bool MediaInput::openVideo() {
    videoIndex_ = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex_ < 0) {
        error_ = "no video track";
        return false;
    }
    video_ = openDecoder(format_->streams[videoIndex_], error_);
    return bool(video_);
}

bool MediaInput::toRgba(const AVFrame* frame, int maxWidth, int maxHeight, VideoFrame& out) {
    const int w = frame->width, h = frame->height;
    if (w <= 0 || h <= 0)
        return false;
    double factor = 1.0;
    if (maxWidth > 0)
        factor = std::min(factor, double(maxWidth) / w);
    if (maxHeight > 0)
        factor = std::min(factor, double(maxHeight) / h);
    // Rounding down could reach zero: 4000x2 at a width bound of 1280 has factor 0.32 and height
    // 0.64, which is raised to 1.
    const int outW = std::max(1, int(w * factor));
    const int outH = std::max(1, int(h * factor));
    // The call reuses the old context when sizes and format match, and otherwise frees it and
    // makes another. Ownership is therefore released first, or the old one would be freed twice.
    scale_.reset(sws_getCachedContext(scale_.release(), w, h, AVPixelFormat(frame->format), outW,
                                      outH, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                      nullptr));
    if (!scale_)
        return false;
    out.width = outW;
    out.height = outH;
    // The scaler's vector code may write a little past the last row: room for it, then trimmed
    // (the capacity stays, so nothing moves).
    const size_t bytes = size_t(outW) * size_t(outH) * 4;
    out.rgba.resize(bytes + kScaleSlack);
    uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
    int strides[4] = {outW * 4, 0, 0, 0};
    sws_scale(scale_.get(), frame->data, frame->linesize, 0, h, planes, strides);
    out.rgba.resize(bytes);
    return true;
}

} // namespace platform
