// Every text a player meets on the way through the hub and a round (every screen, overlay and
// question they can reach) is in the game's language: none is written in Chinese, Japanese or Korean.
#include "../round/HubWalk.h"
#include "StageTexts.h"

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

}  // namespace
}  // namespace zorvik::testing
