#pragma once
// Reader of game_3's embedded grid list: one `frogs` element per grid, one `frog` per chick with
// its centre. Parsed once, when the reader is first used; the grids never change during a run.
#include <engine/Geometry.h>

#include <pugixml.hpp>

#include "mini/ConfigTable.h"

#include <vector>

namespace zorvik::game_3 {

class ConfigXml : public ConfigTable<ConfigXml, std::vector<std::vector<engine::Point>>> {
public:
    static constexpr const char* DOCUMENT = "game_3Layouts.xml";

    // Every grid in document order, each the chicks' centres in the order the grid builder visits them.
    const std::vector<std::vector<engine::Point>>& getInfo() const { return records_; }

    // The grids under a document's root element (a missing coordinate reads 0).
    static std::vector<std::vector<engine::Point>> read(const pugi::xml_node& root);
};

}  // namespace zorvik::game_3
