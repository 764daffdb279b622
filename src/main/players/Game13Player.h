#pragma once
// game_13: throws the hammer at where the egg nearest the middle will be when it comes down. (A
// player who takes every clock plays on for a long time: in the last band a clock comes every
// 4.8 s; this one leaves them.)
#include "game/miniGame/game_13/view/GameView.h"
#include "main/players/RoundPlayer.h"

#include <cmath>

namespace zorvik::players {

class Game13Player : public PlayerOf<game_13::GameView> {
public:
    static constexpr int LOOK_MS = 90;
    // The hammer comes down on its 24th belt tick.
    static constexpr int FLIGHT_TICKS = 24;
    using PlayerOf::PlayerOf;

protected:
    int look(game_13::GameView& b) override {
        if (!b.canCreateHammer()) return LOOK_MS;
        const double lead = FLIGHT_TICKS * b.moveSpeed();
        double best = -1, bestDistance = 1e9;
        for (auto& item : b.itemLayer()->children()) {
            if (game_13::GameView::isHit(item) || game_13::GameView::isClock(item)) continue;
            const double x = item->x() - lead;
            if (x < 80 || x > 1200) continue;
            if (std::abs(x - 640) < bestDistance) bestDistance = std::abs(x - 640), best = x;
        }
        if (best >= 0) hands().tap(Hands::onStage(b, best, 420));
        return LOOK_MS;
    }
};

}  // namespace zorvik::players
