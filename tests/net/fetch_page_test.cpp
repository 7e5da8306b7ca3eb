// Fetching pages from a loopback server the test starts itself: requests as
// sent, replies as received, and every kind of failure giving empty bytes.
#include <gtest/gtest.h>

#include <future>

#include "net/background_fetch.h"
#include "net/fetch_page.h"
#include "support/loopback_http_server.h"

namespace qinghe {
namespace {

using namespace std::chrono_literals;
using test::LoopbackHttpServer;
using test::ReceivedRequest;
using test::ServerReply;

LoopbackHttpServer::Handler Answer(std::string body, std::string headers = {}) {
    return [body, headers](const ReceivedRequest&) { return ServerReply::Ok(body, headers); };
}

FetchRequest Get(const std::string& address) {
    FetchRequest request;
    request.address = address;
    request.time_limit = 5s;
    return request;
}

TEST(FetchPageTest, GetsTheBodyAndSendsTheCompletedHeaders) {
    LoopbackHttpServer server(Answer("<html>hello</html>"));
    const std::string address = server.Address("/s?wd=Mary");
    EXPECT_EQ(FetchPage(Get(address)), "<html>hello</html>");

    ASSERT_EQ(server.requests().size(), 1u);
    const ReceivedRequest request = server.requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/s?wd=Mary");
    EXPECT_EQ(request.Header("Host"), "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(request.Header("User-Agent"), kDefaultUserAgent);
    EXPECT_EQ(request.Header("Referer"), address);
    EXPECT_EQ(request.Header("Accept-Language"), "zh-cn");
    EXPECT_EQ(request.HeaderCount("Accept"), 1);
    EXPECT_EQ(request.Header("Cookie"), "");
}

TEST(FetchPageTest, TheProgramsCallNamesItselfByUptime) {
    LoopbackHttpServer server(Answer("x"));
    EXPECT_EQ(FetchPage(server.Address("/")), "x");
    const std::string agent = server.requests().at(0).Header("User-Agent");
    ASSERT_GT(agent.size(), 5u);
    EXPECT_EQ(agent.substr(0, 5), "Agent");
    EXPECT_EQ(agent.find_first_not_of("0123456789", 5), std::string::npos) << agent;
}

TEST(FetchPageTest, AnAddressWithoutSchemeOrPathStillArrives) {
    LoopbackHttpServer server(Answer("root"));
    FetchRequest request = Get("127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(FetchPage(request), "root");
    EXPECT_EQ(server.requests().at(0).target, "/");
}

TEST(FetchPageTest, ASpaceInTheAddressIsSentEncoded) {
    LoopbackHttpServer server(Answer("ok"));
    EXPECT_EQ(FetchPage(Get(server.Address("/s?wd=Mary Ann"))), "ok");
    EXPECT_EQ(server.requests().at(0).target, "/s?wd=Mary%20Ann");
}

TEST(FetchPageTest, ALowerCaseRefererLinePreventsASecondOne) {
    LoopbackHttpServer server(Answer("ok"));
    FetchRequest request = Get(server.Address("/"));
    request.extra_headers = "referer: http://from.example/\r\nX-Test: 1\r\n";
    EXPECT_EQ(FetchPage(request), "ok");
    const ReceivedRequest received = server.requests().at(0);
    EXPECT_EQ(received.HeaderCount("Referer"), 1);
    EXPECT_EQ(received.Header("Referer"), "http://from.example/");
    EXPECT_EQ(received.Header("X-Test"), "1");
}

TEST(FetchPageTest, PostSendsTheBodyWithTypeAndLength) {
    LoopbackHttpServer server(Answer("posted"));
    FetchRequest request = Get(server.Address("/form"));
    request.method = "post";
    request.body = "name=Mary&sex=2";
    EXPECT_EQ(FetchPage(request), "posted");
    const ReceivedRequest received = server.requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, "name=Mary&sex=2");
    EXPECT_EQ(received.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received.Header("Content-Length"), "15");
    EXPECT_EQ(received.HeaderCount("Content-Length"), 1);
}

TEST(FetchPageTest, AnotherMethodIsRefusedWithoutARequest) {
    LoopbackHttpServer server(Answer("never"));
    FetchRequest request = Get(server.Address("/"));
    request.method = "PUT";
    EXPECT_EQ(FetchPage(request), "");
    server.Stop();
    EXPECT_TRUE(server.requests().empty());
}

TEST(FetchPageTest, ACookieSetByOneReplyIsSentWithTheNext) {
    LoopbackHttpServer server([](const ReceivedRequest& request) {
        if (request.target == "/login")
            return ServerReply::Ok("in", "Set-Cookie: session=abc123; Path=/; HttpOnly\r\n");
        return ServerReply::Ok("page");
    });
    EXPECT_EQ(FetchPage(Get(server.Address("/login"))), "in");
    EXPECT_EQ(FetchPage(Get(server.Address("/next"))), "page");
    EXPECT_EQ(server.requests().at(1).Header("Cookie"), "session=abc123");
}

TEST(FetchPageTest, GivenCookiesAndCredentialsAreSent) {
    LoopbackHttpServer server(Answer("ok"));
    FetchRequest request = Get(server.Address("/"));
    request.cookies = "  a=1; b=2 ";
    request.user = "mary";
    request.password = "secret";
    request.user_agent = "Tester/1";
    EXPECT_EQ(FetchPage(request), "ok");
    const ReceivedRequest received = server.requests().at(0);
    EXPECT_EQ(received.Header("Cookie"), "a=1; b=2");
    EXPECT_EQ(received.Header("Authorization"), "Basic bWFyeTpzZWNyZXQ=");
    EXPECT_EQ(received.Header("User-Agent"), "Tester/1");
}

TEST(FetchPageTest, AProxyReceivesTheWholeAddress) {
    LoopbackHttpServer proxy(Answer("via proxy"));
    FetchRequest request = Get("http://dict.example.invalid/s?wd=Ann");
    request.proxy = " 127.0.0.1:" + std::to_string(proxy.port()) + " ";
    EXPECT_EQ(FetchPage(request), "via proxy");
    EXPECT_EQ(proxy.requests().at(0).target, "http://dict.example.invalid/s?wd=Ann");
}

TEST(FetchPageTest, AServerThatNeverAnswersGivesEmptyBytesAtTheLimit) {
    LoopbackHttpServer server([](const ReceivedRequest&) { return ServerReply::Silence(); });
    FetchRequest request = Get(server.Address("/"));
    request.time_limit = 300ms;
    EXPECT_EQ(FetchPage(request), "");
}

TEST(FetchPageTest, BrokenRepliesGiveEmptyBytes) {
    const struct {
        const char* what;
        std::string bytes;
    } kReplies[] = {
        {"closed mid-reply",
         "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(100, 'x')},
        {"malformed status line", "HTTP/1.1 OK fine\r\nContent-Length: 2\r\n\r\nok"},
        {"not HTTP at all", "hello there\r\n\r\n"},
        {"closed before a word", ""},
    };
    for (const auto& reply : kReplies) {
        LoopbackHttpServer server([&](const ReceivedRequest&) { return ServerReply{reply.bytes}; });
        EXPECT_EQ(FetchPage(Get(server.Address("/"))), "") << reply.what;
    }
}

TEST(FetchPageTest, ATenMegabyteReplyIsCutNotStored) {
    const std::string big(10 * 1024 * 1024, 'a');
    for (bool announced : {true, false}) {
        LoopbackHttpServer server([&](const ReceivedRequest&) {
            if (announced) return ServerReply::Ok(big);
            return ServerReply{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big};
        });
        EXPECT_EQ(FetchPage(Get(server.Address("/"))), "") << "length announced: " << announced;
    }
}

TEST(FetchPageTest, ARefusedConnectionGivesEmptyBytes) {
    FetchRequest request =
        Get("http://127.0.0.1:" + std::to_string(test::ClosedLoopbackPort()) + "/");
    request.time_limit = 90s;  // refused at once: the limit is never reached
    EXPECT_EQ(FetchPage(request), "");
    EXPECT_EQ(FetchPage(Get("http://")), "");
    EXPECT_EQ(FetchPage(Get("http://host:notaport/")), "");
}

TEST(BackgroundFetchTest, DeliversTheBodyFromItsOwnThread) {
    LoopbackHttpServer server(Answer("background"));
    std::promise<std::string> body;
    BackgroundFetch fetch(Get(server.Address("/")),
                          [&](std::string bytes) { body.set_value(std::move(bytes)); });
    EXPECT_EQ(body.get_future().get(), "background");
}

TEST(BackgroundFetchTest, ACancelledFetchEndsWithoutDelivering) {
    std::promise<void> arrived;
    LoopbackHttpServer server([&](const ReceivedRequest&) {
        arrived.set_value();
        return ServerReply::Silence();
    });
    bool delivered = false;
    {
        FetchRequest request = Get(server.Address("/"));
        request.time_limit = 90s;
        BackgroundFetch fetch(request, [&](std::string) { delivered = true; });
        arrived.get_future().wait();
    }  // cancelled here: the destructor returns long before the limit
    EXPECT_FALSE(delivered);
}

}  // namespace
}  // namespace qinghe
