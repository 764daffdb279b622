#pragma once
// game_10: two thumbs taking turns on the jets at a brisk pace, sliding the chick under the lowest
// bubble still coming down to it; a clock on its way (two seconds more, and at full speed one comes
// every two seconds) is steered well clear of, so the round ends on its own clock. The taps also
// keep the world climbing at full speed.
#include "game/miniGame/game_10/view/GameView.h"
#include "main/players/RoundPlayer.h"

namespace zorvik::players {

class Game10Player : public PlayerOf<game_10::GameView> {
public:
    static constexpr int TAP_MS = 120;
    using PlayerOf::PlayerOf;

    // The x the chick should be under.
    static double aim(const game_10::GameView& b) {
        const double lineY = b.chick()->y() + 40;
        engine::DisplayObjectPtr next;
        for (auto& item : b.itemLayer()->children()) {
            if (item->y() >= lineY) continue;
            if (game_10::GameView::isClock(item)) return item->x() < 640 ? item->x() + 330 : item->x() - 330;
            if (!next || item->y() > next->y()) next = item;
        }
        return next ? next->x() : b.chick()->x();
    }

protected:
    int look(game_10::GameView& b) override {
        const bool left = aim(b) < b.chick()->x();
        hands().tap(Hands::place(*(left ? b.leftButton() : b.rightButton())));
        return TAP_MS;
    }
};

}  // namespace zorvik::players
