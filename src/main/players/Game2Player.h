#pragma once
// game_2: hops at a steady pace, onto a clock when one is in reach, else two leaves unless that is
// water; once, from the sixth press on, it hops into the water in reach (a slip, and the splash).
#include "game/miniGame/game_2/model/GameModel.h"
#include "game/miniGame/game_2/view/GameView.h"
#include "main/players/RoundPlayer.h"

namespace zorvik::players {

class Game2Player : public PlayerOf<game_2::GameView> {
public:
    // A press every PRESS_MS, whether or not the last move has ended.
    static constexpr int PRESS_MS = 320;
    using PlayerOf::PlayerOf;

    int falls() const { return falls_; }
    // When the press that fell was made (-1: none yet).
    int64_t fellAt() const { return fellAt_; }

    static bool clockAhead(const game_2::GameView& b, int k) {
        using game_2::GameView;
        for (auto& c : b.leafLayer()->children())
            if (c->x() == GameView::CHICK_X + GameView::SPACING * k && c->get<engine::MovieClipPtr>("cl")) return true;
        return false;
    }
    // The hop a player who sees the line picks.
    static int pick(const game_2::GameView& b) {
        if (clockAhead(b, 1)) return 1;
        if (clockAhead(b, 2)) return 2;
        return b.typeAhead(2) == game_2::GameModel::WATER ? 1 : 2;
    }

protected:
    int look(game_2::GameView& b) override {
        int step = pick(b);
        if (++presses_ >= 6 && falls_ == 0 && b.canDown()) {
            for (int k : {2, 1})
                if (b.typeAhead(k) == game_2::GameModel::WATER) step = k;
        }
        if (b.canDown() && b.typeAhead(step) == game_2::GameModel::WATER) {
            ++falls_;
            fellAt_ = hands().now();
        }
        hands().tap(hands().middle(*(step == 1 ? b.oneButton() : b.twoButton())));
        return PRESS_MS;
    }

private:
    int presses_ = 0, falls_ = 0;
    int64_t fellAt_ = -1;
};

}  // namespace zorvik::players
