#pragma once

#include "platform/core/Log.h"
#include "services/ServiceCall.h"

namespace talvero::content {

// The reply of a finished call when it arrived and says `status` true, else null. A network or
// HTTP error is logged after `errorPrefix`, a reply's text after `replyPrefix`.
template <class Reply>
const Reply* statusReply(const services::ServiceCall<Reply>& call,
                         const char* errorPrefix = "Error", const char* replyPrefix = "Success") {
    if (call.isNetworkError() || call.isHttpError()) {
        platform::log::error("{}{}", errorPrefix, call.error());
        return nullptr;
    }
    platform::log::debug("{}{}", replyPrefix, call.text());
    const Reply* reply = call.reply();
    return reply && reply->status ? reply : nullptr;
}

} // namespace talvero::content
