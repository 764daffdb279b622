// A round of game_5 in the whole program, headless: the selection screen turned to game_5's card
// (opened by the save), a heart spent, the loading screen, the help overlay of the first play, a
// round played by a player who presses the numbers in order with one slip, the time-up, and the end
// screen after the extra time is declined.
#include "../round/RoundFixture.h"

#include "game/miniGame/game_5/GameFive.h"
#include "game/miniGame/game_5/view/GameView.h"
#include "game/ui/ChoseGameUI.h"
#include "main/players/Game5Player.h"

#include <algorithm>

namespace zorvik::testing {
namespace {

class Game5ScenarioTest : public GameRoundFixture<game_5::GameFive, game_5::GameView, 10005, 11> {};

TEST_F(Game5ScenarioTest, FromItsCardThroughARoundToTheEndScreen) {
    // A player who has earned the stars for game_5 and last looked at its card.
    data().writeMissionState(CODE - GlobalVars::MIN_GAME_CODE, 1);
    ASSERT_NO_FATAL_FAILURE(toSelection(PAGE));
    auto chose = selection();
    ASSERT_TRUE(chose->card(PAGE));
    EXPECT_EQ(chose->card(PAGE)->linkage(), "com.mc.choseGame_5");
    EXPECT_EQ(chose->card(PAGE)->get<int>("missionState"), 1);

    ASSERT_NO_FATAL_FAILURE(tapCard(CODE));
    EXPECT_EQ(model().currentGameCode, CODE);
    ASSERT_TRUE(board()) << "the card leads to game_5 itself";

    // The first play: the help overlay over a paused board whose numbers hide.
    ASSERT_EQ(board()->circles().size(), 3u);
    EXPECT_TRUE(board()->model()->isStop);
    for (auto& c : board()->circles()) EXPECT_FALSE(c->get<std::shared_ptr<engine::Sprite>>("numSp")->visible());
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());
    for (auto& c : board()->circles()) EXPECT_TRUE(c->get<std::shared_ptr<engine::Sprite>>("numSp")->visible());

    // The round: the scripted player presses the smallest number each time, with one slip at the
    // fourth set; a picture of the board a few seconds in, just after a right press, its tick a few
    // frames on.
    players::Game5Player player(runtime->runtime());
    bool snapped = false;
    const int64_t played = playRound(player, 60 * 600, [&](game_5::GameView& b, int64_t before) {
        const auto circles = b.circles();
        const bool settled = circles.size() >= 3 &&
                             std::all_of(circles.begin(), circles.end(), [](auto& c) { return c->scaleX() == 1; });
        const int64_t since = runtime->now() - player.hands().lastDownAt();
        if (!snapped && before >= 6000 && !player.slipping() && since >= 100 && since < 117 && settled) {
            snap("game_5");
            snapped = true;
        }
    });
    const bool slipped = player.slipped();
    const int presses = player.presses();
    ASSERT_TRUE(timeUp());
    EXPECT_TRUE(slipped);
    EXPECT_TRUE(snapped);
    const int score = model().gameScore;
    EXPECT_EQ(score, board()->currentScore());
    // Every press but the slip scored; six sets or more cleared, each with its three seconds.
    EXPECT_EQ(score, presses - 1);
    EXPECT_GE(board()->count(), 6);
    EXPECT_GT(played, 20000 + 3000 * (board()->count() - 1));
    EXPECT_EQ((*model().userVo.achData)[50001], score) << "every right press counts towards 50001";
    EXPECT_EQ(plays(game_5::GameView::SOUND_WRONG), 1);
    // Time is up: the numbers hide and nothing turns.
    for (auto& c : board()->circles()) EXPECT_FALSE(c->get<std::shared_ptr<engine::Sprite>>("numSp")->visible());
    snap("game_5-timeUp");

    // Extra time declined: the end screen with the round's score.
    ASSERT_NO_FATAL_FAILURE(declineToEnd(Offer::Either));
    EXPECT_EQ(model().gameScore, score);
    EXPECT_GE(model().changeSocreToStar(CODE, score), 3) << "a steady player earns three stars: score " << score;
    snap("game_5-end");
}

}  // namespace
}  // namespace zorvik::testing
