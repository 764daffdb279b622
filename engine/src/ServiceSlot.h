#pragma once
// Holds one replaceable platform service per runtime: made on first use by `make`, swapped by tests.
#include <engine/Runtime.h>

#include <memory>

namespace engine::detail {

template <class Interface, class Make>
struct ServiceSlot {
    explicit ServiceSlot(Runtime& rt) : impl(Make{}(rt)) {}
    std::shared_ptr<Interface> impl;
};

}  // namespace engine::detail
