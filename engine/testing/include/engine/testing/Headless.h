#pragma once
// Headless harness for tests and benchmarks: a runtime on a virtual clock with synthetic input.
#include <engine/Runtime.h>

namespace engine::testing {

class Headless {
public:
    explicit Headless(RuntimeOptions options = {});
    Runtime& runtime() { return runtime_; }
    Stage& stage() { return runtime_.stage(); }
    void advance(int64_t ms) { runtime_.advance(ms); }

private:
    Runtime runtime_;
};

}  // namespace engine::testing
