#pragma once

#include "platform/net/HttpRequest.h"

#include <memory>
#include <vector>

namespace platform::net {

// Runs requests with libcurl's multi interface on the caller's thread: nothing happens between
// calls of poll(), which the frame loop makes once per frame.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the exchange. A request whose headers hold CR, LF or NUL is not sent: it completes
    // at once as a network error and one line is logged.
    void send(const std::shared_ptr<HttpRequest>& request);

    // Moves transfers on, completes finished ones, and drops those whose owner let go.
    void poll();

    bool hasInFlight() const;
    // Blocks until a transfer has something to do or maxMillis pass.
    void waitForActivity(int maxMillis);

private:
    struct Transfer;
    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

// True when a header name or value could split the header block.
bool headerIsUnsafe(std::string_view name, std::string_view value);

} // namespace platform::net
