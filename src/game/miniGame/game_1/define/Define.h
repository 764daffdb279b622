#pragma once
// Enters the clips game_1 makes from a name built at run time (the shells, "com.game_1." followed
// by a layout's `item`) into the class table, so the view makes them by qualified name.
#include <string>

namespace zorvik::game_1 {

class Define {
public:
    static constexpr const char* ITEM_PREFIX = "com.game_1.";
    static constexpr const char* ITEM_1 = "com.game_1.item_1";
    static constexpr const char* ITEM_2 = "com.game_1.item_2";

    // Registering twice is harmless: the entries are the same.
    Define();
};

}  // namespace zorvik::game_1
