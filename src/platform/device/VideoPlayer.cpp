/*
 * Plays a media address by running a decoder beside an audio output, and hands any other web
 * address to the system browser. Starting playback creates both objects and resets the clock; the
 * frame callback then advances that clock, shows the picture that is due and looks for failure or
 * the end. Whichever way playback finishes, it goes through the same stop routine before the final
 * state is set.
 */
#include "platform/device/VideoPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/AppServices.h"
#include "platform/device/AudioOutput.h"
#include "platform/device/MediaDecoder.h"
#include "platform/text/Text.h"
#include "platform/ui/PictureView.h"

#include <array>

namespace platform {

namespace {
constexpr int kSampleRate = 48000;
constexpr int kChannels = 2;

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// The checks run on a lower-cased copy, so case does not matter. Local paths pass whatever their
// extension; http(s) addresses need a known one.
bool VideoPlayer::isDirectMedia(const std::string& url) {
    const std::string lower = text::toLowerAscii(url);
    if (startsWith(lower, "file://") || startsWith(lower, "/"))
        return true;
    if (!startsWith(lower, "http://") && !startsWith(lower, "https://"))
        return false;
    // The path's extension, without query or fragment.
    std::string_view path(lower);
    // Cut first, so that "clip.MP4?t=5" is tested as "clip.mp4" and matches. With neither mark
    // present, the whole address is kept.
    path = path.substr(0, path.find_first_of("?#"));
    static constexpr std::array<std::string_view, 7> kinds = {".mp4", ".m4v", ".mov", ".webm",
                                                              ".mkv", ".ogv", ".avi"};
    for (auto kind : kinds)
        if (path.size() > kind.size() && path.substr(path.size() - kind.size()) == kind)
            return true;
    return false;
}

void VideoPlayer::setUrl(const std::string& url) {
    url_ = url;
    if (playOnUrl)
        play();
}

void VideoPlayer::play() {
    // Ends any earlier playback first, so a second call restarts instead of running two decoders.
    stop();
    if (url_.empty()) {
        log::warning("video player: no address to play");
        state_ = State::Failed;
        return;
    }
    if (!isDirectMedia(url_)) {
        // A video site plays its own page; the browser shows it.
        if (!isWebUrl(url_)) {
            log::error("video player: refused an address that is not a web page");
            state_ = State::Failed;
            return;
        }
        engine().appServices().openUrl(url_);
        state_ = State::InBrowser;
        return;
    }
    std::string source = url_;
    if (startsWith(text::toLowerAscii(source), "file://"))
        source = source.substr(7);
    // The decoder gets a raw pointer to this output, so the output must be created first and
    // outlive the decoder's work.
    audio_ = std::make_shared<AudioOutput>();
    audio_->open(kSampleRate, kChannels);
    decoder_ = std::make_shared<MediaDecoder>(source, audio_.get());
    decoder_->start();
    watchDecoder();
    time_ = 0;
    state_ = State::Playing;
}

// The probes hold the decoder weakly, so they don't keep it alive after stop(); once it is gone
// they report no activity and wait for nothing.
void VideoPlayer::watchDecoder() {
    // The headless runner and tests give the decoder real time while it works.
    std::weak_ptr<MediaDecoder> weak = decoder_;
    engine().addActivityProbe(
        [weak] {
            auto d = weak.lock();
            return d && d->busy();
        },
        [weak](int millis) {
            if (auto d = weak.lock())
                d->waitForProgress(millis);
        });
}

void VideoPlayer::stop() {
    // The decoder is stopped and let go before the audio output it writes to. Only Playing falls
    // back to Idle, so a state such as Ended or Failed survives a later stop().
    if (decoder_)
        decoder_->stop();
    decoder_.reset();
    audio_.reset();
    if (state_ == State::Playing)
        state_ = State::Idle;
}

void VideoPlayer::everyFrame() {
    if (state_ != State::Playing || !decoder_)
        return;
    // Unscaled time keeps the video at its own speed when the game's time scale changes.
    time_ += engine().unscaledDeltaTime();
    if (auto frame = decoder_->takeFrameDueBy(time_)) {
        // One texture is refilled for each picture. stop() leaves it alone, so the last picture
        // stays on the screen.
        if (!picture_)
            picture_ = std::make_shared<Texture>();
        picture_->assign(frame->width, frame->height, std::move(frame->rgba));
        if (screen)
            screen->texture = picture_;
    }
    if (decoder_->failed()) {
        // The error text is read before stop() releases the decoder, and Failed is set after it
        // because stop() would leave Idle.
        log::error("video player: {}", decoder_->error());
        stop();
        state_ = State::Failed;
        return;
    }
    // Decoding can run ahead of the clock: a 10 second video fully decoded at second 8 still plays
    // on until the clock reaches 10.
    if (decoder_->finished() && time_ >= decoder_->duration()) {
        stop();
        state_ = State::Ended;
        // Raised last, so a handler may call play() without its new state being overwritten here.
        ended();
    }
}

void VideoPlayer::onDestroyed() {
    stop();
}

} // namespace platform
