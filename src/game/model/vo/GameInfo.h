#pragma once
// One card of the game list: the game's code, its entry class, its card clip, title, the stars that
// open it, its sharing sentence and the five score thresholds of its stars.
#include <string>
#include <vector>

namespace zorvik {

struct GameInfo {
    int code = 0;
    std::string source;  // qualified name of the entry class ("null" for the coming-soon card)
    std::string icon;    // card clip in com.mc
    std::string name;
    int star = 0;           // total stars needed to open the game
    std::string shareText;  // empty where the game has none
    std::vector<int> scoreArr;
};

}  // namespace zorvik
