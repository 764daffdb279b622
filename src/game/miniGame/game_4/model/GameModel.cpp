/*
 * Picks a cloud clip by look and type.
 */
#include "game/miniGame/game_4/model/GameModel.h"

#include <engine/Library.h>

#include <string>

namespace zorvik::game_4 {

engine::MovieClipPtr GameModel::getTreeMc(int type) const {
    if (type != WHOLE && type != BROKEN) return nullptr;
    // Level 2 with BROKEN gives "tree_3_2"; level 5 is past LOOKS and gives look 1.
    const int look = level >= 0 && level < LOOKS ? level + 1 : 1;
    return engine::library().make(TREE_PREFIX + std::to_string(look) + "_" + std::to_string(type + 1));
}

}  // namespace zorvik::game_4
