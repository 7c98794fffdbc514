/*
 * start() sends the request, isDone() only looks at its state, and the first question about the
 * result after the transfer has ended decodes the bytes, once, on the caller's thread. A refused
 * address or a missing client yields an object that is already settled, so callers treat it like
 * any other failed download.
 */
#include "pictures/PictureDownload.h"

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/render/TextureLoad.h"
#include "platform/text/Text.h"
#include "platform/ui/Graphic.h"

#include <atomic>
#include <cmath>

namespace talvero::pictures {

namespace {
std::atomic<std::chrono::milliseconds::rep> downloadTimeout{platform::net::kPictureTimeout.count()};
} // namespace

std::chrono::milliseconds PictureDownload::timeout() {
    return std::chrono::milliseconds(downloadTimeout.load());
}

void PictureDownload::setTimeout(std::chrono::milliseconds timeout) {
    downloadTimeout = timeout.count();
}

bool isPictureAddress(const std::string& url) {
    std::string lower = platform::text::toLowerAscii(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

platform::render::DecodeLimits limitsToShowIn(const platform::Graphic* view) {
    platform::render::DecodeLimits limits;
    if (!view)
        return limits;
    const auto r = view->screenRect();
    if (r.empty())
        return limits;
    // Rounded up, so a view 100.2 pixels wide asks for 101 and the limit is not below the area it
    // covers.
    limits.shownWidth = int(std::ceil(r.w));
    limits.shownHeight = int(std::ceil(r.h));
    return limits;
}

std::shared_ptr<PictureDownload>
PictureDownload::start(platform::Engine& engine, const std::string& url,
                       const platform::render::DecodeLimits& limits) {
    std::shared_ptr<PictureDownload> d(new PictureDownload());
    d->url_ = url;
    d->limits_ = limits;
    if (!isPictureAddress(url)) {
        d->settled_ = true;
        d->error_ = "picture address refused (only http and https)";
        return d;
    }
    auto* http = engine.services().get<platform::net::HttpClient>();
    if (!http) {
        d->settled_ = true;
        d->error_ = "no HTTP client";
        return d;
    }
    d->request_ = platform::net::HttpRequest::download(url);
    d->request_->setTimeout(timeout());
    http->send(d->request_);
    return d;
}

bool PictureDownload::isDone() const {
    return settled_ || (request_ && request_->isDone());
}

// Does nothing until the transfer has ended, so before that succeeded() is false and error() is
// empty without the download having failed.
void PictureDownload::settle() const {
    if (settled_ || !request_ || !request_->isDone())
        return;
    // Set before the request is dropped below, because isDone() has nothing else to go by
    // afterwards.
    settled_ = true;
    if (!request_->succeeded()) {
        error_ = request_->error().empty() ? "download failed" : request_->error();
        request_.reset();
        return;
    }
    auto loaded = platform::textureFromBytes(request_->bytes(), url_, limits_);
    // Must follow the decoding, which reads the request's bytes.
    request_.reset();
    if (!loaded.ok()) {
        error_ = "not a picture: " + loaded.error;
        return;
    }
    texture_ = std::move(loaded.texture);
}

bool PictureDownload::succeeded() const {
    settle();
    return texture_ != nullptr;
}

std::shared_ptr<platform::Texture> PictureDownload::texture() const {
    settle();
    return texture_;
}

const std::string& PictureDownload::error() const {
    settle();
    return error_;
}

} // namespace talvero::pictures
