#pragma once
// A player's eye on game_7's board: the insects where they sit, and the tree one hop nearer to the
// nearest of them (the way a player walks the chick to its food).
#include <engine/Geometry.h>
#include <engine/MovieClip.h>

#include "game/miniGame/game_7/model/GameModel.h"
#include "game/miniGame/game_7/view/GameView.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace zorvik::game_7::testing {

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

}  // namespace zorvik::game_7::testing
