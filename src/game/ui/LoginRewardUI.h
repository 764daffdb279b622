#pragma once
// The daily-reward panel: the seven days of the cycle with today's tile lit, and one button that
// claims today's reward. It has no close button and plays no sound; its owner removes it.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include <functional>
#include <memory>

namespace zorvik {

class LoginRewardUI : public engine::Sprite {
public:
    enum Kind { CLOCKS = 0, HEARTS = 1 };
    struct Reward {
        int kind;
        int amount;
    };
    static constexpr int CYCLE = 7;
    // The reward of each position of the cycle.
    static constexpr Reward REWARDS[CYCLE] = {{HEARTS, 10}, {CLOCKS, 10}, {HEARTS, 20}, {CLOCKS, 20},
                                              {HEARTS, 25}, {HEARTS, 30}, {CLOCKS, 30}};
    using Callback = std::function<void(int kind, int amount)>;

    LoginRewardUI(int day, Callback callback);

    // A stored position outside the cycle (a damaged save) counts from the start of the cycle.
    static int position(int day);
    int day() const { return day_; }
    const std::shared_ptr<engine::MovieClip>& panel() const { return panel_; }

private:
    int day_;
    Callback callback_;
    std::shared_ptr<engine::MovieClip> panel_;
    engine::Connections connections_;
};

}  // namespace zorvik
