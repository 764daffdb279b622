#pragma once
// game_4: climbs at a steady pace, looking two rows ahead (a whole cloud over a broken one, a clock
// when there is one, and a whole cloud after it); its first hop goes onto the broken cloud on the
// right, a fall and a return, as a first-time player's might.
#include <engine/MovieClip.h>

#include "game/miniGame/game_4/model/GameModel.h"
#include "game/miniGame/game_4/view/GameView.h"
#include "main/players/RoundPlayer.h"

#include <algorithm>

namespace zorvik::game_4::eye {

constexpr int LEFT = -1, RIGHT = 1;

// The cloud diagonally above (x, y) on `side`, or none.
inline engine::MovieClipPtr above(const GameView& view, double x, double y, int side) {
    return view.cloudAt(x + side * GameView::X_SPACE / 2, y - GameView::Y_SPACE);
}
inline bool whole(const engine::MovieClipPtr& c) { return c && c->get<int>("type") == GameModel::WHOLE; }
inline bool hasClock(const engine::MovieClipPtr& c) {
    return c && c->has("cl") && c->get<engine::DisplayObjectPtr>("cl");
}

// How good a cloud is to land on, looking one row further.
inline int worth(const GameView& view, const engine::MovieClipPtr& c, bool further = true) {
    if (!c) return -1000;
    int w = whole(c) ? 100 : 0;
    if (whole(c) && hasClock(c)) w += 50;
    if (further && whole(c)) {
        int next = -1000;
        for (int side : {LEFT, RIGHT}) next = std::max(next, worth(view, above(view, c->x(), c->y(), side), false));
        w += next / 4;
    }
    return w;
}

// The side to press, or 0 when neither side has a cloud.
inline int bestSide(const GameView& view) {
    const auto& chick = *view.chick();
    auto left = above(view, chick.x(), GameView::CHICK_Y, LEFT);
    auto right = above(view, chick.x(), GameView::CHICK_Y, RIGHT);
    if (!left && !right) return 0;
    return worth(view, left) >= worth(view, right) ? LEFT : RIGHT;
}

}  // namespace zorvik::game_4::eye

namespace zorvik::players {

class Game4Player : public PlayerOf<game_4::GameView> {
public:
    // A press every PRESS_MS, whether the chick is ready for it or not.
    static constexpr int PRESS_MS = 350;
    using PlayerOf::PlayerOf;

protected:
    int look(game_4::GameView& b) override {
        const int side = ++presses_ == 1 ? game_4::eye::RIGHT : game_4::eye::bestSide(b);
        hands().tap(hands().middle(*(side < 0 ? b.leftButton() : b.rightButton())));
        return PRESS_MS;
    }

private:
    int presses_ = 0;
};

}  // namespace zorvik::players
