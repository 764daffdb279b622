#pragma once
// Reader of the embedded game list: one `game` element per selection card, in card order.
#include <pugixml.hpp>

#include "game/model/vo/GameInfo.h"
#include "main/Singleton.h"

#include <map>
#include <optional>

namespace zorvik {

class GameXml : public Singleton<GameXml> {
public:
    static constexpr const char* DOCUMENT = "gameList.xml";

    GameXml();

    // The record of the game with this code, or nothing when the list has no such game.
    std::optional<GameInfo> getGameInfo(int code);
    // The place of the game with this code among the cards (the list's order), or -1.
    int cardIndex(int code) const;
    // The list's root element; the selection screen makes one card per child.
    pugi::xml_node getXml() const { return doc_.child("root"); }

private:
    pugi::xml_document doc_;
    std::map<int, GameInfo> cache_;
};

}  // namespace zorvik
