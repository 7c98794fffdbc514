#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The body of an HTML form post: each name and value encoded as a browser encodes a form
// (letters, digits and *-._ kept, space as '+', every other byte as %XX), joined by '&'.
std::string encodeForm(const Fields& fields);

enum class Outcome { Pending, Success, NetworkError, HttpError };

// The most bytes kept of one reply, by what the reply holds. A reply that passes its limit ends
// as a network error, so an endless body can never grow the app without bound.
namespace ReplyLimit {
inline constexpr std::size_t records = 8u << 20;     // JSON records of a form post
inline constexpr std::size_t pictures = 16u << 20;   // a downloaded picture
inline constexpr std::size_t uploadReply = 1u << 20; // what the service says to an upload
} // namespace ReplyLimit

// Picture downloads get up once a service stops answering, so a loader never spins for ever.
inline constexpr std::chrono::milliseconds kPictureTimeout{30000};

// One HTTP exchange. Built by its owner, handed to HttpClient::send, then polled by the client
// once per frame until isDone(). The client only holds it weakly: an owner that drops it
// abandons the exchange.
class HttpRequest {
public:
    enum class Method { Get, Post };

    // Posts keep at most ReplyLimit::records bytes of their reply unless told otherwise.
    static std::shared_ptr<HttpRequest> postForm(std::string url, const Fields& fields);
    static std::shared_ptr<HttpRequest> postRaw(std::string url, std::string body,
                                                std::string contentType);
    // GET of an http(s) address into bytes (any other scheme fails as a network error), limited to
    // ReplyLimit::pictures and kPictureTimeout.
    static std::shared_ptr<HttpRequest> download(std::string url);

    // Headers are sent in the order they were added.
    void addHeader(std::string name, std::string value);
    // Zero means no time-out.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    void setChunkedTransfer(bool chunked) { chunked_ = chunked; }
    // Most bytes of reply body kept; more ends the exchange as a network error.
    void setMaxReplyBytes(std::size_t bytes) { maxReplyBytes_ = bytes; }

    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    const std::string& body() const { return body_; }
    const std::string& contentType() const { return contentType_; }
    const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }
    std::chrono::milliseconds timeout() const { return timeout_; }
    bool chunkedTransfer() const { return chunked_; }
    std::size_t maxReplyBytes() const { return maxReplyBytes_; }

    bool isDone() const { return outcome_ != Outcome::Pending; }
    Outcome outcome() const { return outcome_; }
    bool succeeded() const { return outcome_ == Outcome::Success; }
    bool isNetworkError() const { return outcome_ == Outcome::NetworkError; }
    bool isHttpError() const { return outcome_ == Outcome::HttpError; }
    // Zero when no reply arrived.
    long statusCode() const { return status_; }
    // Why it failed, free of header values and bodies, so it may be logged.
    const std::string& error() const { return error_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::string_view text() const {
        return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
    }

    // Completion, for the client.
    void finish(Outcome outcome, long status, std::vector<std::uint8_t> bytes, std::string error);

private:
    HttpRequest(Method method, std::string url) : method_(method), url_(std::move(url)) {}

    Method method_;
    std::string url_;
    std::string body_;
    std::string contentType_;
    std::vector<std::pair<std::string, std::string>> headers_;
    std::chrono::milliseconds timeout_{0};
    bool chunked_ = false;
    std::size_t maxReplyBytes_ = ReplyLimit::records;

    Outcome outcome_ = Outcome::Pending;
    long status_ = 0;
    std::string error_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace platform::net
