#pragma once

// FFmpeg's headers stay inside the device layer: only its .cpp files include this.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <memory>
#include <string>

namespace platform {

struct VideoFrame;

// One opened media input (a file, a stream, a capture device) with the decoder of its best
// video track, and the scaling of its pictures to RGBA. Shared by the video decoder and the
// camera capture.
class MediaInput {
public:
    struct FormatCloser {
        void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
    };
    struct CodecCloser {
        void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
    };
    struct ScaleFree {
        void operator()(SwsContext* s) const { sws_freeContext(s); }
    };
    struct PacketFree {
        void operator()(AVPacket* p) const { av_packet_free(&p); }
    };
    struct FrameFree {
        void operator()(AVFrame* f) const { av_frame_free(&f); }
    };
    using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
    using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
    using Packet = std::unique_ptr<AVPacket, PacketFree>;
    using Frame = std::unique_ptr<AVFrame, FrameFree>;

    static std::string describe(int code);
    static Codec openDecoder(const AVStream* stream, std::string& why);
    // Seconds of a decoded picture from the start of its stream.
    static double secondsOf(const AVFrame* frame, const AVStream* stream);

    // Opens `url` (of `inputFormat`, or guessed when null) and reads its stream information;
    // `stop` interrupts a blocking open or read. `options` are consumed. False with error().
    bool open(const std::string& url, const AVInputFormat* inputFormat, AVDictionary** options,
              std::atomic<bool>* stop);
    // Opens the decoder of the best video track; false with error() when there is none.
    bool openVideo();

    AVFormatContext* format() const { return format_.get(); }
    int videoIndex() const { return videoIndex_; }
    AVCodecContext* video() const { return video_.get(); }
    const std::string& error() const { return error_; }

    // Scales a decoded picture to RGBA within maxWidth x maxHeight (0: no bound), keeping its
    // shape and never enlarging it. False when the scaler cannot be made.
    bool toRgba(const AVFrame* frame, int maxWidth, int maxHeight, VideoFrame& out);

private:
    Format format_;
    Codec video_;
    std::unique_ptr<SwsContext, ScaleFree> scale_;
    int videoIndex_ = -1;
    std::string error_;
};

} // namespace platform
