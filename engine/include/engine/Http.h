#pragma once
// HTTP requests over libcurl's non-blocking interface, polled at the start of every loop turn, so
// replies arrive on the loop thread like input. A session carries one request at a time: a new
// request cancels the one before, and a cancelled request's callbacks never run. Destroying the
// session cancels too, so nothing is ever delivered into an owner that is gone.
//
// Peers are verified on https. Plain http goes only to loopback hosts (localhost, 127.0.0.0/8,
// [::1]); any other address is refused without touching the network and answered with status 0.
#include <engine/Connection.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Runtime;

// Form fields in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

class HttpSession {
public:
    static constexpr int DEFAULT_TIMEOUT_MS = 15000;
    // Replies longer than this are cut off and count as a failed transfer.
    static constexpr size_t MAX_BODY_BYTES = 16u << 20;

    // Polls on the current runtime (throws std::logic_error when there is none).
    HttpSession();
    explicit HttpSession(Runtime& runtime);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // POSTs `fields` form-encoded (name=value pairs, percent-escaped, joined by "&"). During a later
    // turn `onStatus` receives the HTTP status and then `onBody` the reply body as text, also for
    // statuses outside 200..299. When no status could be had (refused connection, unknown host,
    // failed TLS check, time-out before the status, a refused address) `onStatus` receives 0 and
    // `onBody` is not called; a transfer that fails after its status arrived reports that status
    // and no body. `timeoutMs` bounds the whole transfer (<= 0: DEFAULT_TIMEOUT_MS). Either
    // callback may be empty; either may start a new request or destroy the session, after which
    // nothing more of this request is delivered.
    void post(const std::string& url, const HttpFields& fields, int timeoutMs, std::function<void(int)> onStatus,
              std::function<void(std::string)> onBody);
    // Drops the pending request, if any; its callbacks never run.
    void cancel();
    bool pending() const;

    // True for https addresses and for http addresses on a loopback host.
    static bool allowedUrl(const std::string& url);
    // The form encoding `post` sends.
    static std::string formEncode(const HttpFields& fields);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
