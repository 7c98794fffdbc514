#include "platform/net/HttpClient.h"
#include "peer/LoopbackPeer.h"
#include "platform/core/Log.h"
#include "support/HttpPump.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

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
    void SetUp() override { ASSERT_TRUE(peer.start()); }
    std::string url(const std::string& path) { return peer.baseUrl() + path; }
    LoopbackPeer peer;
    HttpClient client;
};

TEST(FormEncoding, EncodesAsABrowserForm) {
    EXPECT_EQ(platform::net::encodeForm({{"a b", "x&y=z"}, {"name", ""}, {"k", "*-._~+%/é"}}),
              "a+b=x%26y%3Dz&name=&k=*-._%7E%2B%25%2F%C3%A9");
}

TEST_F(HttpClientTest, FormPostSendsFieldsInOrderWithHeadersInOrder) {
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
    for (const auto& n : seen->headerNames())
        if (n.find("-Header") != std::string::npos)
            own.push_back(n);
    EXPECT_EQ(own, (std::vector<std::string>{"Second-Header", "First-Header", "Empty-Header"}));
    EXPECT_TRUE(seen->hasHeader("Empty-Header"));
}

TEST_F(HttpClientTest, LargeBodyIsSentWithoutWaitingForContinue) {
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
    EXPECT_EQ(r->outcome(), Outcome::HttpError);
    EXPECT_EQ(r->statusCode(), 500);
    EXPECT_EQ(r->text(), "server error");
    EXPECT_FALSE(r->error().empty());
}

TEST_F(HttpClientTest, TimeOutIsANetworkError) {
    peer.setReply("/services/slow", Reply::success().after(5000));
    auto r = HttpRequest::postForm(url("/services/slow"), {});
    r->setTimeout(std::chrono::milliseconds(50));
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_EQ(r->outcome(), Outcome::NetworkError);
    EXPECT_EQ(r->statusCode(), 0);
}

TEST_F(HttpClientTest, ClosedConnectionIsANetworkError) {
    peer.setReply("/services/close", Reply::closeConnection());
    auto r = HttpRequest::postForm(url("/services/close"), {{"a", "b"}});
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_EQ(r->outcome(), Outcome::NetworkError);
}

TEST(HttpClientRefused, RefusedConnectionIsANetworkError) {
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
    std::string name;
    std::string value;
};

class HeaderRefusal : public HttpClientTest, public ::testing::WithParamInterface<BadHeader> {};

TEST_P(HeaderRefusal, IsNotSentAndFails) {
    platform::log::Capture capture;
    auto r = HttpRequest::postForm(url("/services/h"), {});
    r->addHeader("Fine", "ok");
    r->addHeader(GetParam().name, GetParam().value);
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r, 5));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_FALSE(client.hasInFlight());
    EXPECT_TRUE(peer.requests().empty());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, platform::log::Level::Error);
    EXPECT_FALSE(capture.contains("evil"));
}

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
    std::weak_ptr<HttpRequest> watch;
    {
        auto r = HttpRequest::postForm(url("/services/slow"), {});
        watch = r;
        client.send(r);
        client.poll();
        EXPECT_TRUE(client.hasInFlight());
    }
    EXPECT_TRUE(watch.expired());
    client.poll();
    EXPECT_FALSE(client.hasInFlight());
}

TEST_F(HttpClientTest, DownloadsUrlAndFileIntoBytes) {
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

    auto file = std::filesystem::temp_directory_path() / "talvero-download-test.bin";
    std::ofstream(file, std::ios::binary) << png;
    auto local = HttpRequest::download("file://" + file.string());
    client.send(local);
    ASSERT_TRUE(pumpUntilDone(client, *local));
    EXPECT_TRUE(local->succeeded());
    EXPECT_EQ(std::string(local->text()), png);
    std::filesystem::remove(file);

    auto missing = HttpRequest::download("file://" + file.string());
    client.send(missing);
    ASSERT_TRUE(pumpUntilDone(client, *missing));
    EXPECT_TRUE(missing->isNetworkError());
}

TEST_F(HttpClientTest, FileAddressesAreRefusedForPosts) {
    auto r = HttpRequest::postForm("file:///etc/hostname", {});
    client.send(r);
    ASSERT_TRUE(pumpUntilDone(client, *r));
    EXPECT_TRUE(r->isNetworkError());
}

} // namespace
