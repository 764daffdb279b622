// A player's first round of game_1 in the whole program, headless, on a fresh save: the selection
// screen, game_1's card (a heart spent), the loading screen, the help overlay of the first play, a
// round of popping chicks with one extra time bought with clocks, and the end screen with the stars
// the score earns and the second game opened by them.
#include "Game1Round.h"

#include "game/miniGame/game_1/view/GameView.h"
#include "game/model/xml/GameXml.h"
#include "game/ui/EndUI.h"

namespace zorvik::testing {
namespace {

class Game1ScenarioTest : public Game1Round {};

TEST_F(Game1ScenarioTest, FromTheSelectionThroughARoundWithExtraTimeToTheEndScreen) {
    ASSERT_NO_FATAL_FAILURE(toSelection());

    // game_1's card, where the selection opens: a heart goes, then the loading screen.
    ASSERT_NO_FATAL_FAILURE(tapCard(CODE));
    EXPECT_EQ(model().currentGameCode, CODE);
    ASSERT_TRUE(board()) << "the card leads to game_1 itself";

    // The first play: the help overlay over a board that waits for its first press.
    EXPECT_EQ(model().userVo.isPlayed(0), 1);
    EXPECT_TRUE(board()->built());
    EXPECT_FALSE(board()->isClicked());
    ASSERT_TRUE(press("continue"));
    EXPECT_FALSE(board()->isClicked());

    ASSERT_NO_FATAL_FAILURE(playUntilTimeUp(8000, "game_1"));
    EXPECT_EQ(topName(), "timeUp item");
    const int firstScore = model().gameScore;
    EXPECT_EQ(firstScore, board()->currentScore());
    EXPECT_EQ((*model().userVo.achData)[10001], board()->clickChickNum()) << "every pop counts towards 10001";
    snap("game_1-timeUp");

    // The first extra time costs 3 clocks: 5 s more on the same board.
    goOn();  // the time-up overlay leads on when its animation has played
    const int clocks = model().userVo.clockNum;
    acceptOffer();
    EXPECT_EQ(model().userVo.clockNum, clocks - 3);
    EXPECT_FALSE(board()->model()->isStop);
    const int64_t resumedAt = runtime->now();
    ASSERT_NO_FATAL_FAILURE(playUntilTimeUp());
    // Every layout cleared meanwhile added its second.
    const auto bonuses = std::count_if(engine::sound::played().begin(), engine::sound::played().end(),
                                       [&](const engine::SoundRecord& r) {
                                           return r.linkage == MiniGameView::SOUND_ADD_TIME && r.startedAt >= resumedAt;
                                       });
    EXPECT_NEAR(static_cast<double>(runtime->now() - resumedAt), 5000.0 + game_1::GameView::ADD_TIME * bonuses,
                2 * PRESS_MS);
    EXPECT_GT(model().gameScore, firstScore);

    // No clocks for the second: the clock offer comes instead, refused, and the round ends.
    ASSERT_NO_FATAL_FAILURE(declineToEnd(Offer::Shop));
    auto end = std::dynamic_pointer_cast<EndUI>(topScreen());
    ASSERT_TRUE(end) << "the real end screen closes the round";
    const int score = end->score();
    EXPECT_EQ(score, model().gameScore);
    const int stars = model().changeSocreToStar(CODE, score);
    EXPECT_EQ(end->stars(), stars);
    ASSERT_GE(stars, 3) << "a brisk player earns three stars: score " << score;

    // Three stars open the second game, stored at once, and the screen marks it.
    EXPECT_EQ(model().userVo.missionState(1), 2);
    EXPECT_EQ(data().storedRecord()->missionState(1), 2);
    EXPECT_EQ(data().storedRecord()->bestScore(0), score);
    EXPECT_TRUE(end->gameOpened());
    ASSERT_TRUE(end->back()->getChildByName("mc_gth"));
    EXPECT_TRUE(end->back()->getChildByName("mc_gth")->visible());

    // The count-up ends on the score, then the earned stars play one by one and stay.
    // (the bar runs after them, then the game-opened animation plays once and leaves)
    ASSERT_NO_FATAL_FAILURE(waitForTheEnd());
    EXPECT_FALSE(end->barRunning());
    EXPECT_EQ(starsShown(*end), stars);
    EXPECT_EQ(RoundFixture::digits(end->scoreRow()), std::to_string(score));
    EXPECT_EQ(RoundFixture::digits(end->bestRow()), std::to_string(score)) << "the new best is swapped in";
    advance(500);
    snap("game_1-end");
}

}  // namespace
}  // namespace zorvik::testing
