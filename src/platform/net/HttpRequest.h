#pragma once

#include <chrono>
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

// One HTTP exchange. Built by its owner, handed to HttpClient::send, then polled by the client
// once per frame until isDone(). The client only holds it weakly: an owner that drops it
// abandons the exchange.
class HttpRequest {
public:
    enum class Method { Get, Post };

    static std::shared_ptr<HttpRequest> postForm(std::string url, const Fields& fields);
    static std::shared_ptr<HttpRequest> postRaw(std::string url, std::string body,
                                                std::string contentType);
    // GET of an http(s) or file:// address into bytes.
    static std::shared_ptr<HttpRequest> download(std::string url);

    // Headers are sent in the order they were added.
    void addHeader(std::string name, std::string value);
    // Zero means no time-out.
    void setTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    void setChunkedTransfer(bool chunked) { chunked_ = chunked; }

    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    const std::string& body() const { return body_; }
    const std::string& contentType() const { return contentType_; }
    const std::vector<std::pair<std::string, std::string>>& headers() const { return headers_; }
    std::chrono::milliseconds timeout() const { return timeout_; }
    bool chunkedTransfer() const { return chunked_; }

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

    Outcome outcome_ = Outcome::Pending;
    long status_ = 0;
    std::string error_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace platform::net
