#pragma once
// game_11: a press on the sky sets off; then the player looks at the road every LOOK_MS and heads for
// the best lane of the nearest group still ahead of the chick (or beside it): never one with an
// obstacle, preferably one with an arrow or (until the score is high enough) a clock, else the
// nearest free one.
#include "game/miniGame/game_11/view/GameView.h"
#include "main/players/RoundPlayer.h"

#include <array>
#include <cstdlib>

namespace zorvik::players {

class Game11Player : public PlayerOf<game_11::GameView> {
public:
    static constexpr int LOOK_MS = 40;
    // Once the score is this high (the fifth star) the player lets the clocks go, so the round ends.
    static constexpr int ENOUGH = 260;
    using PlayerOf::PlayerOf;

    static int laneOf(double y) {
        for (int i = 0; i < 3; ++i)
            if (game_11::GameView::LANE_Y[i] == y) return i;
        return -1;
    }

protected:
    int look(game_11::GameView& b) override {
        if (!b.isClicked()) {
            hands().tap(Hands::onStage(b, 640, 150));
            return LOOK_MS;
        }
        const int side = steer(b);
        if (side != 0) hands().tap(hands().middle(*(side < 0 ? b.leftButton() : b.rightButton())));
        return LOOK_MS;
    }

private:
    // -1 for a lane up, 1 for one down, 0 to stay.
    static int steer(const game_11::GameView& b) {
        using game_11::GameView;
        const double reach = GameView::CHICK_X - 110;
        double nearest = 1e9;
        auto consider = [&](const engine::DisplayObjectPtr& t) {
            if (t->x() > reach && t->x() < nearest) nearest = t->x();
        };
        for (auto& e : b.roadElements()) consider(e);
        for (auto& a : b.arrowLayer()->children()) consider(a);
        if (nearest > 1280) return 0;
        std::array<int, 3> worth{1, 1, 1};  // 0 blocked, 1 free, 2 wanted
        for (auto& e : b.roadElements()) {
            if (e->x() != nearest || laneOf(e->y()) < 0) continue;
            if (GameView::isObstacle(e)) worth[laneOf(e->y())] = 0;
            else if (b.currentScore() < ENOUGH) worth[laneOf(e->y())] = 2;
            else worth[laneOf(e->y())] = 0;  // a clock left alone, so the round can end
        }
        for (auto& a : b.arrowLayer()->children())
            if (a->x() == nearest && laneOf(a->y()) >= 0) worth[laneOf(a->y())] = 2;
        const int here = laneOf(b.chickTargetY());
        if (here < 0) return 0;  // between lanes' marks: nothing to steer from
        int target = here;
        for (int lane = 0; lane < 3; ++lane) {
            const auto better = [&](int l, int than) {
                if (worth[l] != worth[than]) return worth[l] > worth[than];
                return std::abs(l - here) < std::abs(than - here);
            };
            if (better(lane, target)) target = lane;
        }
        return target < here ? -1 : target > here ? 1 : 0;
    }
};

}  // namespace zorvik::players
