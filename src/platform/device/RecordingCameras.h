#pragma once

#include "platform/device/CameraDevices.h"
#include "platform/render/Texture.h"

#include <vector>

namespace platform {

// A camera double: it plays at once, fails the first `failures` starts, or with `hang` never
// answers. Every capture made stays readable through `made` after its user has let it go.
class RecordingCameras : public CameraDevices {
public:
    struct Record {
        int width = 0, height = 0;
        bool played = false, playing = false, stopped = false, released = false;
        bool hung = false;
        int aliveWhenMade = 0; // captures not yet let go when this one was made
    };

    class Capture : public CameraCapture {
    public:
        Capture(RecordingCameras& owner, std::size_t index) : owner_(owner), index_(index) {}
        ~Capture() override { rec().released = true; }
        void requestSize(int w, int h) override {
            rec().width = w;
            rec().height = h;
        }
        void play() override {
            rec().played = true;
            if (owner_.failures > 0)
                --owner_.failures;
            else if (owner_.hang)
                rec().hung = true;
            else if (!rec().stopped)
                rec().playing = true;
        }
        void stop() override {
            rec().stopped = true;
            rec().playing = false;
        }
        bool isPlaying() const override { return owner_.made[index_].playing; }
        bool failed() const override {
            const Record& r = owner_.made[index_];
            return r.played && !r.playing && !r.stopped && !r.hung;
        }
        std::shared_ptr<Texture> texture() const override { return texture_; }
        void update() override {}

    private:
        Record& rec() { return owner_.made[index_]; }
        RecordingCameras& owner_;
        std::size_t index_;
        std::shared_ptr<Texture> texture_ = Texture::solid({0.2f, 0.6f, 0.3f, 1}, "camera");
    };

    std::unique_ptr<CameraCapture> openDefault() override {
        Record r;
        for (const auto& m : made)
            r.aliveWhenMade += !m.released;
        made.push_back(r);
        return std::make_unique<Capture>(*this, made.size() - 1);
    }
    // Captures alive and playing now.
    int playingNow() const {
        int n = 0;
        for (const auto& r : made)
            n += r.playing && !r.released;
        return n;
    }

    int failures = 0;
    bool hang = false;
    std::vector<Record> made;
};

} // namespace platform
