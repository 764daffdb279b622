/*
 * Flattens the two-level position document into one list of places.
 */
#include "game/miniGame/game_5/model/xml/ConfigXml.h"

namespace zorvik::game_5 {

std::vector<CirclePos> ConfigXml::read(const pugi::xml_node& root) {
    std::vector<CirclePos> out;
    for (auto group : root.children()) {
        // Comments and text between elements are nodes too; without this check, here and below,
        // they could add places at (0, 0).
        if (group.type() != pugi::node_element) continue;
        for (auto pos : group.children()) {
            if (pos.type() != pugi::node_element) continue;
            out.push_back({pos.attribute("x").as_double(), pos.attribute("y").as_double()});
        }
    }
    return out;
}

}  // namespace zorvik::game_5
