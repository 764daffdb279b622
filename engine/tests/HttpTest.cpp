// HTTP against a real server on the loopback interface, started by each test on a free port.
// These tests wait for real I/O, each bounded to a few seconds of wall time.
#include <engine/Http.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <engine/testing/TempDir.h>

namespace {

using engine::HttpFields;
using engine::HttpSession;
using namespace std::chrono_literals;

// A server on 127.0.0.1 with an echo, an error page and a reply that waits until released.
class LoopbackServer {
public:
    // Takes the server object from outside so that the TLS test can pass an SSLServer and get the
    // same routes.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : svr_(std::move(server)) {
        // Returns the raw body, one decoded field and the content type in a single string, so a
        // test can check both what was sent and how a server reads it.
        svr_->Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("body=" + req.body + "|nickName=" + req.get_param_value("nickName") +
                                "|type=" + req.get_header_value("Content-Type"),
                            "text/plain; charset=utf-8");
        });
        svr_->Post("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        svr_->Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the reply until release() is called, or for 5 seconds at most, so a waiting
            // handler cannot block its server thread for good.
            std::unique_lock lock(mu_);
            cv_.wait_for(lock, 5s, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        // Binding comes before the thread starts, so port_ is set before anyone can ask for a url.
        // The constructor then waits until the server is running, and a request made right after
        // it finds a listener.
        port_ = svr_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { svr_->listen_after_bind(); });
        while (!svr_->is_running()) std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // Release comes first: a handler still waiting in /slow would otherwise hold up the join.
        // The join must finish before the members go, because the thread and the handlers use
        // them.
        release();
        svr_->stop();
        thread_.join();
    }
    void release() {
        std::lock_guard lock(mu_);
        released_ = true;
        cv_.notify_all();
    }
    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> svr_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mu_;
    std::condition_variable cv_;
    // Guarded by mu_. Once true it stays true, so later /slow requests to the same server are
    // answered without waiting.
    bool released_ = false;
};

// Runs loop turns until `done` or the wall-time bound; true if done.
bool runUntil(engine::Runtime& rt, const std::function<bool()>& done, std::chrono::milliseconds bound = 3000ms) {
    // The bound is measured in wall time because the replies come over real sockets, while each
    // turn moves the runtime's own clock by 1 ms. The condition is tested before the first turn,
    // so one that already holds returns true without running the loop. With a condition that is
    // always false, this simply runs the loop for the length of the bound.
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > bound) return false;
        rt.runTurn(rt.now() + 1);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// What a request delivered, in order.
struct Log {
    // The callbacks below capture this, so a Log must stay where it is for as long as a loop turn
    // can still deliver to it.
    std::vector<std::string> events;
    std::function<void(int)> status() {
        return [this](int s) { events.push_back("status " + std::to_string(s)); };
    }
    std::function<void(std::string)> body() {
        return [this](std::string b) { events.push_back("body " + b); };
    }
};

class HttpTest : public ::testing::Test {
protected:
    // Must be declared before rt, which refers into it.
    engine::testing::Headless h;
    engine::Runtime& rt = h.runtime();
    LoopbackServer server;
};

TEST_F(HttpTest, StatusArrivesBeforeTheBodyOnTheLoop) {
    HttpSession session;
    Log log;
    // The name mixes multi-byte characters, a space and an ampersand. An unescaped ampersand would
    // split the value into two fields; the echo shows it escaped in the body and whole again after
    // decoding.
    session.post(server.url("/echo"), {{"nickName", "小鸡 & co"}, {"mark", "159"}}, 2000, log.status(), log.body());
    EXPECT_TRUE(log.events.empty());  // nothing is delivered outside a loop turn
    ASSERT_TRUE(runUntil(rt, [&] { return log.events.size() == 2; })) << ::testing::PrintToString(log.events);
    EXPECT_EQ(log.events[0], "status 200");
    EXPECT_EQ(log.events[1],
              "body body=nickName=%E5%B0%8F%E9%B8%A1%20%26%20co&mark=159|nickName=小鸡 & co"
              "|type=application/x-www-form-urlencoded");
    EXPECT_FALSE(session.pending());
}

TEST_F(HttpTest, ErrorStatusStillDeliversItsBody) {
    HttpSession session;
    Log log;
    session.post(server.url("/missing"), {}, 2000, log.status(), log.body());
    ASSERT_TRUE(runUntil(rt, [&] { return log.events.size() == 2; }));
    // A 404 is an answer like any other here: the status comes first, then the body. Only a
    // request that got no status leaves the body out.
    EXPECT_EQ(log.events, (std::vector<std::string>{"status 404", "body not here"}));
}

TEST_F(HttpTest, NoStatusIsZeroWithoutBody) {
    // A port that was free a moment ago: nothing listens there.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system to pick a free one. getsockname then reads the
    // choice back, and closing the socket leaves that port without a listener.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    const int closedPort = ntohs(addr.sin_port);
    close(fd);

    struct Case {
        const char* what;
        std::string url;
        int timeoutMs;
    };
    const Case cases[] = {
        {"refused port", "http://127.0.0.1:" + std::to_string(closedPort) + "/echo", 2000},
        {"time-out before the status", server.url("/slow"), 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpSession session;
        Log log;
        const auto start = std::chrono::steady_clock::now();
        session.post(c.url, {{"a", "1"}}, c.timeoutMs, log.status(), log.body());
        ASSERT_TRUE(runUntil(rt, [&] { return !log.events.empty(); }));
        // The /slow case must end within 300 + 1000 ms, well before the server's own 5 second
        // limit, so the status 0 comes from the request's time-out and not from a late reply.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(c.timeoutMs + 1000));
        runUntil(
            rt, [] { return false; }, 50ms);  // a body would have followed by now
        EXPECT_EQ(log.events, std::vector<std::string>{"status 0"});
    }
}

TEST_F(HttpTest, CancelledRequestsNeverCallBack) {
    // One way of ending a request early, with the events expected from it and from its
    // replacement. Either action may be null. Both receive the unique_ptr itself, so they can
    // destroy the session as well as use it.
    struct Case {
        const char* what;
        const char* path;
        // Acts on the session after the first request was sent; may post a replacement.
        std::function<void(std::unique_ptr<HttpSession>&, Log& replacement)> afterPost;
        // Acts from inside the first request's status callback.
        std::function<void(std::unique_ptr<HttpSession>&)> inStatus;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const std::string echo = server.url("/echo");
    const Case cases[] = {
        {"a new request replaces a pending one",
         "/slow",
         [&](auto& s, Log& next) {
             // Posting again on the same session drops the request still waiting in /slow; just
             // the new one reports.
             s->post(echo, {{"nickName", "b"}}, 2000, next.status(), next.body());
         },
         nullptr,
         {},
         {"status 200", "body body=nickName=b|nickName=b|type=application/x-www-form-urlencoded"}},
        {"cancel before the reply", "/echo", [](auto& s, Log&) { s->cancel(); }, nullptr, {}, {}},
        {"session destroyed before the reply", "/echo", [](auto& s, Log&) { s.reset(); }, nullptr, {}, {}},
        {"cancel from the status callback", "/missing", nullptr, [](auto& s) { s->cancel(); }, {"status 404"}, {}},
        {"session destroyed from the status callback",
         "/missing",
         nullptr,
         [](auto& s) { s.reset(); },
         {"status 404"},
         {}},
        {"new request from the status callback",
         "/missing",
         nullptr,
         [&](auto& s) { s->post(echo, {}, 2000, nullptr, nullptr); },
         {"status 404"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto session = std::make_unique<HttpSession>();
        Log first, second;
        // Logs before acting, because the action may cancel the request or destroy the session,
        // and the status has to be recorded either way.
        auto onStatus = [&, fn = first.status()](int s) {
            fn(s);
            if (c.inStatus) c.inStatus(session);
        };
        session->post(server.url(c.path), {}, 2000, onStatus, first.body());
        // The session may be null from here on, so the rest of the loop does not touch it.
        if (c.afterPost) c.afterPost(session, second);
        // A fresh request on its own session, sent after the first: once it is answered, the first
        // would have been answered too.
        HttpSession witness;
        Log w;
        witness.post(echo, {}, 2000, w.status(), w.body());
        // Waits on the witness and the replacement, not on the first request, whose expected log
        // may be empty. The extra 50 ms afterwards gives a callback that should not come the time
        // to show up.
        ASSERT_TRUE(runUntil(rt, [&] { return w.events.size() == 2 && second.events.size() == c.second.size(); }));
        runUntil(
            rt, [] { return false; }, 50ms);
        EXPECT_EQ(first.events, c.first);
        EXPECT_EQ(second.events, c.second);
        server.release();  // lets a waiting /slow reply finish for the next case
    }
}

TEST(HttpAddress, PlainHttpOnlyToLoopbackHosts) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://rank.example.org/qvtr/list.jsp", true},
        {"HTTPS://Rank.Example.org:8443/x", true},
        {"http://127.0.0.1:8080/qvtr/info.jsp", true},
        {"http://127.5.6.7/", true},
        {"http://localhost:1234/", true},
        {"http://[::1]:1234/", true},
        {"http://rank.example.org/qvtr/list.jsp", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://localhost.example.org/", false},
        {"http://128.0.0.1/", false},
        {"http://user@127.0.0.1@example.org/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpSession::allowedUrl(c.url), c.allowed) << c.url;
}

TEST(HttpAddress, RefusedAddressAnswersZeroAtTheNextTurnWithoutNetwork) {
    engine::testing::Headless h;
    const char* urls[] = {"http://example.org/qvtr/list.jsp", "ftp://127.0.0.1/", "file:///etc/passwd", ""};
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        HttpSession session;
        Log log;
        ::testing::internal::CaptureStderr();
        // Stderr is captured around the call to keep anything written there out of the test
        // output; the text itself is not checked.
        session.post(url, {{"k", "v"}}, 2000, log.status(), log.body());
        ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(log.events.empty());
        // One turn at the current time is enough, so a refusal needs no waiting. It still goes
        // through the loop, and callers never get a callback from inside post.
        h.runtime().runTurn(h.runtime().now());
        EXPECT_EQ(log.events, std::vector<std::string>{"status 0"});
        EXPECT_FALSE(session.pending());
    }
}

TEST(HttpTls, UnverifiablePeerGivesStatusZero) {
    // The certificate is made by the command line tool, so without it there is nothing to serve
    // and the test is skipped.
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl is not installed";
    engine::testing::TempDir dir;
    const std::string key = (dir.path() / "key.pem").string(), cert = (dir.path() / "cert.pem").string();
    // The key is written without a passphrase, since the server is given the two file paths and
    // nothing to unlock the key with.
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " + key +
                            " -out " + cert + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    engine::testing::Headless h;
    // A self-signed certificate: the transfer must stop at the check.
    LoopbackServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()));
    HttpSession session;
    Log log;
    session.post(server.url("/echo", "https"), {{"nickName", "x"}}, 2000, log.status(), log.body());
    ASSERT_TRUE(runUntil(h.runtime(), [&] { return !log.events.empty(); }));
    runUntil(
        h.runtime(), [] { return false; }, 50ms);
    // The /echo route would have answered 200 with a body, so a lone status 0 shows that the
    // request ended before any reply was accepted.
    EXPECT_EQ(log.events, std::vector<std::string>{"status 0"});
}

TEST(HttpForm, FieldsArePercentEscapedInOrder) {
    // Fields keep the order given, b before a, and names are escaped like values, byte by byte in
    // UTF-8. A space becomes %20 and not a plus sign. An empty value keeps its name and equals
    // sign, while an empty list gives an empty string.
    EXPECT_EQ(HttpSession::formEncode({{"b", "2"}, {"a", "x y&z=1"}, {"名", "值"}, {"empty", ""}}),
              "b=2&a=x%20y%26z%3D1&%E5%90%8D=%E5%80%BC&empty=");
    EXPECT_EQ(HttpSession::formEncode({}), "");
}

}  // namespace
