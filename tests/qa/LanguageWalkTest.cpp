// Every text a player meets on the way through the hub and a round (every screen, overlay and
// question they can reach), and every picture of the library that a screen or a game shows, is in
// the game's language: none is written in Chinese, Japanese or Korean.
#include "../round/HubWalk.h"
#include "StageTexts.h"

#include <pugixml.hpp>

#include <filesystem>
#include <set>

namespace zorvik::testing {
namespace {

class LanguageWalk : public HubWalkFixture {};

TEST(StageTextsLanguage, TheCheckKnowsCjkFromEnglish) {
    for (const char* cjk : {"确认退出", "取消", "退出游戏", "？", "ゲーム", "게임", "Quit 退出"})
        EXPECT_TRUE(hasCjk(cjk)) << cjk;
    for (const char* english : {"Quit", "Stay", "TIME'S UP!", "x20", "café", "3 / 70", ""})
        EXPECT_FALSE(hasCjk(english)) << english;
}

TEST_F(LanguageWalk, EveryTextOnTheWayIsInTheGamesLanguage) {
    std::set<std::string> said;
    std::set<Stop> seen;
    ASSERT_NO_FATAL_FAILURE(walk([&](Stop stop) {
        seen.insert(stop);
        if (stop == Stop::LevelUp) advance(500);  // the pop-up grown
        for (auto& t : stageTexts(runtime->stage()))
            if (hasCjk(t.text) && said.insert(t.text).second) ADD_FAILURE() << where(stop) << ": \"" << t.text << "\"";
    }));
    EXPECT_TRUE(seen.count(Stop::ExitPrompt) && seen.count(Stop::UnlockAsk) && seen.count(Stop::ClockAsk));
}

// The pictures of the components no screen opens (the ranking window with its nickname dialog and
// its rows, and the sharing pages) keep the words their design gives them; they are the only ones.
bool offTheRoad(const std::string& file) {
    for (const char* prefix : {"rank", "hang_", "newPlayer_", "share_", "sinaShare_"})
        if (file.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string textsOf(const pugi::xml_node& n) {
    std::string out;
    for (auto& c : n.children()) out += c.type() == pugi::node_pcdata ? std::string(c.value()) : textsOf(c);
    return out;
}

// Every picture of the library that a screen, an overlay or a game shows (the help pages, the card
// names and the achievements' names included) is written in the game's language.
TEST(LibraryLanguage, EveryPictureOnTheRoadIsInTheGamesLanguage) {
    std::vector<std::string> offRoadCjk;
    for (auto& e : std::filesystem::recursive_directory_iterator(ZORVIK_ASSETS_DIR)) {
        if (e.path().extension() != ".svg") continue;
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(e.path().c_str())) << e.path();
        const std::string file = e.path().filename().string();
        for (auto& t : doc.select_nodes("//text")) {
            const std::string words = textsOf(t.node());
            if (!hasCjk(words)) continue;
            if (offTheRoad(file)) offRoadCjk.push_back(file);
            else ADD_FAILURE() << e.path().lexically_relative(ZORVIK_ASSETS_DIR).string() << ": \"" << words << "\"";
        }
    }
    // The measure reads the ranking window's own words.
    EXPECT_FALSE(offRoadCjk.empty());
}

}  // namespace
}  // namespace zorvik::testing
