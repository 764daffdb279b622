#pragma once
// The achievement thresholds: for each achievement code a test of a value against a constant.
// An equality test is met only when the value passes through the constant exactly.
#include "main/Singleton.h"

#include <map>

namespace zorvik {

class DealAch : public Singleton<DealAch> {
public:
    DealAch();
    // A game's achievements have the codes game x CODES_PER_GAME + k.
    static constexpr int CODES_PER_GAME = 10000;

    // The code when the value meets the achievement's test, else 0 (also for unknown codes).
    int checkReach(int code, int value) const;

private:
    enum class Op { Equal, AtLeast, Below };
    struct Test {
        Op op;
        int value;
    };
    std::map<int, Test> tests_;
};

}  // namespace zorvik
