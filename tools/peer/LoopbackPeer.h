#pragma once

// Loopback stand-in of the maker's web service for tests and the local demo. It reads each
// request itself so the header order on the wire is kept, answers with the reply chosen for the
// path, and records every request.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace talvero::peer {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Part {
    Pairs headers;
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string body;
};

struct RecordedRequest {
    std::string method;
    std::string path; // without the query
    Pairs headers;    // as sent, in order
    std::string body; // after chunked decoding
    bool chunked = false;
    Pairs form;              // parsed when the body is a form
    std::vector<Part> parts; // parsed when the body is multipart

    // First header of that name (case-insensitive), empty when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
    std::vector<std::string> headerNames() const;
};

struct Reply {
    enum class Kind { Respond, Close, Endless, Cut, Drip, Silent };
    Kind kind = Kind::Respond;
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    int delayMillis = 0;
    int dripMillis = 0; // Drip: the pause before each piece
    int dripPieces = 0;

    static Reply json(std::string body, int status = 200);
    static Reply success(const std::string& extraMembers = {}); // {"status":true,...}
    static Reply refusal(const std::string& message);           // {"status":false,"message":..}
    static Reply httpError(int status);
    static Reply notJson();
    // Reads the request, then closes the connection without a reply.
    static Reply closeConnection();
    static Reply bytes(std::string body, std::string contentType);
    // A body with no length that never ends: blocks of filler until the client hangs up (or a
    // bound far past any reply limit).
    static Reply endless(std::string contentType = "application/json");
    // Declares the whole body's length, sends the first half of it, and closes.
    static Reply cut(std::string body);
    // The body in `pieces` parts with `millis` between them, so the whole takes pieces * millis.
    static Reply drip(std::string body, int pieces, int millis);
    // Reads the request and never answers: the connection stays open, silent, until the client
    // gives up or the peer stops.
    static Reply silent();
    Reply after(int millis) &&;
};

using Handler = std::function<std::optional<Reply>(const RecordedRequest&)>;

class LoopbackPeer {
public:
    explicit LoopbackPeer(std::string prefix = "/apitalvero");
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    // Listens on 127.0.0.1:port (0 picks a free port).
    bool start(int port = 0);
    void stop();
    int port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by the prefix.
    std::string baseUrl() const;
    const std::string& prefix() const { return prefix_; }

    // Reply for a service path (the prefix is added); unset paths get Reply::success().
    void setReply(const std::string& servicePath, Reply reply);
    // Asked first for every request; returning nothing falls back to the per-path replies.
    void setHandler(Handler handler);
    // Answers every request whose path starts with `pathStart` (the prefix is added) with
    // `reply`, ahead of the handler: one path of an otherwise working service made faulty.
    void setFault(const std::string& pathStart, Reply reply);
    // Keeps each connection open for further requests (as a real service does) instead of
    // closing it after one reply.
    void setKeepAlive(bool keepAlive) { keepAlive_ = keepAlive; }
    // Connections accepted so far.
    int connections() const { return accepted_; }

    std::vector<RecordedRequest> requests() const;
    std::optional<RecordedRequest> lastRequest() const;
    void clearRequests();

private:
    void acceptLoop();
    void serve(int socket);
    bool serveOne(int socket, std::string& data);
    Reply replyFor(const RecordedRequest& request);
    bool waitOrStop(int millis);

    std::string prefix_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> keepAlive_{false};
    std::atomic<int> accepted_{0};
    std::thread acceptThread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::thread> connections_;
    std::map<std::string, Reply> replies_;
    std::vector<std::pair<std::string, Reply>> faults_;
    Handler handler_;
    std::vector<RecordedRequest> requests_;
};

// Decodes an HTML form body.
Pairs parseForm(const std::string& body);
// Splits a multipart body by the boundary of its Content-Type value.
std::vector<Part> parseMultipart(const std::string& body, const std::string& contentType);

} // namespace talvero::peer
