#pragma once
// Reader of game_4's embedded cloud layout: one `poses` element per row, bottom first, one `pos`
// per cloud, left to right. Read once per run and shared by every view.
#include <pugixml.hpp>

#include "mini/ConfigTable.h"

#include <vector>

namespace zorvik::game_4 {

// One cloud of a row.
struct CloudInfo {
    double x = 0;
    int type = 0;   // 0 whole, 1 broken (any other makes no cloud)
    int clock = 0;  // 1: the cloud carries a clock
};

class ConfigXml : public ConfigTable<ConfigXml, std::vector<std::vector<CloudInfo>>> {
public:
    static constexpr const char* DOCUMENT = "game_4Clouds.xml";

    // The number of rows.
    int getTotalLen() const { return count(); }
    // The clouds of row i in document order; an index outside the layout gives an empty row.
    const std::vector<CloudInfo>& getInfo(int i) const;

    // The rows under a document's root element (a missing `clock` is 0).
    static std::vector<std::vector<CloudInfo>> read(const pugi::xml_node& root);
};

}  // namespace zorvik::game_4
