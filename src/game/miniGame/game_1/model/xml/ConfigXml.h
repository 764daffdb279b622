#pragma once
// Reader of game_1's embedded layout list: one `frogs` element per layout, one `frog` per chick.
// The records are read once per run and shared by every view; play never changes them (a chick
// copies its lives from its record).
#include <pugixml.hpp>

#include "mini/ConfigTable.h"

#include <string>
#include <vector>

namespace zorvik::game_1 {

// One chick of a layout.
struct ChickInfo {
    double x = 0;
    double y = 0;
    int life = 1;      // presses it takes
    std::string item;  // its shell: "" none, "item_1" half shell, "item_2" whole shell
    int score = 1;     // points for popping it
};

class ConfigXml : public ConfigTable<ConfigXml, std::vector<std::vector<ChickInfo>>> {
public:
    static constexpr const char* DOCUMENT = "game_1Layouts.xml";
    // The layout a round keeps to once it has passed the last one.
    static constexpr int REPEAT_LAYOUT = 19;

    // The number of layouts.
    int getTotalMission() const { return count(); }
    // The chicks of a layout in document order; an index outside the list gives an empty list.
    const std::vector<ChickInfo>& getInfo(int level) const;
    // The layout that follows `level`: the next one, and after the last one REPEAT_LAYOUT. The
    // index never leaves the list, even a list shorter than REPEAT_LAYOUT + 1.
    int levelAfter(int level) const { return levelAfter(level, getTotalMission()); }

    static int levelAfter(int level, int total);
    // The layouts under a document's root element (missing attributes: life 1, no shell, score 1).
    static std::vector<std::vector<ChickInfo>> read(const pugi::xml_node& root);
};

}  // namespace zorvik::game_1
