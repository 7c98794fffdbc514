/*
 * Runs a small HTTP server on the loopback address that records what the app sends and answers as
 * told, well or badly. start() opens the port and an accept thread, which gives each connection a
 * thread of its own; there serve() calls serveOne() for one request after another. serveOne()
 * reads and parses a request, records it, asks replyFor() what to answer and then acts out the
 * reply's kind. Replies, handler, faults, records and the thread list are shared under one mutex.
 * Waits are short or can be woken, so stop() can end and join every thread.
 */
#include "peer/LoopbackPeer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

namespace talvero::peer {

namespace {

std::string lower(std::string s) {
    // The character goes in as unsigned char because tolower is undefined for negative values,
    // which bytes above 127 can be as plain char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string trim(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return s.substr(i);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Turns "a%2Bb+c" into "a+b c". A percent sign without two hex digits after it is kept as it
// stands, so bad input passes through and is not dropped.
std::string urlDecode(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 &&
                   hexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Expects the lines without the request line and the closing blank line. Order, spelling and
// repeated names are kept, since tests compare them; a line without a colon is skipped.
Pairs parseHeaderLines(const std::string& block) {
    Pairs headers;
    std::size_t pos = 0;
    while (pos < block.size()) {
        std::size_t end = block.find("\r\n", pos);
        if (end == std::string::npos)
            end = block.size();
        std::string line = block.substr(pos, end - pos);
        // After a last line without a line break this goes past the end, which stops the loop.
        pos = end + 2;
        auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        // Only the first colon splits, so "X: a:b" gives the value "a:b".
        headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
    }
    return headers;
}

// Header names are compared without regard to case, as HTTP asks. The first match wins, and a
// missing name gives an empty string.
std::string find(const Pairs& pairs, const std::string& name) {
    for (const auto& [k, v] : pairs)
        if (lower(k) == lower(name))
            return v;
    return {};
}

// The value of a parameter such as name="x" inside a header value.
std::string parameter(const std::string& value, const std::string& key) {
    std::string needle = key + "=";
    std::size_t pos = 0;
    while ((pos = value.find(needle, pos)) != std::string::npos) {
        // The key must start the value or follow a space or semicolon. Otherwise a search for
        // name= would also hit the end of filename= and return the file's name.
        if (pos == 0 || value[pos - 1] == ' ' || value[pos - 1] == ';') {
            std::size_t start = pos + needle.size();
            // A quoted value runs to the next quote and may hold semicolons; without a closing
            // quote the rest of the text is taken.
            if (start < value.size() && value[start] == '"') {
                auto close = value.find('"', start + 1);
                return value.substr(start + 1, close == std::string::npos ? std::string::npos
                                                                          : close - start - 1);
            }
            auto end = value.find(';', start);
            return trim(
                value.substr(start, end == std::string::npos ? std::string::npos : end - start));
        }
        pos += needle.size();
    }
    return {};
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// The system may take only part of the data at a time, so the rest is offered again until all is
// gone. MSG_NOSIGNAL turns a client that hung up into a false result; without it the signal could
// end the whole process.
bool sendAll(int socket, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string RecordedRequest::header(const std::string& name) const {
    return find(headers, name);
}

// Tells a header sent empty from one not sent, which header() cannot do as it returns an empty
// string for both.
bool RecordedRequest::hasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return lower(h.first) == lower(name); });
}

// Keeps the order and spelling in which the names arrived, so a test can check both.
std::vector<std::string> RecordedRequest::headerNames() const {
    std::vector<std::string> names;
    for (const auto& h : headers)
        names.push_back(h.first);
    return names;
}

Reply Reply::json(std::string body, int status) {
    Reply r;
    r.body = std::move(body);
    r.status = status;
    return r;
}

// Takes bare JSON members without the outer braces: "data":[] becomes {"status":true,"data":[]}.
// The default message is left out as soon as members are given.
Reply Reply::success(const std::string& extraMembers) {
    return json(extraMembers.empty() ? R"({"status":true,"message":"ok"})"
                                     : R"({"status":true,)" + extraMembers + "}");
}

Reply Reply::refusal(const std::string& message) {
    // The library writes the JSON, so quotes and backslashes in the message are escaped.
    nlohmann::json j = {{"status", false}, {"message", message}};
    return json(j.dump());
}

Reply Reply::httpError(int status) {
    Reply r;
    r.status = status;
    r.contentType = "text/plain";
    r.body = "server error";
    return r;
}

Reply Reply::notJson() {
    return bytes("<html>maintenance</html>", "text/html");
}

Reply Reply::closeConnection() {
    Reply r;
    r.kind = Kind::Close;
    return r;
}

Reply Reply::bytes(std::string body, std::string contentType) {
    Reply r;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

Reply Reply::endless(std::string contentType) {
    Reply r;
    r.kind = Kind::Endless;
    r.contentType = std::move(contentType);
    return r;
}

// Takes the whole body; serveOne() announces its full length and sends half of it.
Reply Reply::cut(std::string body) {
    Reply r = json(std::move(body));
    r.kind = Kind::Cut;
    return r;
}

Reply Reply::drip(std::string body, int pieces, int millis) {
    Reply r = json(std::move(body));
    r.kind = Kind::Drip;
    // At least one piece, because serveOne() divides by this number.
    r.dripPieces = std::max(pieces, 1);
    r.dripMillis = millis;
    return r;
}

Reply Reply::silent() {
    Reply r;
    r.kind = Kind::Silent;
    return r;
}

// Callable only on a temporary, so it is chained onto a factory, as in
// Reply::json(body).after(200), and passes the same reply on without a copy.
Reply Reply::after(int millis) && {
    delayMillis = millis;
    return std::move(*this);
}

Pairs parseForm(const std::string& body) {
    Pairs fields;
    if (body.empty())
        return fields;
    std::size_t pos = 0;
    // The body is split before it is decoded, so an encoded & or = stays part of its value.
    // "a=1&b" gives a with "1" and b with an empty value. The test is <= so that an empty item
    // after a final & is kept too.
    while (pos <= body.size()) {
        std::size_t end = body.find('&', pos);
        if (end == std::string::npos)
            end = body.size();
        std::string item = body.substr(pos, end - pos);
        auto eq = item.find('=');
        if (eq == std::string::npos)
            fields.emplace_back(urlDecode(item), "");
        else
            fields.emplace_back(urlDecode(item.substr(0, eq)), urlDecode(item.substr(eq + 1)));
        pos = end + 1;
    }
    return fields;
}

// Walks from delimiter to delimiter, with pos at the start of one at the top of each round. The
// closing delimiter ends the walk, and so does a part that is cut short, in which case the parts
// already complete are returned.
std::vector<Part> parseMultipart(const std::string& body, const std::string& contentType) {
    std::vector<Part> parts;
    std::string boundary = parameter(contentType, "boundary");
    if (boundary.empty())
        return parts;
    std::string delimiter = "--" + boundary;
    std::size_t pos = body.find(delimiter);
    while (pos != std::string::npos) {
        pos += delimiter.size();
        if (body.compare(pos, 2, "--") == 0)
            break;
        if (body.compare(pos, 2, "\r\n") != 0)
            break;
        pos += 2;
        auto headEnd = body.find("\r\n\r\n", pos);
        if (headEnd == std::string::npos)
            break;
        // The line break before the delimiter belongs to the delimiter, not to the part, so
        // picture bytes come out exact. Searching for both together also keeps the boundary text
        // in the middle of a line from ending the part.
        auto next = body.find("\r\n" + delimiter, headEnd + 4);
        if (next == std::string::npos)
            break;
        Part part;
        part.headers = parseHeaderLines(body.substr(pos, headEnd - pos));
        std::string disposition = find(part.headers, "Content-Disposition");
        part.name = parameter(disposition, "name");
        part.fileName = parameter(disposition, "filename");
        part.contentType = find(part.headers, "Content-Type");
        part.body = body.substr(headEnd + 4, next - headEnd - 4);
        parts.push_back(std::move(part));
        // Skips only the line break, leaving pos on the delimiter for the next round.
        pos = next + 2;
    }
    return parts;
}

LoopbackPeer::LoopbackPeer(std::string prefix) : prefix_(std::move(prefix)) {}

// Threads that were still joinable when destroyed would end the program, so they are joined here
// if nobody called stop().
LoopbackPeer::~LoopbackPeer() {
    stop();
}

// Port 0 lets the system pick a free one. A running peer must be stopped before it is started
// again; after stop() a new start is fine and keeps the recorded requests and the replies set so
// far. False means nothing was left open.
bool LoopbackPeer::start(int port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0)
        return false;
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    // Bound to the loopback address, so other machines cannot connect.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0) {
        ::close(listener_);
        listener_ = -1;
        return false;
    }
    // Reads back the port really in use, which baseUrl() needs when the system chose it.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Cleared before the thread starts, or the accept loop would end at once on a restart.
    stopping_ = false;
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return true;
}

// The order matters. The flag is set and waiting threads are woken, then the accept thread is
// joined so that no connection can be added, then the connections are joined, and the listener is
// closed once nobody polls it. A second call finds no listener and returns.
void LoopbackPeer::stop() {
    if (listener_ < 0)
        return;
    {
        // The flag changes under the mutex so that a thread in waitOrStop() cannot miss the
        // wake-up between testing the flag and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (acceptThread_.joinable())
        acceptThread_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        // The list is taken out under the lock but joined without it, because the connection
        // threads need the same mutex to finish.
        connections.swap(connections_);
    }
    for (auto& t : connections)
        t.join();
    ::close(listener_);
    listener_ = -1;
}

std::string LoopbackPeer::baseUrl() const {
    return fmt::format("http://127.0.0.1:{}{}", port_, prefix_);
}

void LoopbackPeer::setReply(const std::string& servicePath, Reply reply) {
    std::lock_guard lock(mutex_);
    // Matched against the whole path, and a later call for the same path replaces the earlier
    // reply.
    replies_[prefix_ + servicePath] = std::move(reply);
}

void LoopbackPeer::setHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void LoopbackPeer::setFault(const std::string& pathStart, Reply reply) {
    std::lock_guard lock(mutex_);
    // Matched against the start of a path, so an empty pathStart covers everything under the
    // prefix. Faults add up, and the one set first wins where several match.
    faults_.emplace_back(prefix_ + pathStart, std::move(reply));
}

std::vector<RecordedRequest> LoopbackPeer::requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, so a test can look through it while further requests are being recorded.
    return requests_;
}

std::optional<RecordedRequest> LoopbackPeer::lastRequest() const {
    std::lock_guard lock(mutex_);
    if (requests_.empty())
        return std::nullopt;
    return requests_.back();
}

void LoopbackPeer::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void LoopbackPeer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listener_, POLLIN, 0};
        // Waits at most 50 ms at a time, so that stopping_ is seen soon even when nobody connects.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        int socket = ::accept(listener_, nullptr, nullptr);
        if (socket < 0)
            continue;
        ++accepted_;
        std::lock_guard lock(mutex_);
        // The thread that serves a socket is also the one that closes it, once serve() is done.
        // The thread object stays in the list until stop() joins it.
        connections_.emplace_back([this, socket] {
            serve(socket);
            ::close(socket);
        });
    }
}

// True when the full time has passed, false when the peer is stopping, which cuts the wait short.
bool LoopbackPeer::waitOrStop(int millis) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, std::chrono::milliseconds(millis),
                           [this] { return stopping_.load(); });
}

void LoopbackPeer::serve(int socket) {
    // Lives as long as the connection, because one read may bring the start of the next request
    // along; serveOne() leaves those bytes here.
    std::string data;
    while (serveOne(socket, data) && keepAlive_ && !stopping_) {
    }
}

// Reads one request from the front of data (reading more as needed), answers it and drops it
// from data. False when the connection is done.
bool LoopbackPeer::serveOne(int socket, std::string& data) {
    // Adds at least one byte to data or returns false, on an error, on a hang-up or when the peer
    // stops. It can move the string's memory, so the code below keeps positions and not pointers.
    auto readMore = [&]() -> bool {
        while (!stopping_) {
            pollfd p{socket, POLLIN, 0};
            int ready = ::poll(&p, 1, 50);
            if (ready < 0)
                return false;
            if (ready == 0)
                continue;
            char buffer[16384];
            ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
            if (n <= 0)
                return false;
            data.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        return false;
    };

    std::size_t headEnd;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        // A head that has grown past 1 MiB without its blank line ends the connection.
        if (data.size() > (1 << 20) || !readMore())
            return false;
    }
    RecordedRequest request;
    std::string head = data.substr(0, headEnd);
    auto firstLineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, firstLineEnd);
    request.headers = firstLineEnd == std::string::npos
                          ? Pairs{}
                          : parseHeaderLines(head.substr(firstLineEnd + 2));
    auto space1 = requestLine.find(' ');
    auto space2 = requestLine.find(' ', space1 + 1);
    if (space1 == std::string::npos || space2 == std::string::npos)
        return false;
    request.method = requestLine.substr(0, space1);
    std::string target = requestLine.substr(space1 + 1, space2 - space1 - 1);
    // The query is dropped, so replies and faults are matched by path alone; without a question
    // mark the whole target is kept.
    request.path = target.substr(0, target.find('?'));

    std::size_t bodyStart = headEnd + 4;
    if (lower(request.header("Transfer-Encoding")).find("chunked") != std::string::npos) {
        request.chunked = true;
        // In "4\r\nabcd\r\n0\r\n\r\n" the first size line ends at 1, so four bytes are taken from
        // 3 and pos moves to 9. The zero size there ends the body with pos at 14, just after the
        // last line break.
        std::size_t pos = bodyStart;
        for (;;) {
            std::size_t lineEnd;
            while ((lineEnd = data.find("\r\n", pos)) == std::string::npos)
                if (!readMore())
                    return false;
            // The size is in hex and reading stops at the first other character, so "1a;x" counts
            // as 26.
            std::size_t size = std::strtoul(data.substr(pos, lineEnd - pos).c_str(), nullptr, 16);
            // Waits for the chunk and the line break on either side of it, so the copy below has
            // all its bytes.
            while (data.size() < lineEnd + 2 + size + 2)
                if (!readMore())
                    return false;
            request.body.append(data, lineEnd + 2, size);
            // Moved on before the test for zero, so that the closing chunk is erased too and does
            // not begin the next request.
            pos = lineEnd + 2 + size + 2;
            if (size == 0)
                break;
        }
        data.erase(0, pos);
    } else {
        // A missing length reads as 0, which gives requests such as GET an empty body.
        std::size_t length = std::strtoul(request.header("Content-Length").c_str(), nullptr, 10);
        while (data.size() < bodyStart + length)
            if (!readMore())
                return false;
        request.body = data.substr(bodyStart, length);
        data.erase(0, bodyStart + length);
    }
    // Only the start is compared, since a charset or boundary may follow. The parser gets the type
    // as it was sent, because the case of the boundary counts.
    std::string type = request.header("Content-Type");
    if (lower(type).rfind("application/x-www-form-urlencoded", 0) == 0)
        request.form = parseForm(request.body);
    else if (lower(type).rfind("multipart/form-data", 0) == 0)
        request.parts = parseMultipart(request.body, type);

    {
        std::lock_guard lock(mutex_);
        // Recorded before the reply is chosen, so requests that are then cut off or left
        // unanswered are found too, and a client that has its reply can rely on the record being
        // there.
        requests_.push_back(request);
    }
    Reply reply = replyFor(request);
    if (reply.delayMillis > 0 && !waitOrStop(reply.delayMillis))
        return false;
    // False ends serve(), and the connection's thread then closes the socket with nothing sent.
    if (reply.kind == Reply::Kind::Close)
        return false;
    if (reply.kind == Reply::Kind::Silent) {
        // Whatever else the client sends is read and dropped until it hangs up.
        char buffer[4096];
        while (!stopping_) {
            pollfd p{socket, POLLIN, 0};
            int ready = ::poll(&p, 1, 50);
            if (ready < 0 || (ready > 0 && ::recv(socket, buffer, sizeof buffer, 0) <= 0))
                break;
        }
        return false;
    }
    // No length is announced, so the client has to read until the connection closes. The loop ends
    // after 16384 blocks of 64 KiB, which is 1 GiB, or sooner when the client hangs up or the peer
    // stops.
    if (reply.kind == Reply::Kind::Endless) {
        sendAll(socket, fmt::format("HTTP/1.1 200 OK\r\nContent-Type: {}\r\nConnection: "
                                    "close\r\n\r\n",
                                    reply.contentType));
        const std::string block(1 << 16, ' ');
        for (int i = 0; i < (1 << 14) && !stopping_ && sendAll(socket, block); ++i) {
        }
        return false;
    }
    // Read once, so the header sent and what happens to the connection afterwards agree.
    bool keep = keepAlive_;
    std::string response = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: "
                                       "{}\r\nConnection: {}\r\n\r\n",
                                       reply.status, reason(reply.status), reply.contentType,
                                       reply.body.size(), keep ? "keep-alive" : "close");
    // The length above is that of the whole body, so closing after half of it leaves the client
    // short of what was promised.
    if (reply.kind == Reply::Kind::Cut) {
        response += reply.body.substr(0, reply.body.size() / 2);
        sendAll(socket, response);
        return false;
    }
    if (reply.kind == Reply::Kind::Drip) {
        if (!sendAll(socket, response))
            return false;
        // Rounds up, so no more pieces go out than asked for: 10 bytes in 4 pieces gives 13 / 4 =
        // 3 and sends 3, 3, 3 and 1. An empty body skips the loop.
        const size_t piece =
            (reply.body.size() + size_t(reply.dripPieces) - 1) / size_t(reply.dripPieces);
        for (size_t at = 0; at < reply.body.size(); at += piece)
            if (!waitOrStop(reply.dripMillis) || !sendAll(socket, reply.body.substr(at, piece)))
                return false;
        if (!keep)
            ::shutdown(socket, SHUT_WR);
        return keep;
    }
    // A HEAD reply carries the length but no body; a body here would be read as the start of the
    // next reply.
    if (request.method != "HEAD")
        response += reply.body;
    if (!sendAll(socket, response))
        return false;
    // Ends the sending side after the reply is queued, so the client sees the end of the stream
    // after the last byte.
    if (!keep)
        ::shutdown(socket, SHUT_WR);
    return keep;
}

// Faults come first, so they override a handler as well. A handler is asked next and may decline
// by returning nothing; then come the replies set by path, a plain success for paths under
// /services/, and a 404 for the rest.
Reply LoopbackPeer::replyFor(const RecordedRequest& request) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [pathStart, reply] : faults_)
            if (request.path.starts_with(pathStart))
                return reply;
        // Copied so that it can be called without the lock. A handler that called setReply() or
        // requests() would otherwise wait forever on the mutex its own thread holds.
        handler = handler_;
        if (!handler) {
            auto it = replies_.find(request.path);
            if (it != replies_.end())
                return it->second;
        }
    }
    if (handler)
        if (auto reply = handler(request))
            return *reply;
    // Locked again, since the replies may have changed while the handler ran.
    std::lock_guard lock(mutex_);
    auto it = replies_.find(request.path);
    if (it != replies_.end())
        return it->second;
    if (request.path.rfind(prefix_ + "/services/", 0) == 0)
        return Reply::success();
    Reply missing = Reply::json(R"({"status":false,"message":"not found"})", 404);
    return missing;
}

} // namespace talvero::peer
