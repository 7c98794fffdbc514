/*
 * Builds the table of bad answers that tests hand to the peer in place of a normal reply. Some are
 * faults in how bytes are sent, which the peer carries out; the others are whole replies with
 * troublesome content, made here as text.
 */
#include "peer/Faults.h"

#include <fmt/format.h>

namespace talvero::peer {
namespace {

// Long lists under every name the replies use for them, so the reply reaches whatever list the
// request path reads.
std::string hugeArrays(int items, int designs) {
    std::string item = R"({"id":"1","title":"t","name":"n","file_path":"","description":"d",)"
                       R"("window_id":"1","door_id":"1","file_name":"f","created_on":"",)"
                       R"("state_name":"s","city_name":"c","image_path":"","video_path":""})";
    // The comma goes before each item but the first, so no trailing one is left and n = 0 gives
    // "[]".
    auto list = [&](int n) {
        std::string out = "[";
        for (int i = 0; i < n; ++i)
            out += (i ? "," : "") + item;
        return out + "]";
    };
    // Each list is used twice, so 2000 and 200 give 4400 items in all.
    return fmt::format(R"({{"status":true,"message":"ok","data":{0},"details":{0},)"
                       R"("userdetail":{{"user_id":"1","windows":{1},"doors":{1}}}}})",
                       list(items), list(designs));
}

std::string deepNesting() {
    // Every bracket is closed, so only the depth is unusual.
    const int depth = 100000;
    return R"({"status":true,"message":"ok","data":)" + std::string(depth, '[') +
           std::string(depth, ']') + "}";
}

} // namespace

std::vector<Fault> faultyReplies() {
    // These 56 bytes dripped in 40 pieces go out as 28 pairs, 50 ms apart, about 1.4 seconds.
    const std::string ok = R"({"status":true,"message":"ok","data":[],"userdetail":{}})";
    return {
        {"EndlessBody", Reply::endless()},
        {"CutBody", Reply::cut(ok + std::string(4000, ' '))},
        {"ClosedWithoutReply", Reply::closeConnection(), true},
        {"SlowDrip", Reply::drip(ok, 40, 50)},
        {"HugeArrays", Reply::json(hugeArrays(2000, 200))},
        {"DeepNesting", Reply::json(deepNesting())},
        {"NotUtf8", Reply::json("{\"status\":false,\"message\":\"\xff\xfe\xc3\x28 refused\","
                                "\"data\":[{\"title\":\"\xed\xa0\x80\",\"name\":\"\xc0\xaf\"}]}")},
        {"WrongTypes", Reply::json(R"({"status":"yes","message":42,"key":[],"data":{"a":1},)"
                                   R"("userdetail":[1,2],"details":"none"})")},
        {"NotJson", Reply::notJson()},
    };
}

} // namespace talvero::peer
