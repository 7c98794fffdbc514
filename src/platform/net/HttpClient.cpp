#include "platform/net/HttpClient.h"

#include "platform/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace platform::net {

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// "Name: value", or "Name;" which is how curl sends a header with an empty value.
std::string headerLine(const std::string& name, const std::string& value) {
    if (value.empty())
        return name + ";";
    return name + ": " + value;
}

} // namespace

bool headerIsUnsafe(std::string_view name, std::string_view value) {
    auto bad = [](std::string_view s) {
        return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    return name.empty() || bad(name) || bad(value) || name.find(':') != std::string_view::npos;
}

// Everything curl writes into lives here, owned by the client, so an abandoned request's owner
// is never touched.
struct HttpClient::Transfer {
    std::weak_ptr<HttpRequest> request;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    std::string body;
    std::size_t bodyOffset = 0;
    std::vector<std::uint8_t> received;
    std::size_t maxReceived = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t onWrite(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = size * count;
        if (n > t->maxReceived - t->received.size()) {
            // Returning short makes curl end the transfer with a write error.
            t->tooLarge = true;
            return 0;
        }
        t->received.insert(t->received.end(), data, data + n);
        return n;
    }
    static size_t onRead(char* buffer, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        size_t n = std::min(size * count, t->body.size() - t->bodyOffset);
        std::memcpy(buffer, t->body.data() + t->bodyOffset, n);
        t->bodyOffset += n;
        return n;
    }
};

HttpClient::HttpClient() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    for (auto& t : transfers_)
        curl_multi_remove_handle(multi_, t->easy.get());
    transfers_.clear();
    curl_multi_cleanup(multi_);
}

void HttpClient::send(const std::shared_ptr<HttpRequest>& request) {
    if (!request || request->isDone())
        return;
    for (const auto& [name, value] : request->headers()) {
        if (headerIsUnsafe(name, value)) {
            // Neither the name nor the value is logged: either may carry a secret.
            log::error("HTTP: refused a header holding CR, LF, NUL or ':'; request to {} not sent",
                       request->url());
            request->finish(Outcome::NetworkError, 0, {}, "header refused");
            return;
        }
    }

    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->easy.reset(curl_easy_init());
    CURL* e = t->easy.get();
    if (!e) {
        request->finish(Outcome::NetworkError, 0, {}, "could not create a transfer");
        return;
    }

    curl_slist* list = nullptr;
    auto append = [&list](const std::string& line) {
        list = curl_slist_append(list, line.c_str());
    };
    // curl would otherwise wait for a 100-continue on larger bodies.
    append("Expect:");
    if (request->method() == HttpRequest::Method::Post) {
        append(headerLine("Content-Type", request->contentType()));
        if (request->chunkedTransfer())
            append("Transfer-Encoding: chunked");
    }
    for (const auto& [name, value] : request->headers())
        append(headerLine(name, value));
    t->headers.reset(list);

    curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Only the web: local files are read by our file code with its limits, never through a
    // transfer, where a pipe or device would stall or flood the frame loop.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    t->maxReceived = request->maxReplyBytes();
    // A declared length over the limit is refused before any of the body arrives.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxReceived));
    if (request->timeout().count() > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request->timeout().count()));

    if (request->method() == HttpRequest::Method::Post) {
        t->body = request->body();
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // curl sends a request again when a reused connection closes before any reply; a form
        // or upload must never go out twice, so a POST always gets a connection of its own.
        curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        if (request->chunkedTransfer()) {
            curl_easy_setopt(e, CURLOPT_READFUNCTION, &Transfer::onRead);
            curl_easy_setopt(e, CURLOPT_READDATA, t.get());
        } else {
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(t->body.size()));
        }
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }

    if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
        request->finish(Outcome::NetworkError, 0, {}, "could not start the transfer");
        return;
    }
    transfers_.push_back(std::move(t));
}

void HttpClient::poll() {
    // Abandoned first, so their sockets close and nothing is written for them.
    std::erase_if(transfers_, [this](const std::unique_ptr<Transfer>& t) {
        if (!t->request.expired())
            return false;
        curl_multi_remove_handle(multi_, t->easy.get());
        return true;
    });
    if (transfers_.empty())
        return;

    int running = 0;
    curl_multi_perform(multi_, &running);

    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        CURL* e = msg->easy_handle;
        CURLcode result = msg->data.result;
        auto it =
            std::find_if(transfers_.begin(), transfers_.end(),
                         [e](const std::unique_ptr<Transfer>& t) { return t->easy.get() == e; });
        if (it == transfers_.end())
            continue;
        Transfer& t = **it;
        long status = 0;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_, e);
        if (auto request = t.request.lock()) {
            if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
                log::error("HTTP: reply from {} is over {} bytes; dropped", request->url(),
                           t.maxReceived);
                request->finish(Outcome::NetworkError, status, {}, "reply too large");
            } else if (result != CURLE_OK) {
                std::string why = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(result);
                request->finish(Outcome::NetworkError, status, std::move(t.received), why);
            } else if (status >= 400) {
                request->finish(Outcome::HttpError, status, std::move(t.received),
                                "HTTP/1.1 " + std::to_string(status));
            } else {
                request->finish(Outcome::Success, status, std::move(t.received), {});
            }
        }
        transfers_.erase(it);
    }
}

bool HttpClient::hasInFlight() const {
    return !transfers_.empty();
}

void HttpClient::waitForActivity(int maxMillis) {
    if (transfers_.empty() || maxMillis <= 0)
        return;
    curl_multi_poll(multi_, nullptr, 0, maxMillis, nullptr);
}

} // namespace platform::net
