#include "game/miniGame/game_4/model/xml/ConfigXml.h"

#include <engine/Content.h>

namespace zorvik::game_4 {

ConfigXml::ConfigXml() {
    auto doc = engine::content::xml(DOCUMENT);
    rows_ = read(doc.child("root"));
}

const std::vector<CloudInfo>& ConfigXml::getInfo(int i) const {
    static const std::vector<CloudInfo> none;
    if (i < 0 || i >= getTotalLen()) return none;
    return rows_[static_cast<size_t>(i)];
}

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
