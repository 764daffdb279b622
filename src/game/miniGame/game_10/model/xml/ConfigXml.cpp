/*
 * Reads the pattern's elements into one flat list and hands out entries by index.
 */
#include "game/miniGame/game_10/model/xml/ConfigXml.h"

namespace zorvik::game_10 {

// Returns a copy, so a caller can't change the shared pattern.
BubbleInfo ConfigXml::getInfo(int index) const {
    static const BubbleInfo outside;
    return recordAt(index, outside);
}

std::vector<BubbleInfo> ConfigXml::read(const pugi::xml_node& root) {
    std::vector<BubbleInfo> out;
    for (auto bubble : root.children("bubble"))
        out.push_back({bubble.attribute("x").as_double(), bubble.attribute("type").as_int(BubbleInfo::BUBBLE)});
    return out;
}

}  // namespace zorvik::game_10
