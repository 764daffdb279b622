#pragma once
// game_7: hops the chick tree by tree towards the nearest insect at a steady pace; its third press
// goes to a tree two columns away, too far for a hop.
#include <engine/Geometry.h>
#include <engine/MovieClip.h>

#include "game/miniGame/game_7/model/GameModel.h"
#include "game/miniGame/game_7/view/GameView.h"
#include "main/players/RoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace zorvik::game_7::eye {

inline bool samePlace(engine::Point a, engine::Point b) { return a.x == b.x && a.y == b.y; }
inline engine::Point placeOf(const engine::DisplayObjectPtr& o) { return {o->x(), o->y()}; }

inline std::vector<engine::MovieClipPtr> insects(const GameView& view) {
    std::vector<engine::MovieClipPtr> out;
    for (auto& c : view.thingLayer()->children()) out.push_back(std::dynamic_pointer_cast<engine::MovieClip>(c));
    return out;
}

// Trees between two places, counted in hops (diagonals are one hop).
inline int hops(engine::Point a, engine::Point b) {
    const int dx = static_cast<int>(std::lround(std::abs(a.x - b.x) / GameModel::TREE_DX));
    const int dy = static_cast<int>(std::lround(std::abs(a.y - b.y) / GameModel::TREE_DY));
    return std::max(dx, dy);
}

// The tree one hop from `from` towards `to`.
inline engine::Point stepToward(engine::Point from, engine::Point to) {
    auto sign = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
    return {from.x + sign(to.x - from.x) * GameModel::TREE_DX, from.y + sign(to.y - from.y) * GameModel::TREE_DY};
}

// The next tree a player heading for the nearest insect presses, or none when no insect is left.
inline std::optional<engine::Point> nextHop(const GameView& view) {
    std::optional<engine::Point> best;
    int bestHops = 1 << 20;
    for (auto& insect : insects(view)) {
        const int h = hops(view.chickPos(), placeOf(insect));
        if (h < bestHops) bestHops = h, best = placeOf(insect);
    }
    if (!best) return std::nullopt;
    return stepToward(view.chickPos(), *best);
}

}  // namespace zorvik::game_7::eye

namespace zorvik::players {

class Game7Player : public PlayerOf<game_7::GameView> {
public:
    // A steady human pace (a player pressing much faster earns a wave's second sooner than the clock
    // spends it, and plays on for as long as the pace lasts).
    static constexpr int PRESS_MS = 350;
    using PlayerOf::PlayerOf;

protected:
    int look(game_7::GameView& b) override {
        if (++presses_ == 3) {
            const auto at = b.chickPos();
            hands().tap(Hands::onStage(b, at.x < 700 ? at.x + 360 : at.x - 360, at.y));
        } else if (auto next = game_7::eye::nextHop(b)) {
            hands().tap(Hands::onStage(b, next->x, next->y));
        }
        return PRESS_MS;
    }

private:
    int presses_ = 0;
};

}  // namespace zorvik::players
