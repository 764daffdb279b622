#include "data/HttpConnection.h"

#include <cstdio>

namespace zorvik {

HttpConnection::HttpConnection(CompleteFunction complete, StatusFunction status)
    : completeFun(std::move(complete)), statusFunction(std::move(status)) {}

HttpConnection::~HttpConnection() = default;

void HttpConnection::connect(const std::string& url, const engine::HttpFields& variables) {
    // The session is made at the first request, so a connection can be built before the loop runs.
    if (!session_) session_ = std::make_unique<engine::HttpSession>();
    lastStatus_ = 0;
    // The address is never traced: it may carry an installation's private service address.
    session_->post(
        url, variables, timeoutMs, [this](int status) { onStatus(status); },
        [this](std::string body) { onBody(body); });
}

void HttpConnection::distory() {
    if (session_) session_->cancel();
}

bool HttpConnection::pending() const { return session_ && session_->pending(); }

void HttpConnection::onStatus(int status) {
    lastStatus_ = status;
    std::fprintf(stderr, "zorvik: 服务器返回的 HTTP 状态代码为：%d\n", status);
    if (status == 0) std::fprintf(stderr, "zorvik: HTTP request failed before any reply\n");
    // A copy: the handler may replace the field or destroy the connection's owner.
    if (auto fn = statusFunction) fn(status);
}

void HttpConnection::onBody(const std::string& body) {
    // An error page is no answer of the service: nothing is read from it.
    if (lastStatus_ < 200 || lastStatus_ > 299) return;
    if (auto fn = completeFun) fn(body);
}

}  // namespace zorvik
