#pragma once
// One instance of a manager, model or table per run of the program. The instance hangs off the
// runtime and dies with it, so a fresh runtime (a restart, a test) starts from a fresh program.
// Guarded classes throw their message when a second one is constructed while the first lives.
#include <engine/Runtime.h>

#include <memory>
#include <stdexcept>

namespace zorvik {

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The run's instance, made on first use. Needs a runtime.
    static T& getInstance() { return *engine::Runtime::current().template service<Holder>().instance; }
    static std::shared_ptr<T> getInstancePtr() {
        return engine::Runtime::current().template service<Holder>().instance;
    }

protected:
    // `guardMessage` null: no second-instance guard.
    explicit Singleton(const char* guardMessage = "instance has been already created!") : guarded_(guardMessage) {
        if (guarded_) {
            if (live()) throw std::logic_error(guardMessage);
            live() = true;
        }
    }
    ~Singleton() {
        if (guarded_) live() = false;
    }

private:
    struct Holder {
        explicit Holder(engine::Runtime&) : instance(std::make_shared<T>()) {}
        std::shared_ptr<T> instance;
    };
    static bool& live() {
        static bool l = false;
        return l;
    }
    bool guarded_;
};

}  // namespace zorvik
