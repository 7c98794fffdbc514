#pragma once

#include "peer/LoopbackPeer.h"

#include <ostream>
#include <string>
#include <vector>

namespace talvero::peer {

// A way a service (or the network in front of it) can answer badly.
struct Fault {
    std::string label;
    Reply reply;
    bool keepAlive = false; // the connection is kept for reuse (needed to close one unanswered)
};

// Every fault the app must survive on any request: endless, cut and slow bodies, connections
// closed without a reply, and replies that are JSON but huge, deeply nested, not UTF-8 or of
// the wrong types.
std::vector<Fault> faultyReplies();

// Test tables print a fault by its label, not its bytes.
inline void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.label;
}

} // namespace talvero::peer
