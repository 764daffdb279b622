#pragma once
// Reader of game_10's embedded bubble pattern: the entries that come down in turn, each a bubble
// or a clock at its x. Read once per run, when the reader is first used.
#include <pugixml.hpp>

#include "mini/ConfigTable.h"

#include <vector>

namespace zorvik::game_10 {

// One entry of the pattern.
struct BubbleInfo {
    static constexpr int CLOCK = 0;
    static constexpr int BUBBLE = 1;
    double x = 0;
    int type = BUBBLE;
};

class ConfigXml : public ConfigTable<ConfigXml, std::vector<BubbleInfo>> {
public:
    static constexpr const char* DOCUMENT = "game_10Bubbles.xml";

    int getTotalLen() const { return count(); }
    // The entry at `index`; an index outside the pattern gives a bubble at x 0.
    BubbleInfo getInfo(int index) const;

    // The `bubble` elements under a document's root, in document order (a missing x reads 0, a
    // missing type a bubble).
    static std::vector<BubbleInfo> read(const pugi::xml_node& root);
};

}  // namespace zorvik::game_10
