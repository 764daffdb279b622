#pragma once
// Handles to listeners and other registrations. A Connection does not end its registration when it
// goes out of scope; a Connections scope does, so a handler never runs on a destroyed owner.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Connection {
public:
    Connection() = default;
    // `alive` is shared with the registration; `onDisconnect` removes it from its source.
    Connection(std::shared_ptr<bool> alive, std::function<void()> onDisconnect)
        : alive_(std::move(alive)), onDisconnect_(std::move(onDisconnect)) {}

    bool connected() const { return alive_ && *alive_; }
    void disconnect() {
        if (connected()) {
            *alive_ = false;
            auto fn = std::move(onDisconnect_);
            onDisconnect_ = nullptr;
            if (fn) fn();
        }
        alive_.reset();
    }

private:
    std::shared_ptr<bool> alive_;
    std::function<void()> onDisconnect_;
};

// Owns connections and ends them all when destroyed or cleared.
class Connections {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() { clear(); }

    Connections& operator+=(Connection c) {
        list_.push_back(std::move(c));
        return *this;
    }
    void add(Connection c) { list_.push_back(std::move(c)); }
    void clear() {
        auto list = std::move(list_);
        list_.clear();
        for (auto& c : list) c.disconnect();
    }
    bool empty() const { return list_.empty(); }

private:
    std::vector<Connection> list_;
};

}  // namespace engine
