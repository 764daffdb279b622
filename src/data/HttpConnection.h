#pragma once
// One form-encoded POST at a time with a text reply: the HTTP status goes to `statusFunction`
// (0 when none could be had: no network, a refused connection, a time-out), then the body of a
// successful (2xx) reply to `completeFun`. The ranking window keeps one connection for its chain of
// requests and swaps `completeFun` between them.
#include <engine/Http.h>

#include <functional>
#include <memory>
#include <string>

namespace zorvik {

class HttpConnection {
public:
    using CompleteFunction = std::function<void(const std::string&)>;
    using StatusFunction = std::function<void(int)>;

    // A request that has not finished after this long reports status 0.
    static constexpr int TIMEOUT_MS = 15000;

    explicit HttpConnection(CompleteFunction complete, StatusFunction status = nullptr);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    // Read when the reply arrives, so a caller may swap it between requests.
    CompleteFunction completeFun;
    StatusFunction statusFunction;
    // How long a request may take; new connections take the default (tests shorten it).
    static inline int defaultTimeoutMs = TIMEOUT_MS;
    int timeoutMs = defaultTimeoutMs;

    // Sends `variables` form-encoded to `url`. A request still pending is dropped: only the newest
    // request of a connection ever reaches the callbacks.
    void connect(const std::string& url, const engine::HttpFields& variables = {});
    // Drops the pending request; nothing of it reaches the callbacks any more.
    void distory();
    bool pending() const;

private:
    void onStatus(int status);
    void onBody(const std::string& body);

    std::unique_ptr<engine::HttpSession> session_;
    int lastStatus_ = 0;
};

}  // namespace zorvik
