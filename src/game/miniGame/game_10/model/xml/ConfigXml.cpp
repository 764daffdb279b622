#include "game/miniGame/game_10/model/xml/ConfigXml.h"

#include <engine/Content.h>

namespace zorvik::game_10 {

ConfigXml::ConfigXml() {
    auto doc = engine::content::xml(DOCUMENT);
    entries_ = read(doc.child("root"));
}

BubbleInfo ConfigXml::getInfo(int index) const {
    if (index < 0 || index >= getTotalLen()) return {};
    return entries_[static_cast<size_t>(index)];
}

std::vector<BubbleInfo> ConfigXml::read(const pugi::xml_node& root) {
    std::vector<BubbleInfo> out;
    for (auto bubble : root.children("bubble"))
        out.push_back({bubble.attribute("x").as_double(), bubble.attribute("type").as_int(BubbleInfo::BUBBLE)});
    return out;
}

}  // namespace zorvik::game_10
