/*
 * Parses the cloud rows and hands them out by index.
 */
#include "game/miniGame/game_4/model/xml/ConfigXml.h"

namespace zorvik::game_4 {

const std::vector<CloudInfo>& ConfigXml::getInfo(int i) const {
    // Static because it is returned by reference and must outlive the call.
    static const std::vector<CloudInfo> none;
    return recordAt(i, none);
}

// Rows keep their index even when empty, so a `poses` without `pos` still counts.
std::vector<std::vector<CloudInfo>> ConfigXml::read(const pugi::xml_node& root) {
    std::vector<std::vector<CloudInfo>> out;
    for (auto poses : root.children("poses")) {
        auto& row = out.emplace_back();
        for (auto pos : poses.children("pos"))
            row.push_back(
                {pos.attribute("x").as_double(), pos.attribute("type").as_int(), pos.attribute("clock").as_int(0)});
    }
    return out;
}

}  // namespace zorvik::game_4
