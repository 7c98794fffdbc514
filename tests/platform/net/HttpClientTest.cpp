/*
 * Sends real HTTP requests to a peer on the loopback interface and compares both ends: what the
 * peer recorded and what the request reports. send() only hands a request over; the transfer moves
 * on while the client is polled, which pumpUntilDone does until the request is finished. The peer
 * is told beforehand how to answer: with an error, late, without end or not at all. An answer with
 * an error status is kept apart from a network error, which stands for an exchange that was
 * refused, broken off or never completed.
 */
#include "platform/net/HttpClient.h"
#include "peer/LoopbackPeer.h"
#include "platform/core/Log.h"
#include "support/HttpPump.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

using platform::net::HttpClient;
using platform::net::HttpRequest;
using platform::net::Outcome;
using talvero::peer::LoopbackPeer;
using talvero::peer::Reply;
using talvero::test::pumpUntilDone;

namespace {

using testing_support::PrintTo;

class HttpClientTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running. The peer must be started before url()
    // is used, as its address comes from the running peer.
    void SetUp() override { ASSERT_TRUE(peer.start()); }
    // The path has to begin with a slash, because the base has none at its end: "/services/x"
    // arrives as "/apitalvero/services/x".
    std::string url(const std::string& path) { return peer.baseUrl() + path; }
    LoopbackPeer peer;
    // Declared after the peer and so destroyed before it, which ends the client's transfers while
    // the peer is still there.
    HttpClient client;
};

TEST(FormEncoding, EncodesAsABrowserForm) {
    // A space becomes "+", so a real plus must be sent as %2B. "&" and "=" inside a value are
    // escaped, or the receiver would split the field there. "*", "-", "." and "_" stay as they
    // are, "~" does not, and é is escaped as its two UTF-8 bytes.
    EXPECT_EQ(platform::net::encodeForm({{"a b", "x&y=z"}, {"name", ""}, {"k", "*-._~+%/é"}}),
              "a+b=x%26y%3Dz&name=&k=*-._%7E%2B%25%2F%C3%A9");
}

TEST_F(HttpClientTest, FormPostSendsFieldsInOrderWithHeadersInOrder) {
    // The names are not in alphabetical order, so a container that sorts them on the way would be
    // noticed.
    auto r = HttpRequest::postForm(url("/services/x"),
                                   {{"zeta", "1"}, {"alpha", "two words"}, {"mid", "ä&b"}});
    r->addHeader("Second-Header", "b");
    r->addHeader("First-Header", "a");
    r->addHeader("Empty-Header", "");
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(r->succeeded());
    EXPECT_EQ(r->statusCode(), 200);
    EXPECT_EQ(r->text(), R"({"status":true,"message":"ok"})");

    auto seen = peer.lastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    EXPECT_EQ(seen->path, "/apitalvero/services/x");
    EXPECT_EQ(seen->body, "zeta=1&alpha=two+words&mid=%C3%A4%26b");
    EXPECT_EQ(seen->form,
              (talvero::peer::Pairs{{"zeta", "1"}, {"alpha", "two words"}, {"mid", "ä&b"}}));
    EXPECT_EQ(seen->header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(seen->chunked);
    EXPECT_FALSE(seen->hasHeader("Expect"));
    std::vector<std::string> own;
    // The client sends headers of its own as well, such as Content-Type. Only names containing
    // "-Header" are compared, and they must keep the order in which they were added.
    for (const auto& n : seen->headerNames())
        if (n.find("-Header") != std::string::npos)
            own.push_back(n);
    EXPECT_EQ(own, (std::vector<std::string>{"Second-Header", "First-Header", "Empty-Header"}));
    // A header with an empty value must still be sent, not left out.
    EXPECT_TRUE(seen->hasHeader("Empty-Header"));
}

TEST_F(HttpClientTest, LargeBodyIsSentWithoutWaitingForContinue) {
    // HTTP clients commonly ask for leave with "Expect: 100-continue" before sending a large body,
    // which costs a wait when the server does not answer that. The body is made big enough to
    // bring out such behaviour.
    std::string body(300000, 'x');
    auto r = HttpRequest::postRaw(url("/big"), body, "application/octet-stream");
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    auto seen = peer.lastRequest();
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->body.size(), body.size());
    EXPECT_FALSE(seen->hasHeader("Expect"));
}

TEST_F(HttpClientTest, ChunkedTransferWhenAsked) {
    auto r = HttpRequest::postRaw(url("/services/c"), "raw body", "text/plain");
    // Chunked transfer has to be asked for; the form test above shows that a plain request goes
    // without it.
    r->setChunkedTransfer(true);
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    auto seen = peer.lastRequest();
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->chunked);
    EXPECT_EQ(seen->body, "raw body");
    EXPECT_EQ(seen->header("Content-Type"), "text/plain");
}

TEST_F(HttpClientTest, HttpErrorCarriesStatusAndText) {
    peer.setReply("/services/e", Reply::httpError(500));
    auto r = HttpRequest::postForm(url("/services/e"), {});
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    // The exchange itself worked, so the status and the body stay readable, unlike after a network
    // error, where the status is 0.
    EXPECT_EQ(r->outcome(), Outcome::HttpError);
    EXPECT_EQ(r->statusCode(), 500);
    EXPECT_EQ(r->text(), "server error");
    EXPECT_FALSE(r->error().empty());
}

TEST_F(HttpClientTest, TimeOutIsANetworkError) {
    // The answer would take 5000 ms against a limit of 50 ms, so even a slow machine reaches the
    // limit first.
    peer.setReply("/services/slow", Reply::success().after(5000));
    auto r = HttpRequest::postForm(url("/services/slow"), {});
    r->setTimeout(std::chrono::milliseconds(50));
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_EQ(r->outcome(), Outcome::NetworkError);
    EXPECT_EQ(r->statusCode(), 0);
}

TEST_F(HttpClientTest, ADownloadNobodyAnswersEndsAtItsTimeOut) {
    // The fault is set for "/pictures/" and has to catch "/pictures/p.png" beneath it.
    peer.setFault("/pictures/", Reply::silent());
    auto r = HttpRequest::download(url("/pictures/p.png"));
    r->setTimeout(std::chrono::milliseconds(100));
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_EQ(r->statusCode(), 0);
    // Only the faulty path is silent.
    auto other = HttpRequest::postForm(url("/services/x"), {});
    // The same client is used again, so a request that timed out must not leave it stuck.
    client.send(other);
    ASSERT_TRUE(pumpUntilDone(client, *other));
    EXPECT_TRUE(other->succeeded());
}

TEST_F(HttpClientTest, ClosedConnectionIsANetworkError) {
    peer.setReply("/services/close", Reply::closeConnection());
    auto r = HttpRequest::postForm(url("/services/close"), {{"a", "b"}});
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_EQ(r->outcome(), Outcome::NetworkError);
}

struct PostKind {
    const char* label;
    bool chunked;
};

class PostOnReusedConnection : public HttpClientTest,
                               public ::testing::WithParamInterface<PostKind> {};

// The service keeps connections open and then closes the one a POST comes on without answering:
// the POST went out once and ends as a network error, never sent again on its own.
TEST_P(PostOnReusedConnection, GoesOutOnceAndFails) {
    // Set before the first request, so that its connection stays open for the later ones.
    peer.setKeepAlive(true);
    peer.setReply("/services/close", Reply::closeConnection());
    auto warm = HttpRequest::postForm(url("/services/warm"), {});
    client.send(warm);
    ASSERT_TRUE(pumpUntilDone(client, *warm));
    ASSERT_TRUE(warm->succeeded());
    // Together with the request before it, this leaves an idle connection for the POST to come on.
    // If such a connection closes without an answer, HTTP libraries may send the request again,
    // and for a POST that could carry out the same action twice.
    auto again = HttpRequest::download(url("/services/warm"));
    client.send(again);
    ASSERT_TRUE(pumpUntilDone(client, *again));
    ASSERT_TRUE(again->succeeded());

    auto r = HttpRequest::postRaw(url("/services/close"), "a=b", "text/plain");
    r->setChunkedTransfer(GetParam().chunked);
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(r->isNetworkError());
    int posts = 0;
    // Counted at the peer, because a repeat made inside the client would not show in the request.
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& q : peer.requests())
        posts += q.path == "/apitalvero/services/close";
    EXPECT_EQ(posts, 1);
}

INSTANTIATE_TEST_SUITE_P(Bodies, PostOnReusedConnection,
                         ::testing::Values(PostKind{"Fixed", false}, PostKind{"Chunked", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(HttpClientRefused, RefusedConnectionIsANetworkError) {
    // A peer that was started and stopped again yields a well-formed address on which nobody
    // listens. The address is copied before stop().
    LoopbackPeer gone;
    ASSERT_TRUE(gone.start());
    std::string address = gone.baseUrl() + "/services/login";
    gone.stop();
    HttpClient client;
    auto r = HttpRequest::postForm(address, {});
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_FALSE(r->error().empty());
}

struct BadHeader {
    const char* label;
    // Name and value are std::string and not C strings, because some cases hold a zero byte in the
    // middle.
    std::string name;
    std::string value;
};

class HeaderRefusal : public HttpClientTest, public ::testing::WithParamInterface<BadHeader> {};

TEST_P(HeaderRefusal, IsNotSentAndFails) {
    platform::log::Capture capture;
    auto r = HttpRequest::postForm(url("/services/h"), {});
    // A good header goes first, to show that one bad header stops the whole request and is not
    // just left out.
    r->addHeader("Fine", "ok");
    r->addHeader(GetParam().name, GetParam().value);
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r, 5));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_FALSE(client.hasInFlight());
    // The refusal must come before anything is sent, so the peer has seen no request.
    EXPECT_TRUE(peer.requests().empty());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, platform::log::Level::Error);
    // Each case carries "evil" in its value, so the log line must not repeat the value; a line
    // break in it could otherwise forge a log entry.
    EXPECT_FALSE(capture.contains("evil"));
}

// A line break would end the header early and make "evil: 1" a header of its own. Zero bytes need
// the explicit length: "a\0evil" is 6 characters, and without the count the string would stop
// after the "a".
INSTANTIATE_TEST_SUITE_P(Headers, HeaderRefusal,
                         ::testing::Values(BadHeader{"LfInValue", "file_name", "a\nevil: 1"},
                                           BadHeader{"CrInValue", "file_name", "a\revil"},
                                           BadHeader{"CrLfInValue", "file_name", "a\r\nevil: 1"},
                                           BadHeader{"NulInValue", "file_name",
                                                     std::string("a\0evil", 6)},
                                           BadHeader{"LfInName", "na\nme", "evil"},
                                           BadHeader{"NulInName", std::string("na\0me", 5), "evil"},
                                           BadHeader{"ColonInName", "na:me", "evil"},
                                           BadHeader{"EmptyName", "", "evil"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(HttpClientTest, AbandonedRequestIsDroppedAndItsOwnerNeverTouched) {
    peer.setReply("/services/slow", Reply::success().after(5000));
    // Watches the request without keeping it alive.
    std::weak_ptr<HttpRequest> watch;
    {
        auto r = HttpRequest::postForm(url("/services/slow"), {});
        watch = r;
        client.send(r);
        // One poll sets the transfer going, so the request is dropped while it is under way and
        // not before it began.
        client.poll();
        EXPECT_TRUE(client.hasInFlight());
    }
    // The test held the only owning pointer: the client must not own a request it is transferring,
    // so its owner can cancel it by letting go. The next poll notices and drops the transfer.
    EXPECT_TRUE(watch.expired());
    client.poll();
    EXPECT_FALSE(client.hasInFlight());
}

TEST_F(HttpClientTest, DownloadsUrlIntoBytes) {
    // The length is given because the data contains a zero byte; the 10 counts that byte and the
    // one after it.
    std::string png("\x89PNG\r\n\x1a\n\0\x01", 10);
    peer.setHandler([&](const talvero::peer::RecordedRequest& q) -> std::optional<Reply> {
        if (q.method == "GET")
            return Reply::bytes(png, "image/png");
        return std::nullopt;
    });
    auto r = HttpRequest::download(url("/pictures/a.png"));
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    ASSERT_TRUE(r->succeeded());
    EXPECT_EQ(std::string(r->text()), png);
}

// Addresses a service hands out are fetched only over the web: a file address, even of a
// readable file, a device or a pipe, fails at once and never blocks the caller.
TEST_F(HttpClientTest, FileAddressesAreNeverTransferred) {
    // The process id in the names keeps test runs at the same time from using each other's files.
    auto file = std::filesystem::temp_directory_path() /
                ("talvero-download-test-" + std::to_string(::getpid()) + ".bin");
    std::ofstream(file, std::ios::binary) << "readable";
    auto fifo = std::filesystem::temp_directory_path() /
                ("talvero-download-fifo-" + std::to_string(::getpid()));
    // Opening a pipe for reading blocks until a writer comes, and here none does. The address must
    // therefore be refused before it is opened, or the test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The spelling "FILE" shows that capitals make no difference, and /dev/zero would deliver data
    // without end.
    for (const std::string& address :
         {"file://" + file.string(), "FILE://" + file.string(), std::string("file:///dev/zero"),
          "file://" + fifo.string(), std::string("ftp://127.0.0.1/x")}) {
        SCOPED_TRACE(address);
        auto r = HttpRequest::download(address);
        client.send(r);
        ASSERT_TRUE(pumpUntilDone(client, *r, 20));
        EXPECT_TRUE(r->isNetworkError());
        EXPECT_TRUE(r->bytes().empty());
    }
    std::filesystem::remove(file);
    std::filesystem::remove(fifo);
}

struct OversizedReply {
    const char* label;
    bool download;
    Reply reply;
};

class ReplyOverLimit : public HttpClientTest,
                       public ::testing::WithParamInterface<OversizedReply> {};

// Each reply is over the 4 KB limit the test sets: the exchange fails as a network error with
// one log line, keeps none of the body, and the client is free for the next request.
TEST_P(ReplyOverLimit, IsANetworkErrorWithOneLogLine) {
    peer.setReply("/services/big", GetParam().reply);
    platform::log::Capture capture;
    auto r = GetParam().download ? HttpRequest::download(url("/services/big"))
                                 : HttpRequest::postForm(url("/services/big"), {});
    // The limit belongs to the single request and is set before it is sent.
    r->setMaxReplyBytes(4096);
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(r->isNetworkError());
    // What arrived before the limit was passed is thrown away, so a caller cannot mistake a
    // cut-off body for a whole one.
    EXPECT_TRUE(r->bytes().empty());
    EXPECT_EQ(r->error(), "reply too large");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, platform::log::Level::Error);
    EXPECT_FALSE(client.hasInFlight());

    // Exactly 4096 bytes is still allowed: the limit itself is included, and the table's 4097
    // bytes is the first size refused.
    peer.setReply("/services/small", Reply::bytes(std::string(4096, 'x'), "text/plain"));
    auto next = HttpRequest::postForm(url("/services/small"), {});
    next->setMaxReplyBytes(4096);
    client.send(next);
    ASSERT_TRUE(pumpUntilDone(client, *next));
    EXPECT_TRUE(next->succeeded());
    EXPECT_EQ(next->bytes().size(), 4096u);
}

// An endless reply can only be stopped while it is arriving. The last case has status 500 and 5000
// bytes and must still end as a network error, so the size counts before the status.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyOverLimit,
    ::testing::Values(
        OversizedReply{"EndlessRecord", false, Reply::endless()},
        OversizedReply{"EndlessPicture", true, Reply::endless("image/png")},
        OversizedReply{"DeclaredLength", false, Reply::bytes(std::string(4097, 'x'), "text/plain")},
        OversizedReply{"DeclaredLengthOfAnError", false, Reply::json(std::string(5000, ' '), 500)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReplyLimits, EachKindHasAFiniteDefault) {
    auto form = HttpRequest::postForm("http://127.0.0.1/x", {});
    auto picture = HttpRequest::download("http://127.0.0.1/p.png");
    EXPECT_EQ(form->maxReplyBytes(), platform::net::ReplyLimit::records);
    EXPECT_EQ(picture->maxReplyBytes(), platform::net::ReplyLimit::pictures);
    // A download has a time limit even if the caller sets none, so one that gets no answer cannot
    // stay open for good.
    EXPECT_GT(picture->timeout().count(), 0);
}

TEST_F(HttpClientTest, FileAddressesAreRefusedForPosts) {
    // The check on the scheme has to cover posts as well as downloads, since both take an address
    // from the caller.
    auto r = HttpRequest::postForm("file:///etc/hostname", {});
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(r->isNetworkError());
}

} // namespace
