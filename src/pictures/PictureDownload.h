#pragma once

#include "platform/render/ImageDecode.h"
#include "platform/render/Texture.h"

#include <chrono>
#include <memory>
#include <string>

namespace platform {
class Engine;
class Graphic;
namespace net {
class HttpRequest;
}
} // namespace platform

namespace talvero::pictures {

// True for the addresses pictures may be downloaded from: http:// and https://. Local files
// (the user's own picks and captures) are read with textureFromFile instead.
bool isPictureAddress(const std::string& url);

// The image limits for a picture shown in `view`: shrunk to the screen pixels the view covers
// now (a view not laid out yet puts no bound on the size).
platform::render::DecodeLimits limitsToShowIn(const platform::Graphic* view);

// One picture download, awaited by a routine (`co_await download`) until isDone(). The bytes
// are decoded with the image limits once the transfer ends; a refused address, a failed
// transfer or bytes that are not a picture within the limits are a failure with no texture.
class PictureDownload {
public:
    static std::shared_ptr<PictureDownload>
    start(platform::Engine& engine, const std::string& url,
          const platform::render::DecodeLimits& limits = {});

    // How long a download may wait for the service before it fails: kPictureTimeout unless
    // changed (tests shorten it to wait out a service that never answers). Applies to the
    // downloads started afterwards.
    static std::chrono::milliseconds timeout();
    static void setTimeout(std::chrono::milliseconds timeout);

    bool isDone() const;
    bool succeeded() const;
    // The picture, or null on failure.
    std::shared_ptr<platform::Texture> texture() const;
    // Why it failed, safe to log; empty on success.
    const std::string& error() const;
    const std::string& url() const { return url_; }

private:
    PictureDownload() = default;
    void settle() const;

    std::string url_;
    platform::render::DecodeLimits limits_;
    mutable std::shared_ptr<platform::net::HttpRequest> request_;
    mutable bool settled_ = false;
    mutable std::shared_ptr<platform::Texture> texture_;
    mutable std::string error_;
};

} // namespace talvero::pictures
