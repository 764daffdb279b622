#pragma once
// game_9, the duel: two players, each pressing their own chick with a finger of their own every
// `leftMs` / `rightMs`, the right one starting `rightLater` ms after the left, from the moment the
// countdown has run out. A finger lands on the near half of its chick, the half away from the other.
#include "game/miniGame/game_9/view/GameView.h"
#include "main/players/RoundPlayer.h"

namespace zorvik::players {

class Game9Player : public PlayerOf<game_9::GameView> {
public:
    // Two even players at a human pace push to and fro until the clock ends the duel.
    static constexpr int EVEN_MS = 300;
    static constexpr int LEFT_ID = 1, RIGHT_ID = 2;

    Game9Player(engine::Runtime& runtime, int leftMs, int rightMs, int rightLater)
        : PlayerOf(runtime), leftMs_(leftMs), rightMs_(rightMs), rightLater_(rightLater) {}

    int leftPresses() const { return left_; }
    int rightPresses() const { return right_; }

protected:
    int look(game_9::GameView& b) override {
        if (!b.isStart() || b.ended()) return 0;
        const int64_t now = hands().now();
        if (!started_) {
            started_ = true;
            nextLeft_ = now;
            nextRight_ = now + rightLater_;
        }
        if (now >= nextLeft_) {
            finger(LEFT_ID, *b.chick1(), -1);
            ++left_;
            nextLeft_ = now + leftMs_;
        }
        if (now >= nextRight_) {
            finger(RIGHT_ID, *b.chick2(), 1);
            ++right_;
            nextRight_ = now + rightMs_;
        }
        return 0;
    }

private:
    void finger(int id, const engine::DisplayObject& chick, int outward) {
        engine::Point at = Hands::place(chick);
        hands().touch(id, {at.x + outward * 25, at.y + 20});
    }

    const int leftMs_, rightMs_, rightLater_;
    bool started_ = false;
    int64_t nextLeft_ = 0, nextRight_ = 0;
    int left_ = 0, right_ = 0;
};

}  // namespace zorvik::players
