#pragma once
// game_14: a press on the board flaps and starts the clock; then the player looks at the chick and
// the next gap every LOOK_MS and flaps when the chick sinks below the gap's middle.
#include "game/miniGame/game_14/view/GameView.h"
#include "main/players/RoundPlayer.h"

namespace zorvik::players {

class Game14Player : public PlayerOf<game_14::GameView> {
public:
    // How often the player looks, and how far below the gap's middle the chick may sink first.
    static constexpr int LOOK_MS = 60;
    static constexpr double SINK = 40;
    // Where flaps are pressed: open board, away from the buttons.
    static constexpr double PRESS_X = 800, PRESS_Y = 500;
    using PlayerOf::PlayerOf;

    // The middle of the gap the chick flies into next: that of the oldest pair it has not yet left
    // behind; with none in sight, its start height.
    double target(const game_14::GameView& b) {
        using game_14::GameView;
        const auto chick = b.hitBox()->getBounds(&hands().runtime().stage());
        const auto& pillars = b.pillarLayer()->children();
        for (size_t i = 0; i + 1 < pillars.size(); i += 2) {
            const auto& upper = pillars[i];
            if (upper->x() + upper->width() < chick.x) continue;
            return upper->y() + upper->height() + GameView::PILLAR_Y_SPACE / 2;
        }
        return GameView::CHICK_Y;
    }

protected:
    int look(game_14::GameView& b) override {
        if (!b.isClicked() || (b.canClick() && b.chickSpeed() >= 0 && b.chick()->y() > target(b) + SINK))
            hands().tap(Hands::onStage(b, PRESS_X, PRESS_Y));
        return LOOK_MS;
    }
};

}  // namespace zorvik::players
