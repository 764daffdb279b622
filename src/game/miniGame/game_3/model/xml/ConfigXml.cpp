/*
 * Turns each `frogs` element into one inner vector, in document order; an element with no `frog`
 * children still adds an empty grid.
 */
#include "game/miniGame/game_3/model/xml/ConfigXml.h"

namespace zorvik::game_3 {

std::vector<std::vector<engine::Point>> ConfigXml::read(const pugi::xml_node& root) {
    std::vector<std::vector<engine::Point>> out;
    for (auto frogs : root.children("frogs")) {
        auto& layout = out.emplace_back();
        for (auto frog : frogs.children("frog"))
            layout.push_back({frog.attribute("x").as_double(), frog.attribute("y").as_double()});
    }
    return out;
}

}  // namespace zorvik::game_3
