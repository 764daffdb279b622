#pragma once
// game_3: a look over the grid and a press on a chick of its rarer colour (the quickest way to one
// colour), at a brisk but human pace.
#include "game/miniGame/game_3/view/GameView.h"
#include "main/players/RoundPlayer.h"

#include <map>

namespace zorvik::players {

class Game3Player : public PlayerOf<game_3::GameView> {
public:
    static constexpr int PRESS_MS = 400;
    using PlayerOf::PlayerOf;

    static engine::MovieClipPtr rarerChick(const game_3::GameView& b) {
        std::map<int, int> counts;
        for (auto& c : b.chickArr()) ++counts[c->get<int>("color")];
        int rare = -1, least = 1 << 30;
        for (auto [color, n] : counts)
            if (n < least) rare = color, least = n;
        for (auto& c : b.chickArr())
            if (c->get<int>("color") == rare) return c;
        return nullptr;
    }

protected:
    int look(game_3::GameView& b) override {
        if (auto chick = rarerChick(b)) hands().tap(Hands::place(*chick));
        return PRESS_MS;
    }
};

}  // namespace zorvik::players
