/*
 * Builds HttpRequest objects, encodes form bodies and records results. The factories set what
 * differs between kinds of exchange, and finish stores the outcome that moves a request out of
 * Pending.
 */
#include "platform/net/HttpRequest.h"

namespace platform::net {

std::string encodeForm(const Fields& fields) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    auto encode = [&out](std::string_view s) {
        // Bytes are taken as unsigned so that the shift below gives an index from 0 to 15. "a b&"
        // becomes "a+b%26": '&' is 0x26, giving hex[2] and hex[6].
        for (unsigned char c : s) {
            bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == '*' || c == '-' || c == '.' || c == '_';
            if (plain) {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 0x0F];
            }
        }
    };
    for (const auto& [name, value] : fields) {
        // A pair adds at least its '=', so out is non-empty after the first one even if its name
        // and value are both empty.
        if (!out.empty())
            out += '&';
        encode(name);
        out += '=';
        encode(value);
    }
    return out;
}

std::shared_ptr<HttpRequest> HttpRequest::postForm(std::string url, const Fields& fields) {
    return postRaw(std::move(url), encodeForm(fields), "application/x-www-form-urlencoded");
}

std::shared_ptr<HttpRequest> HttpRequest::postRaw(std::string url, std::string body,
                                                  std::string contentType) {
    // The constructor is private, so std::make_shared could not reach it; the factories call new
    // themselves.
    std::shared_ptr<HttpRequest> r(new HttpRequest(Method::Post, std::move(url)));
    r->body_ = std::move(body);
    r->contentType_ = std::move(contentType);
    return r;
}

std::shared_ptr<HttpRequest> HttpRequest::download(std::string url) {
    std::shared_ptr<HttpRequest> r(new HttpRequest(Method::Get, std::move(url)));
    r->maxReplyBytes_ = ReplyLimit::pictures;
    r->timeout_ = kPictureTimeout;
    return r;
}

void HttpRequest::addHeader(std::string name, std::string value) {
    // Repeated names are all kept, and nothing is checked here: HttpClient::send refuses unfit
    // headers.
    headers_.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::finish(Outcome outcome, long status, std::vector<std::uint8_t> bytes,
                         std::string error) {
    outcome_ = outcome;
    status_ = status;
    bytes_ = std::move(bytes);
    error_ = std::move(error);
}

} // namespace platform::net
