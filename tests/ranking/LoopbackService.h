#pragma once
// A stand-in ranking service on 127.0.0.1, started by the test on a free port: each path answers
// with the status and body the test set, a path can be held until released, and every request is
// recorded (path and form fields) for the test to read.
#include <engine/testing/Headless.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorvik::testing {

class LoopbackService {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool held = false;  // wait for release() before answering
    };
    struct Request {
        std::string path;
        std::map<std::string, std::string> fields;
    };

    LoopbackService() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            Answer a;
            {
                std::unique_lock lock(mu_);
                Request r{req.path, {}};
                for (auto& [k, v] : req.params) r.fields[k] = v;
                requests_.push_back(std::move(r));
                auto it = answers_.find(req.path);
                if (it != answers_.end()) a = it->second;
                else a = {404, "no such page"};
                if (a.held) cv_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; });
            }
            res.status = a.status;
            res.set_content(a.body, "text/plain; charset=utf-8");
        };
        svr_.Post(R"(/.*)", handler);
        port_ = svr_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { svr_.listen_after_bind(); });
        while (!svr_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackService() {
        release();
        svr_.stop();
        thread_.join();
    }

    void answer(const std::string& path, Answer a) {
        std::lock_guard lock(mu_);
        answers_[path] = std::move(a);
    }
    void release() {
        std::lock_guard lock(mu_);
        released_ = true;
        cv_.notify_all();
    }
    // Held answers wait again until the next release().
    void hold() {
        std::lock_guard lock(mu_);
        released_ = false;
    }
    std::vector<Request> requests() {
        std::lock_guard lock(mu_);
        return requests_;
    }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (auto& r : requests()) out.push_back(r.path);
        return out;
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return base() + path; }

    // A loopback port where nothing listens (free a moment ago).
    static int closedPort() {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        const int port = ntohs(addr.sin_port);
        close(fd);
        return port;
    }

private:
    httplib::Server svr_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mu_;
    std::condition_variable cv_;
    bool released_ = false;
    std::map<std::string, Answer> answers_;
    std::vector<Request> requests_;
};

// Runs loop turns (one virtual millisecond each) until `done` or a bound of real time: the network
// is real, so this is the one wait on the wall clock, and it is bounded. True if done.
inline bool runUntil(engine::testing::Headless& h, const std::function<bool()>& done,
                     std::chrono::milliseconds bound = std::chrono::milliseconds(10000)) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::steady_clock::now() - start > bound) return false;
        h.runtime().runTurn(h.now() + 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace zorvik::testing
