#pragma once
// game_3's model: the index of the grid on the board, the pause flag, the grids themselves (read
// once when the model is made) and the two rules that need no board: the colour pair of a new grid
// and whether a grid shows one colour. It lives for the whole run; every new view starts it again
// at the first grid.
#include <engine/Geometry.h>
#include <engine/MovieClip.h>

#include "mini/MiniGameModel.h"

#include <array>
#include <vector>

namespace zorvik::game_3 {

class GameModel : public GameModelOf<GameModel> {
public:
    // The chicks' colours: 0, 1, 2 and 3.
    static constexpr int COLOR_COUNT = 4;
    // Past the last grid, play goes on from this one (the ninth).
    static constexpr int REPEAT_FROM = 8;

    GameModel();

    // The grids, one list of chick centres each, in play order.
    std::vector<std::vector<engine::Point>> chickPosArr;

    // Two different colours [A, B]: A uniform among the four, B uniform among the other three.
    static std::array<int, 2> getChickColor();
    // True when every chick of the list shows the same `color` as the next one in the list.
    static bool checkAllSame(const std::vector<engine::MovieClipPtr>& chicks);
    // The grid after `level` among `total`: the next one, and after the last one REPEAT_FROM (never
    // an index outside a shorter list).
    static int levelAfter(int level, int total);
    int levelAfter(int level) const { return levelAfter(level, static_cast<int>(chickPosArr.size())); }
};

}  // namespace zorvik::game_3
