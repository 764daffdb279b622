#pragma once
// Reader of game_5's embedded position list: the places on the board where circles may stand. The
// document is read once per run, when the reader is first used.
#include <pugixml.hpp>

#include "mini/ConfigTable.h"

#include <vector>

namespace zorvik::game_5 {

// One place for a circle, in design pixels.
struct CirclePos {
    double x = 0;
    double y = 0;
    bool operator==(const CirclePos&) const = default;
};

class ConfigXml : public ConfigTable<ConfigXml, std::vector<CirclePos>> {
public:
    static constexpr const char* DOCUMENT = "game_5Positions.xml";

    // Every position of the document in document order.
    const std::vector<CirclePos>& getInfo() const { return records_; }

    // The positions held by the children of the root's children (attributes x and y; a missing one
    // reads 0), in document order.
    static std::vector<CirclePos> read(const pugi::xml_node& root);
};

}  // namespace zorvik::game_5
