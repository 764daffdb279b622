// The game and achievement tables and the progress model: stars, total, openings, levels and
// achievement tests.
#include "../support/Refusal.h"
#include "SaveFixture.h"

#include "data/CommonData.h"
#include "game/model/DealAch.h"
#include "game/model/xml/AchXml.h"
#include "game/model/xml/GameXml.h"

namespace zorvik::testing {
namespace {

// Checks the fixed tables row by row, then feeds scores, experience and star totals into a freshly
// started save and compares what the model works out from them. Scores go in through the save's
// own writer, while experience is set straight in memory; the model reads both when asked. A
// game's place in the save lists is its code minus 10001, whereas the order of cards comes from
// the game table. Opening games is a separate step: changing scores alters the star total, but
// states are looked at only after checkUnlockNextLevel has run.
class ProgressModelTest : public SaveFixture {
protected:
    GameModel& model() { return GameModel::getInstance(); }
    // Best scores that are worth exactly `total` stars, spread over the games in card order.
    void setTotalStars(int total) {
        // Drops the scores of an earlier call, so a test can set one total after another.
        mem().missionScore->clear();
        for (auto game : GameXml::getInstance().getXml().children("game")) {
            int code = game.attribute("code").as_int();
            // These two cards carry no stars, which leaves 14 games of five stars, 70 in all.
            if (code == 10009 || code == 10016) continue;
            // Each game takes up to five stars until none are left: a total of 13 gives 5, 5, 3
            // and then zeros.
            int stars = std::min(5, total);
            total -= stars;
            auto info = *GameXml::getInstance().getGameInfo(code);
            // Writes the lowest score that earns the stars: three stars in game 10001 need
            // scoreArr[2], which is 40. No stars must be handled apart, since the index would be
            // -1.
            data().writeScore(code - 10001, stars == 0 ? 0 : info.scoreArr[stars - 1]);
        }
    }
};

TEST_F(ProgressModelTest, GameListHoldsSixteenCardsAndFifteenGames) {
    EXPECT_EQ(model().totalGameCount, 15);
    EXPECT_EQ(model().getMaxStar(), 70);
    int cards = 0;
    for (auto game : GameXml::getInstance().getXml().children("game")) {
        ++cards;
        auto info = GameXml::getInstance().getGameInfo(game.attribute("code").as_int());
        ASSERT_TRUE(info);
        // The index is the position in the table, not one derived from the code; an unknown code
        // gives -1.
        EXPECT_EQ(GameXml::getInstance().cardIndex(info->code), cards - 1) << info->code;
        // Five thresholds are a precondition for setTotalStars, which indexes up to scoreArr[4].
        ASSERT_EQ(info->scoreArr.size(), 5u) << info->code;
        EXPECT_TRUE(std::is_sorted(info->scoreArr.begin(), info->scoreArr.end())) << info->code;
        EXPECT_FALSE(info->name.empty());
        EXPECT_EQ(info->icon,
                  info->code == 10016 ? "choseGame_wish" : "choseGame_" + std::to_string(info->code - 10000));
        bool hasStars = info->code != 10009 && info->code != 10016;
        EXPECT_EQ(info->shareText.find("XXX") != std::string::npos, hasStars) << info->code;
    }
    EXPECT_EQ(cards, 16);
    EXPECT_EQ(GameXml::getInstance().cardIndex(10017), -1);
}

TEST_F(ProgressModelTest, GetGameInfoReadsTheRowOrGivesNothing) {
    auto one = GameXml::getInstance().getGameInfo(10001);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->source, "com.game.miniGame.game_1.GameOne");
    EXPECT_EQ(one->star, 0);
    EXPECT_EQ(one->scoreArr, (std::vector<int>{5, 20, 40, 70, 120}));
    auto fourteen = GameXml::getInstance().getGameInfo(10014);
    ASSERT_TRUE(fourteen);
    EXPECT_EQ(fourteen->source, "com.game.miniGame.game_14.GameFourteen");
    EXPECT_EQ(fourteen->star, 6);
    auto wish = GameXml::getInstance().getGameInfo(10016);
    ASSERT_TRUE(wish);
    EXPECT_EQ(wish->source, "null");
    // Far above the 70 stars that can be earned.
    EXPECT_EQ(wish->star, 5000);
    EXPECT_EQ(wish->shareText, "");
    EXPECT_FALSE(GameXml::getInstance().getGameInfo(10017));
    EXPECT_FALSE(GameXml::getInstance().getGameInfo(0));
}

TEST_F(ProgressModelTest, AchievementListIsBuiltOnceInDisplayOrder) {
    const auto& all = AchXml::getInstance().getAllAch();
    // Compares addresses, not contents: both calls must return the same list object.
    EXPECT_EQ(&all, &AchXml::getInstance().getAllAch());
    ASSERT_EQ(all.size(), 56u);
    EXPECT_EQ(all.front().code, 10001);
    // Achievements follow card order, four to a game here: game 2 starts at index 4 and game 14,
    // the third card, at index 8.
    EXPECT_EQ(all[4].code, 20001);
    EXPECT_EQ(all[8].code, 140001);
    EXPECT_EQ(all.back().code, 80004);
    EXPECT_EQ(all.back().icon, "ach_80004");
    EXPECT_EQ(all.back().des, "aaa");
    // Dividing by 10000 gives the game number, so 140001 belongs to game 14; game 9 has no
    // achievements.
    for (auto& a : all) EXPECT_NE(a.code / 10000, 9) << a.code;
}

TEST_F(ProgressModelTest, StarsOfAScore) {
    struct Case {
        int code, score, stars;
    };
    // A threshold counts as reached at its exact value: for game 10001, 19 is still one star and
    // 20 is two. Scores past the last threshold stay at five, and negative scores or unknown codes
    // give none.
    for (auto c : {Case{10001, 4, 0}, Case{10001, 5, 1}, Case{10001, 19, 1}, Case{10001, 20, 2}, Case{10001, 119, 4},
                   Case{10001, 120, 5}, Case{10001, 500, 5}, Case{10001, -3, 0}, Case{10013, 28, 5}, Case{10013, 27, 4},
                   Case{99999, 1000, 0}})
        EXPECT_EQ(model().changeSocreToStar(c.code, c.score), c.stars) << c.code << " " << c.score;
}

TEST_F(ProgressModelTest, NoBestScoresMeansNoStarsAndOnlyTheFirstGameOpen) {
    EXPECT_EQ(model().getTotalStar(), 0);
    EXPECT_FALSE(model().checkUnlockNextLevel());
    EXPECT_EQ(mem().missionState(0), 1);
    for (int i = 1; i < 15; ++i) EXPECT_EQ(mem().missionState(i), 0);
    EXPECT_EQ(model().aggregateScore(), 0);
}

TEST_F(ProgressModelTest, TotalStarsAreCappedAndFiveEverywhereOpensTheDuel) {
    setTotalStars(70);
    EXPECT_EQ(model().getTotalStar(), 70);
    // Neither a score far past the top threshold nor extra starNum may lift the total above 70.
    data().writeScore(0, 100000);
    mem().starNum = 30;
    EXPECT_EQ(model().getTotalStar(), 70);
    EXPECT_TRUE(model().checkUnlockNextLevel());
    EXPECT_EQ(model().checkUnlockNextLevel2(), 2);
    for (int i = 1; i < 15; ++i) EXPECT_EQ(mem().missionState(i), 2) << i;
    // Index 8 is game 10009; its opening must already be in the store's file, with no flush called
    // by the test.
    EXPECT_EQ(onDisk().at("missionStateArr").at(8), 2);
    // Nothing is left to open, so a repeated call reports false.
    EXPECT_FALSE(model().checkUnlockNextLevel());
}

TEST_F(ProgressModelTest, GamesOpenInCardOrderAtTheirStarNeeds) {
    struct Case {
        int stars, code;
    };
    // The rows must stay in rising star order, because states are not reset between them: a larger
    // total would open later games too early.
    const Case order[] = {{3, 10002},  {6, 10014},  {10, 10015}, {14, 10013}, {18, 10003}, {22, 10011}, {27, 10007},
                          {32, 10012}, {37, 10010}, {42, 10004}, {48, 10005}, {54, 10006}, {60, 10008}, {70, 10009}};
    for (auto c : order) {
        // One star short must leave the game closed: 10014 stays at 0 with 5 stars and turns to 2
        // with 6.
        setTotalStars(c.stars - 1);
        model().checkUnlockNextLevel();
        EXPECT_EQ(mem().missionState(c.code - 10001), 0) << c.stars - 1 << " stars already open " << c.code;
        setTotalStars(c.stars);
        EXPECT_EQ(model().getTotalStar(), c.stars);
        EXPECT_TRUE(model().checkUnlockNextLevel()) << c.stars;
        EXPECT_EQ(mem().missionState(c.code - 10001), 2) << c.stars << " stars do not open " << c.code;
    }
    EXPECT_EQ(mem().missionState(0), 1);  // an open game is never touched
}

TEST_F(ProgressModelTest, LevelsAndExperienceAtTheBoundaries) {
    struct Case {
        int exp, level, current, next;
    };
    // Experience is counted from the start of the current level: 39 less the 10 for level 0 gives
    // 29 of 30, and 40 starts level 2. At 5000 the level stays 9 with its bar full at 1500.
    for (auto c : {Case{0, 0, 0, 10}, Case{9, 0, 9, 10}, Case{10, 1, 0, 30}, Case{39, 1, 29, 30}, Case{40, 2, 0, 60},
                   Case{3499, 8, 1149, 1150}, Case{3500, 9, 0, 1500}, Case{5000, 9, 1500, 1500}}) {
        mem().exp = c.exp;
        EXPECT_EQ(model().getLevel(), c.level) << c.exp;
        EXPECT_EQ(model().getCurrentExp(), c.current) << c.exp;
        EXPECT_EQ(model().getNextLevelExp(), c.next) << c.exp;
    }
    // Experience is still 5000 here, so this total does not follow it; 3500 is where level 9
    // begins.
    EXPECT_EQ(model().getTotalExp(), 3500);
}

TEST_F(ProgressModelTest, AggregateScoreSumsStoredBestsAndSkipsHoles) {
    // Places 1 to 4 get no score, and the sum must pass over them: 30 + 12 = 42.
    data().writeScore(0, 30);
    data().writeScore(5, 12);
    EXPECT_EQ(model().aggregateScore(), 42);
}

TEST_F(ProgressModelTest, CheckReachFollowsEachTestsComparison) {
    struct Case {
        int code, value, expected;
    };
    const Case cases[] = {
        {10001, 599, 0},      {10001, 600, 10001}, {10001, 601, 0},       // equality: met only passing through
        {20001, 649, 0},      {20001, 650, 20001}, {20001, 9000, 20001},  // at least
        {100004, 99, 100004}, {100004, 100, 0},    {130004, 4, 130004},   // below
        {130004, 5, 0},       {80004, 450, 80004}, {150002, 1000, 150002},
        {90001, 1000000, 0},  {90004, 0, 0},       {12345, 600, 0},  // no test
    };
    // A met test returns its own code and an unmet or unknown one returns 0.
    for (auto c : cases)
        EXPECT_EQ(DealAch::getInstance().checkReach(c.code, c.value), c.expected) << c.code << " " << c.value;
}

TEST_F(ProgressModelTest, SecondInstancesThrowTheirMessages) {
    // The instances must exist first, as only a further construction is refused.
    GameXml::getInstance();
    AchXml::getInstance();
    DealAch::getInstance();
    EXPECT_EQ(refusal([] { GameModel m; }), "instance has been already created!");
    EXPECT_EQ(refusal([] { GameXml m; }), "instance has been already created!");
    EXPECT_EQ(refusal([] { AchXml m; }), "instance has been already created!");
    EXPECT_EQ(refusal([] { DealAch m; }), "instance has been already created!");
    EXPECT_EQ(refusal([] { Game g; }), "instance has been already created!");
    CommonData::getInstance();
    EXPECT_EQ(refusal([] { CommonData c; }), "instance has been alread created!");
}

}  // namespace
}  // namespace zorvik::testing
