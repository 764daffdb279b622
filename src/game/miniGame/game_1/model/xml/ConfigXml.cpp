/*
 * Turns the layout document into nested vectors, serves one layout by index and works out which
 * index follows a cleared one.
 */
#include "game/miniGame/game_1/model/xml/ConfigXml.h"

#include <algorithm>

namespace zorvik::game_1 {

const std::vector<ChickInfo>& ConfigXml::getInfo(int level) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<ChickInfo> none;
    return recordAt(level, none);
}

int ConfigXml::levelAfter(int level, int total) {
    if (total <= 0) return 0;
    const int next = level + 1;
    if (next < total) return next;
    // With 25 layouts, 24 is followed by min(19, 24) = 19; with 5, 4 is followed by min(19, 4) =
    // 4, the last one again.
    return std::min(REPEAT_LAYOUT, total - 1);
}

std::vector<std::vector<ChickInfo>> ConfigXml::read(const pugi::xml_node& root) {
    std::vector<std::vector<ChickInfo>> out;
    for (auto frogs : root.children("frogs")) {
        auto& layout = out.emplace_back();
        for (auto frog : frogs.children("frog")) {
            ChickInfo c;
            c.x = frog.attribute("x").as_double();
            c.y = frog.attribute("y").as_double();
            c.life = frog.attribute("life").as_int(1);
            c.item = frog.attribute("item").as_string();
            c.score = frog.attribute("score").as_int(1);
            layout.push_back(std::move(c));
        }
    }
    return out;
}

}  // namespace zorvik::game_1
