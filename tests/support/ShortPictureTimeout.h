#pragma once

#include "pictures/PictureDownload.h"

#include <chrono>

namespace testing_support {

// Picture downloads give up after `timeout` while this lives, so a test can wait out a service
// that never answers; the time-out before is put back at the end.
class ShortPictureTimeout {
public:
    explicit ShortPictureTimeout(std::chrono::milliseconds timeout = std::chrono::milliseconds(300))
        : before_(talvero::pictures::PictureDownload::timeout()) {
        talvero::pictures::PictureDownload::setTimeout(timeout);
    }
    ~ShortPictureTimeout() { talvero::pictures::PictureDownload::setTimeout(before_); }
    ShortPictureTimeout(const ShortPictureTimeout&) = delete;
    ShortPictureTimeout& operator=(const ShortPictureTimeout&) = delete;

private:
    std::chrono::milliseconds before_;
};

} // namespace testing_support
