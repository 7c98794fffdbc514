#pragma once

#include "platform/net/HttpRequest.h"
#include "platform/net/Json.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace talvero::services {

// Reply type of the requests whose reply is not read.
struct NoReply {};

enum class CallOutcome {
    Pending,
    NetworkError, // not completed (time-out, refused connection, refused header, unreadable file)
    HttpError,    // a status of 400 or more
    NotParsed,    // the reply is not a JSON object
    Replied,      // a reply record; its status tells success from refusal
};

// One service request and its reply, awaited by a screen's routine until isDone().
template <class Reply> class ServiceCall {
public:
    explicit ServiceCall(std::shared_ptr<platform::net::HttpRequest> request)
        : request_(std::move(request)) {}

    bool isDone() const { return request_->isDone(); }

    CallOutcome outcome() const {
        switch (request_->outcome()) {
        case platform::net::Outcome::Pending:
            return CallOutcome::Pending;
        case platform::net::Outcome::NetworkError:
            return CallOutcome::NetworkError;
        case platform::net::Outcome::HttpError:
            return CallOutcome::HttpError;
        case platform::net::Outcome::Success:
            break;
        }
        if constexpr (std::is_same_v<Reply, NoReply>)
            return CallOutcome::Replied;
        else
            return parsed() ? CallOutcome::Replied : CallOutcome::NotParsed;
    }

    bool isNetworkError() const { return outcome() == CallOutcome::NetworkError; }
    bool isHttpError() const { return outcome() == CallOutcome::HttpError; }

    // The reply record once the request succeeded and its text parsed; null otherwise.
    const Reply* reply() const {
        if constexpr (std::is_same_v<Reply, NoReply>) {
            static const NoReply none;
            return request_->succeeded() ? &none : nullptr;
        } else {
            return parsed() ? &*reply_ : nullptr;
        }
    }

    // Replied, and for a record, its status is true.
    bool succeeded() const {
        if constexpr (std::is_same_v<Reply, NoReply>)
            return request_->succeeded();
        else
            return parsed() && reply_->status;
    }

    // Error text of a failed request, safe to log.
    const std::string& error() const { return request_->error(); }
    std::string_view text() const { return request_->text(); }
    long statusCode() const { return request_->statusCode(); }
    const platform::net::HttpRequest& request() const { return *request_; }

private:
    bool parsed() const {
        if constexpr (!std::is_same_v<Reply, NoReply>) {
            if (!request_->succeeded())
                return false;
            if (!tried_) {
                tried_ = true;
                reply_ = platform::json::fromJson<Reply>(request_->text());
            }
            return reply_.has_value();
        }
        return false;
    }

    std::shared_ptr<platform::net::HttpRequest> request_;
    mutable bool tried_ = false;
    mutable std::optional<std::conditional_t<std::is_same_v<Reply, NoReply>, int, Reply>> reply_;
};

} // namespace talvero::services
