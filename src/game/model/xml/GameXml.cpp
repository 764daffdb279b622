/*
 * Looks games up by code in the embedded list, scanning its elements in order and caching each
 * record it builds.
 */
#include "game/model/xml/GameXml.h"

#include <engine/Content.h>

namespace zorvik {

GameXml::GameXml() : doc_(engine::content::xml(DOCUMENT)) {}

// The caller gets a copy, so changing it leaves the cache alone. The first game with the code
// wins, and an unknown code is searched for again on each call.
std::optional<GameInfo> GameXml::getGameInfo(int code) {
    if (auto it = cache_.find(code); it != cache_.end()) return it->second;
    for (auto game : getXml().children("game")) {
        if (game.attribute("code").as_int() != code) continue;
        GameInfo info;
        info.code = code;
        info.source = game.attribute("source").as_string();
        info.icon = game.attribute("icon").as_string();
        info.name = game.attribute("name").as_string();
        info.star = game.attribute("star").as_int();
        info.shareText = game.attribute("shareText").as_string();
        for (auto score : game.children("score")) info.scoreArr.push_back(score.attribute("score").as_int());
        return cache_.emplace(code, std::move(info)).first->second;
    }
    return std::nullopt;
}

int GameXml::cardIndex(int code) const {
    int index = 0;
    for (auto game : getXml().children("game")) {
        // The third game element answers 2.
        if (game.attribute("code").as_int() == code) return index;
        ++index;
    }
    return -1;
}

}  // namespace zorvik
