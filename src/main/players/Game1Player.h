#pragma once
// game_1: pops the first chick on the board at a brisk but human pace.
#include "game/miniGame/game_1/view/GameView.h"
#include "main/players/RoundPlayer.h"

namespace zorvik::players {

class Game1Player : public PlayerOf<game_1::GameView> {
public:
    static constexpr int PRESS_MS = 180;
    using PlayerOf::PlayerOf;

protected:
    int look(game_1::GameView& b) override {
        if (b.chickLayer()->numChildren() > 0) hands().tap(Hands::place(*b.chickLayer()->getChildAt(0)));
        return PRESS_MS;
    }
};

}  // namespace zorvik::players
