/*
 * Plays one media address on a worker thread: run() opens the input, sets up the decoders for
 * picture and sound, then reads packets until the end, an error or stop(). Decoded pictures go
 * through push() into a bounded queue, from which takeFrameDueBy() hands them to the frame loop,
 * while sound is resampled and passed straight to the audio output. One mutex guards the queue and
 * the state beside it. One condition variable serves both sides: the worker waiting for room, and
 * callers waiting for progress.
 */
#include "platform/device/MediaDecoder.h"

#include "platform/core/Log.h"
#include "platform/device/AudioOutput.h"
#include "platform/device/MediaInput.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <chrono>

namespace platform {

namespace {

// swr_free() takes the address of a pointer and nulls it; here that is only the local parameter.
struct ResampleFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
using Packet = MediaInput::Packet;
using Frame = MediaInput::Frame;
using Resample = std::unique_ptr<SwrContext, ResampleFree>;

} // namespace

MediaDecoder::MediaDecoder(std::string url, AudioOutput* audio)
    : url_(std::move(url)), audio_(audio) {}

MediaDecoder::~MediaDecoder() {
    stop();
}

// Does nothing while a thread is joinable, which includes one that has finished but was not yet
// joined by stop().
void MediaDecoder::start() {
    if (worker_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        // Set before the thread exists, so busy() and waitForProgress() called right after start()
        // do not take the worker for ended.
        running_ = true;
    }
    worker_ = std::thread([this] { run(); });
}

void MediaDecoder::stop() {
    {
        // Under the lock, so a worker between its queue check and its wait cannot miss it.
        std::lock_guard lock(mutex_);
        // Atomic as well, because FFmpeg's interrupt callback and the read loop look at it without
        // the lock.
        stopping_ = true;
    }
    // Wakes a push() waiting on a full queue; a blocked open or read ends through the interrupt
    // callback instead. Without both, the join could hang.
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

// Walks from the oldest picture and stops at the first later one. With 0.00, 0.04 and 0.08 queued
// and time 0.05, the first two are popped, 0.04 is returned and 0.08 stays.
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

// done_ alone is not enough: the worker may have ended with pictures still waiting in the queue.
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

// Compares against the queue size at entry, so pictures pushed earlier do not count as progress.
// Returns at once when the worker is not running.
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

// Blocks while kQueuedFrames pictures wait. Since one thread decodes both tracks, a full queue
// holds back the sound too. False means a stop was asked for and the picture is dropped.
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
    // Needed on each way out of run(); otherwise finished() would stay false. It takes the mutex
    // itself, so the caller must not hold it.
    auto finish = [this] {
        std::lock_guard lock(mutex_);
        done_ = true;
        running_ = false;
        changed_.notify_all();
    };

    MediaInput input;
    AVDictionary* options = nullptr;
    // Only files and web transfers; no other protocol an address might name.
    av_dict_set(&options, "protocol_whitelist", "file,http,https,tcp,tls", 0);
    // Counted in microseconds: 15 seconds for a network read or write.
    av_dict_set(&options, "rw_timeout", "15000000", 0);
    if (!input.open(url_, nullptr, &options, &stopping_)) {
        // The reason is stored before finish(), so whoever sees finished() can already read the
        // error.
        fail(input.error());
        finish();
        return;
    }
    AVFormatContext* format = input.format();
    // The container counts in AV_TIME_BASE units, a million to the second: 12500000 becomes 12.5.
    // An unknown length leaves duration_ at 0.
    if (format->duration != AV_NOPTS_VALUE) {
        std::lock_guard lock(mutex_);
        duration_ = double(format->duration) / AV_TIME_BASE;
    }

    std::string why;
    const bool video = input.openVideo();
    // The index is set even when the decoder failed to open, which tells an undecodable track
    // (logged) from an input without one (silent).
    const int videoIndex = input.videoIndex();
    if (videoIndex >= 0 && !video)
        log::warning("video pictures off: {}", input.error());
    int audioIndex = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            audioIndex = int(i); // the first audio track
            break;
        }
    MediaInput::Codec sound;
    Resample resample;
    if (audioIndex >= 0 && audio_ && audio_->isOpen()) {
        sound = MediaInput::openDecoder(format->streams[audioIndex], why);
        if (sound) {
            AVChannelLayout out{};
            av_channel_layout_default(&out, audio_->channels());
            SwrContext* swr = nullptr;
            // Converts whatever the decoder yields to interleaved 16-bit samples at the output's
            // own rate and channel count.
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
    // Either track is enough to go on: sound plays without pictures, and pictures without sound.
    if (!video && !resample) {
        fail("nothing to play in the video");
        finish();
        return;
    }

    Packet packet(av_packet_alloc());
    Frame frame(av_frame_alloc());
    std::vector<int16_t> samples;

    auto drainVideo = [&]() -> bool {
        // One packet may give no picture or several; the loop ends when the decoder wants more
        // input or is fully drained.
        while (avcodec_receive_frame(input.video(), frame.get()) == 0) {
            VideoFrame out;
            out.time = MediaInput::secondsOf(frame.get(), format->streams[videoIndex]);
            // Only the width is bounded, so 2560x1440 comes out as 1280x720.
            if (!input.toRgba(frame.get(), kMaxWidth, 0, out))
                return false;
            av_frame_unref(frame.get());
            if (!push(std::move(out)))
                return false;
        }
        return true;
    };
    auto drainSound = [&] {
        while (avcodec_receive_frame(sound.get(), frame.get()) == 0) {
            // An upper bound per channel that counts samples still held in the resampler, hence
            // the multiplication: room for 1024 in stereo needs 2048 values.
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
        int rc = av_read_frame(format, packet.get());
        if (rc < 0) {
            // An interrupted read also returns an error, so a requested stop is not logged as a
            // failure.
            if (rc != AVERROR_EOF && !stopping_)
                log::warning("video read ended early: {}", MediaInput::describe(rc));
            break;
        }
        if (video && packet->stream_index == videoIndex) {
            avcodec_send_packet(input.video(), packet.get());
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
            // A null packet switches the decoder to draining, which releases pictures it kept back
            // for reordering.
            avcodec_send_packet(input.video(), nullptr);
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
