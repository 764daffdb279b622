/*
 * Orders bricks by x; GameView::drop sorts landing bricks by its negative results.
 */
#include "game/miniGame/game_12/model/GameModel.h"

namespace zorvik::game_12 {

int GameModel::compareFunction(const engine::DisplayObject& a, const engine::DisplayObject& b) {
    if (a.x() > b.x()) return 1;
    if (a.x() < b.x()) return -1;
    return 0;
}

}  // namespace zorvik::game_12
