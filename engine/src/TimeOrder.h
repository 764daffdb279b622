#pragma once
// One sequence for timers (numbered when made) and delayed calls (numbered when asked for), so that
// work due at the same millisecond runs in the order it was created.
#include <cstdint>

namespace engine::detail {

inline uint64_t nextTimeOrder() {
    static uint64_t next = 0;  // the loop is single-threaded
    return ++next;
}

}  // namespace engine::detail
