/*
 * Maps each shell's qualified name to a factory for the library clip of that name; each factory
 * keeps its own copy of the name.
 */
#include "game/miniGame/game_1/define/Define.h"

#include <engine/Library.h>

#include "game/define/Define.h"

namespace zorvik::game_1 {

Define::Define() {
    for (const char* name : {ITEM_1, ITEM_2}) {
        zorvik::Define::registerClass(name, [linkage = std::string(name)]() -> engine::DisplayObjectPtr {
            return engine::library().make(linkage);
        });
    }
}

}  // namespace zorvik::game_1
