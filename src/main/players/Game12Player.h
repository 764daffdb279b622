#pragma once
// game_12: looks at the row every frame and presses when its middle is within half a frame's sweep
// of the middle of the tower's top, so every brick lands and the tower stays as wide as it is.
#include "game/miniGame/game_12/view/GameView.h"
#include "main/players/RoundPlayer.h"

#include <cmath>

namespace zorvik::players {

class Game12Player : public PlayerOf<game_12::GameView> {
public:
    using PlayerOf::PlayerOf;

protected:
    int look(game_12::GameView& b) override {
        if (!b.canClick()) return 0;
        const double target = (b.xMinRegion() + b.xMaxRegion()) / 2;
        const double perFrame = game_12::GameView::SWEEP / b.xTime() / 60;
        if (std::abs(b.hook()->x() - target) <= perFrame / 2 + 0.5) hands().tap(Hands::onStage(b, 640, 500));
        return 0;
    }
};

}  // namespace zorvik::players
