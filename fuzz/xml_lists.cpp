// The embedded XML lists (the game list, the achievement list and the games' own layout lists), each
// read by its own reader from the input in the list's place. A list that is not well-formed XML
// throws std::runtime_error by contract; anything else that goes wrong is a fault. The lists point at
// the input only while it lasts: every input registers itself again before anything reads.
#include <engine/Content.h>

#include "game/miniGame/game_1/model/xml/ConfigXml.h"
#include "game/miniGame/game_10/model/xml/ConfigXml.h"
#include "game/miniGame/game_3/model/xml/ConfigXml.h"
#include "game/miniGame/game_5/model/xml/ConfigXml.h"
#include "game/model/xml/AchXml.h"
#include "game/model/xml/GameXml.h"

#include <stdexcept>

namespace {

template <class F>
void reading(F&& read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* name : {zorvik::GameXml::DOCUMENT, zorvik::AchXml::DOCUMENT, zorvik::game_1::ConfigXml::DOCUMENT,
                             zorvik::game_3::ConfigXml::DOCUMENT, zorvik::game_5::ConfigXml::DOCUMENT,
                             zorvik::game_10::ConfigXml::DOCUMENT})
        engine::content::Registration(name, data, size);
    reading([] {
        zorvik::GameXml games;
        for (int code = 10000; code <= 10017; ++code) games.getGameInfo(code);
    });
    reading([] { zorvik::AchXml().getAllAch(); });
    reading([] {
        zorvik::game_1::ConfigXml c;
        for (int level = -1; level <= c.getTotalMission(); ++level) c.getInfo(level);
        c.levelAfter(c.getTotalMission() - 1);
    });
    reading([] { zorvik::game_3::ConfigXml().getInfo(); });
    reading([] { zorvik::game_5::ConfigXml().getInfo(); });
    reading([] {
        zorvik::game_10::ConfigXml c;
        for (int i = -1; i <= c.getTotalLen(); ++i) c.getInfo(i);
    });
    return 0;
}
