#pragma once
// A player's eye on game_4's sky: the clouds the chick can hop onto now, and the side a player who
// can see two rows ahead picks (a whole cloud over a broken one, a clock when there is one, and a
// whole cloud after it).
#include <engine/MovieClip.h>

#include "game/miniGame/game_4/model/GameModel.h"
#include "game/miniGame/game_4/view/GameView.h"

#include <algorithm>

namespace zorvik::game_4::testing {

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

}  // namespace zorvik::game_4::testing
