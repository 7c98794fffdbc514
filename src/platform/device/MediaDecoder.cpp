#include "platform/device/MediaDecoder.h"

#include "platform/core/Log.h"
#include "platform/device/AudioOutput.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <chrono>

namespace platform {

namespace {

std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct ScaleFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct ResampleFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Scale = std::unique_ptr<SwsContext, ScaleFree>;
using Resample = std::unique_ptr<SwrContext, ResampleFree>;

int interrupted(void* self) {
    return static_cast<std::atomic<bool>*>(self)->load() ? 1 : 0;
}

Codec openDecoder(const AVStream* stream, std::string& why) {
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

double secondsOf(const AVFrame* frame, const AVStream* stream) {
    int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE)
        pts = frame->pts;
    if (pts == AV_NOPTS_VALUE)
        return 0;
    int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    return double(pts - start) * av_q2d(stream->time_base);
}

} // namespace

MediaDecoder::MediaDecoder(std::string url, AudioOutput* audio)
    : url_(std::move(url)), audio_(audio) {}

MediaDecoder::~MediaDecoder() {
    stop();
}

void MediaDecoder::start() {
    if (worker_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        running_ = true;
    }
    worker_ = std::thread([this] { run(); });
}

void MediaDecoder::stop() {
    {
        // Under the lock, so a worker between its queue check and its wait cannot miss it.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

std::optional<VideoFrame> MediaDecoder::takeFrameDueBy(double time) {
    std::optional<VideoFrame> due;
    {
        std::lock_guard lock(mutex_);
        while (!frames_.empty() && frames_.front().time <= time) {
            due = std::move(frames_.front());
            frames_.pop_front();
        }
    }
    if (due)
        changed_.notify_all();
    return due;
}

bool MediaDecoder::finished() const {
    std::lock_guard lock(mutex_);
    return done_ && frames_.empty();
}

bool MediaDecoder::failed() const {
    std::lock_guard lock(mutex_);
    return !error_.empty();
}

std::string MediaDecoder::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

double MediaDecoder::duration() const {
    std::lock_guard lock(mutex_);
    return duration_;
}

bool MediaDecoder::busy() const {
    std::lock_guard lock(mutex_);
    return running_ && frames_.size() < kQueuedFrames;
}

void MediaDecoder::waitForProgress(int millis) {
    std::unique_lock lock(mutex_);
    const auto queued = frames_.size();
    changed_.wait_for(lock, std::chrono::milliseconds(millis),
                      [&] { return !running_ || frames_.size() != queued; });
}

void MediaDecoder::fail(std::string why) {
    std::lock_guard lock(mutex_);
    error_ = std::move(why);
}

bool MediaDecoder::push(VideoFrame frame) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || frames_.size() < kQueuedFrames; });
    if (stopping_)
        return false;
    frames_.push_back(std::move(frame));
    changed_.notify_all();
    return true;
}

void MediaDecoder::run() {
    auto finish = [this] {
        std::lock_guard lock(mutex_);
        done_ = true;
        running_ = false;
        changed_.notify_all();
    };

    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        fail("out of memory");
        finish();
        return;
    }
    raw->interrupt_callback = {&interrupted, &stopping_};
    AVDictionary* options = nullptr;
    // Only files and web transfers; no other protocol an address might name.
    av_dict_set(&options, "protocol_whitelist", "file,http,https,tcp,tls", 0);
    av_dict_set(&options, "rw_timeout", "15000000", 0);
    int rc = avformat_open_input(&raw, url_.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (rc < 0) {
        fail("cannot open the video: " + describe(rc));
        finish();
        return;
    }
    Format format(raw);
    if ((rc = avformat_find_stream_info(format.get(), nullptr)) < 0) {
        fail("cannot read the video: " + describe(rc));
        finish();
        return;
    }
    if (format->duration != AV_NOPTS_VALUE) {
        std::lock_guard lock(mutex_);
        duration_ = double(format->duration) / AV_TIME_BASE;
    }

    std::string why;
    const int videoIndex =
        av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    int audioIndex = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            audioIndex = int(i); // the first audio track
            break;
        }
    Codec video = videoIndex >= 0 ? openDecoder(format->streams[videoIndex], why) : nullptr;
    if (videoIndex >= 0 && !video)
        log::warning("video pictures off: {}", why);
    Codec sound;
    Resample resample;
    if (audioIndex >= 0 && audio_ && audio_->isOpen()) {
        sound = openDecoder(format->streams[audioIndex], why);
        if (sound) {
            AVChannelLayout out{};
            av_channel_layout_default(&out, audio_->channels());
            SwrContext* swr = nullptr;
            if (swr_alloc_set_opts2(&swr, &out, AV_SAMPLE_FMT_S16, audio_->sampleRate(),
                                    &sound->ch_layout, sound->sample_fmt, sound->sample_rate, 0,
                                    nullptr) == 0 &&
                swr_init(swr) == 0)
                resample.reset(swr);
            else
                swr_free(&swr);
            av_channel_layout_uninit(&out);
        }
    }
    if (!video && !resample) {
        fail("nothing to play in the video");
        finish();
        return;
    }

    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    Scale scale;
    std::vector<int16_t> samples;

    auto drainVideo = [&]() -> bool {
        while (avcodec_receive_frame(video.get(), frame.get()) == 0) {
            int w = frame->width, h = frame->height;
            int outW = w, outH = h;
            if (outW > kMaxWidth) {
                outH = std::max(1, int(int64_t(h) * kMaxWidth / w));
                outW = kMaxWidth;
            }
            scale.reset(sws_getCachedContext(scale.release(), w, h, AVPixelFormat(frame->format),
                                             outW, outH, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                             nullptr, nullptr));
            if (!scale)
                return false;
            VideoFrame out;
            out.time = secondsOf(frame.get(), format->streams[videoIndex]);
            out.width = outW;
            out.height = outH;
            out.rgba.resize(size_t(outW) * size_t(outH) * 4);
            uint8_t* planes[4] = {out.rgba.data(), nullptr, nullptr, nullptr};
            int strides[4] = {outW * 4, 0, 0, 0};
            sws_scale(scale.get(), frame->data, frame->linesize, 0, h, planes, strides);
            av_frame_unref(frame.get());
            if (!push(std::move(out)))
                return false;
        }
        return true;
    };
    auto drainSound = [&] {
        while (avcodec_receive_frame(sound.get(), frame.get()) == 0) {
            const int room = swr_get_out_samples(resample.get(), frame->nb_samples);
            samples.resize(size_t(std::max(room, 0)) * size_t(audio_->channels()));
            uint8_t* out[1] = {reinterpret_cast<uint8_t*>(samples.data())};
            int got =
                swr_convert(resample.get(), out, room,
                            const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            if (got > 0)
                audio_->queue(samples.data(), size_t(got) * size_t(audio_->channels()));
            av_frame_unref(frame.get());
        }
    };

    while (!stopping_) {
        rc = av_read_frame(format.get(), packet.get());
        if (rc < 0) {
            if (rc != AVERROR_EOF && !stopping_)
                log::warning("video read ended early: {}", describe(rc));
            break;
        }
        if (video && packet->stream_index == videoIndex) {
            avcodec_send_packet(video.get(), packet.get());
            if (!drainVideo()) {
                av_packet_unref(packet.get());
                break;
            }
        } else if (resample && packet->stream_index == audioIndex) {
            avcodec_send_packet(sound.get(), packet.get());
            drainSound();
        }
        av_packet_unref(packet.get());
    }
    if (!stopping_) {
        // What the decoders still hold.
        if (video) {
            avcodec_send_packet(video.get(), nullptr);
            drainVideo();
        }
        if (resample) {
            avcodec_send_packet(sound.get(), nullptr);
            drainSound();
        }
    }
    finish();
}

} // namespace platform
