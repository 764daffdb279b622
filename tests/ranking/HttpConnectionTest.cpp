// The ranking window's HTTP request against a real server on the loopback interface.
#include "data/HttpConnection.h"

#include "LoopbackService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvik {
namespace {

using testing::LoopbackService;
using testing::runUntil;

// Runs HttpConnection against a real server and records what its callbacks report in one shared
// log. body() and status() build callbacks that append a tagged line to it, so comparing the whole
// log checks the content, the order and the absence of extra calls. waitFor() turns the loop until
// enough lines are in, then keeps turning for 50 ms so that an unwanted further callback would
// show up. The tests cover a normal reply, failures, a replaced request, and a connection stopped
// or destroyed while a request is out.
struct HttpConnectionTest : ::testing::Test {
    engine::testing::Headless h;
    LoopbackService service;
    std::vector<std::string> log;
    HttpConnection::CompleteFunction body(const std::string& tag = "body") {
        return [this, tag](const std::string& b) { log.push_back(tag + " " + b); };
    }
    HttpConnection::StatusFunction status() {
        return [this](int s) { log.push_back("status " + std::to_string(s)); };
    }
    // Waits for `n` log lines, then a little longer so that anything further would show.
    void waitFor(size_t n) {
        // A failed ASSERT here returns from this helper only, so the calling test goes on and its
        // own log comparison fails too.
        ASSERT_TRUE(runUntil(h, [&] { return log.size() >= n; }));
        runUntil(
            h, [] { return false; }, std::chrono::milliseconds(50));
    }
};

TEST_F(HttpConnectionTest, StatusThenBodyAndTheFieldsArriveFormEncoded) {
    service.answer("/qvtr/info.jsp", {200, "小鸡,120"});
    HttpConnection c(body(), status());
    c.connect(service.url("/qvtr/info.jsp"), {{"userCode", "a b&c=d"}, {"mark", "159"}});
    waitFor(2);
    EXPECT_EQ(log, (std::vector<std::string>{"status 200", "body 小鸡,120"}));
    auto req = service.requests();
    ASSERT_EQ(req.size(), 1u);
    // Sent without escaping, this value would end at the ampersand and arrive as userCode "a b"
    // plus a second field c with "d".
    EXPECT_EQ(req[0].fields["userCode"], "a b&c=d");
    EXPECT_EQ(req[0].fields["mark"], "159");
}

TEST_F(HttpConnectionTest, FailuresReportTheirStatusAndNoBody) {
    struct Case {
        const char* what;
        std::string url;
        int timeoutMs;
        std::string status;
    };
    service.answer("/error", {500, "<html>Internal error</html>"});
    // The third value holds the answer until release() or for 5 seconds, well past the 300 ms
    // limit of the time-out case.
    service.answer("/slow", {200, "late", true});
    // Status 0 stands for a request that got no HTTP answer at all; 404 comes from the service for
    // a path without an answer set.
    const Case cases[] = {
        {"an error page", service.url("/error"), 2000, "status 500"},
        {"a page that is not there", service.url("/nothing"), 2000, "status 404"},
        {"a refused port", "http://127.0.0.1:" + std::to_string(LoopbackService::closedPort()) + "/x", 2000,
         "status 0"},
        {"a time-out", service.url("/slow"), 300, "status 0"},
        {"an address that is neither https nor loopback", "http://example.org/qvtr/info.jsp", 2000, "status 0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        log.clear();
        HttpConnection c(body(), status());
        c.timeoutMs = k.timeoutMs;
        c.connect(k.url);
        // One line is expected; the extra 50 ms would reveal the body of an error page.
        waitFor(1);
        EXPECT_EQ(log, std::vector<std::string>{k.status});
        EXPECT_FALSE(c.pending());
    }
}

TEST_F(HttpConnectionTest, OnlyTheNewestRequestReachesTheCallbacks) {
    service.answer("/slow", {200, "stale", true});
    service.answer("/list", {200, "fresh"});
    HttpConnection c(body("first"), status());
    c.connect(service.url("/slow"));
    // Gives the first request time to go out, so that the second replaces one already under way.
    runUntil(
        h, [] { return false; }, std::chrono::milliseconds(30));
    // The caller swaps the completion between requests, as the ranking window does.
    c.completeFun = body("second");
    c.connect(service.url("/list"));
    waitFor(2);
    // Only now can the stale answer be sent, after the newer request has finished.
    service.release();
    runUntil(
        h, [] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(log, (std::vector<std::string>{"status 200", "second fresh"}));
}

TEST_F(HttpConnectionTest, NothingArrivesAfterDistoryOrTheConnectionIsGone) {
    service.answer("/list", {200, "rows"});
    {
        HttpConnection c(body(), status());
        c.connect(service.url("/list"));
        // No loop turn has run since connect(), so the reply cannot have been delivered yet.
        c.distory();
        runUntil(
            h, [] { return false; }, std::chrono::milliseconds(200));
        EXPECT_TRUE(log.empty());
        // The connection still works after a distory.
        c.connect(service.url("/list"));
        waitFor(2);
        EXPECT_EQ(log, (std::vector<std::string>{"status 200", "body rows"}));
    }
    log.clear();
    auto c = std::make_unique<HttpConnection>(body(), status());
    c->connect(service.url("/list"));
    c.reset();
    runUntil(
        h, [] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(log.empty());
}

TEST_F(HttpConnectionTest, TheStatusHandlerMayDestroyTheConnection) {
    service.answer("/error", {503, "busy"});
    auto c = std::make_unique<HttpConnection>(body(), nullptr);
    // Set after construction because the lambda needs c to exist. It logs before reset(), which
    // destroys the member holding this lambda, so nothing captured is used afterwards.
    c->statusFunction = [&](int s) {
        log.push_back("status " + std::to_string(s));
        c.reset();
    };
    c->connect(service.url("/error"));
    waitFor(1);
    EXPECT_EQ(log, std::vector<std::string>{"status 503"});
}

}  // namespace
}  // namespace zorvik
