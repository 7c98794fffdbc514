#pragma once

#include "platform/net/HttpClient.h"

namespace talvero::test {

// Polls the client once per frame, as the frame loop does, until the awaited thing is done or
// the frame limit runs out. Returns whether it finished.
template <class Awaited>
bool pumpUntilDone(platform::net::HttpClient& client, const Awaited& awaited,
                   int frameLimit = 2000) {
    for (int frame = 0; frame < frameLimit; ++frame) {
        client.poll();
        if (awaited.isDone())
            return true;
        client.waitForActivity(50);
    }
    return awaited.isDone();
}

} // namespace talvero::test
