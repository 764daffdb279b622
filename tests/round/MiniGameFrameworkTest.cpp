// The contract between the runner and a mini-game: the entry class relays its view's events as its
// own, forwards the runner's operations while it has a view, and ignores a pause while paused.
#include <engine/testing/Headless.h>

#include "RoundAssets.h"
#include "TestMiniGame.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace zorvik::testing {
namespace {

// Each test drives the game through its own calls or its view's events, then reads back what the
// game itself sent. The listeners sit on the game, not on the view, so an entry in `types` or
// `events` shows that the game passed it on. The two lists grow together, so the same index in
// both means the same event.
class MiniGameFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_shared<TestMiniGame>(model);
        runtime.stage().addChild(game);
        for (const char* type : {ConstVar::GAME_OVER, ConstVar::GAME_STOP, ConstVar::GAME_HELP,
                                 ConstVar::GAME_SCORE_CHANGE, ConstVar::SEND_NEW_COUNT})
            heard += game->addEventListener(type, [this](engine::Event& e) {
                types.push_back(e.type());
                // The handler only borrows the event while it is being dispatched, so a copy is
                // kept; the tests later read its target and its derived type.
                events.push_back(e.clone());
            });
    }

    RoundAssets assets;
    engine::testing::Headless runtime;
    std::shared_ptr<TestGameModel> model = std::make_shared<TestGameModel>();
    std::shared_ptr<TestMiniGame> game;
    engine::Connections heard;
    std::vector<std::string> types;
    std::vector<std::unique_ptr<engine::Event>> events;
};

TEST_F(MiniGameFrameworkTest, RelaysEachOfTheViewsEventsAsItsOwnWithItsData) {
    game->start();
    auto view = game->view();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->parent(), game.get());
    view->dispatchEvent(ActionEvent(ConstVar::GAME_SCORE_CHANGE, 7));
    view->dispatchEvent(InfoEvent(ConstVar::SEND_NEW_COUNT, AchCount{10003, 150, false}));
    view->dispatchEvent(engine::Event(ConstVar::GAME_STOP));
    view->dispatchEvent(engine::Event(ConstVar::GAME_HELP));
    view->dispatchEvent(ActionEvent(ConstVar::GAME_OVER, 42));
    // The same event type goes out twice, first with a score alone and then with a score and a
    // state, to show that the relay keeps each event's own class.
    view->dispatchEvent(ActionEvent2(ConstVar::GAME_OVER, 2, 1));
    ASSERT_EQ(types, (std::vector<std::string>{"game_score_change", "send_new_count", "game_stop", "game_help",
                                               "game_over", "game_over"}));
    for (auto& e : events) EXPECT_EQ(e->target(), game.get()) << e->type();
    EXPECT_EQ(events[0]->as<ActionEvent>()->score, 7);
    const AchCount* ach = events[1]->as<InfoEvent>()->objAs<AchCount>();
    ASSERT_TRUE(ach);
    EXPECT_EQ(ach->code, 10003);
    EXPECT_EQ(ach->count, 150);
    EXPECT_FALSE(ach->save);
    // Every game's ending carries a score only; the duel's also the way it ended.
    EXPECT_EQ(events[4]->as<ActionEvent>()->score, 42);
    EXPECT_FALSE(events[4]->as<ActionEvent2>());
    ASSERT_TRUE(events[5]->as<ActionEvent2>());
    EXPECT_EQ(events[5]->as<ActionEvent2>()->score, 2);
    EXPECT_EQ(events[5]->as<ActionEvent2>()->state, 1);
}

TEST_F(MiniGameFrameworkTest, APauseWhilePausedIsIgnored) {
    game->start();
    game->stop(false);
    game->stop(false);
    // The first argument picks the event, false for game_stop and true for game_help. Asking for
    // the other kind does not get past a pause either, so one entry is left from three calls.
    game->stop(true);
    EXPECT_EQ(types, (std::vector<std::string>{"game_stop"}));
    game->resume();
    EXPECT_FALSE(model->isStop);
    game->stop(true);
    EXPECT_EQ(types, (std::vector<std::string>{"game_stop", "game_help"}));
    game->resume();
    game->stop(false, false);  // silent
    EXPECT_TRUE(model->isStop);
    // The silent pause set the flag but sent nothing, so the count stays at the two from before.
    EXPECT_EQ(types.size(), 2u);
}

TEST_F(MiniGameFrameworkTest, AfterDisposeNothingReachesTheOldViewUntilTheNextStart) {
    game->start();
    // This pointer keeps the view alive past the dispose, so its destroy count and parent can
    // still be read.
    auto old = game->view();
    game->dispose();
    EXPECT_FALSE(game->gameView());
    EXPECT_EQ(old->destroys, 1);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(game->numChildren(), 0);
    // Raised by hand, so that a resume still reaching the old model state would show by clearing
    // it.
    model->isStop = true;
    game->resume();  // a late tap on an overlay
    EXPECT_TRUE(model->isStop);
    game->stop();
    game->addTime(5000);
    game->dispose();
    EXPECT_EQ(old->destroys, 1);
    old->dispatchEvent(ActionEvent(ConstVar::GAME_OVER, 3));  // no longer relayed
    EXPECT_TRUE(types.empty());

    game->start();  // the pause-menu replay starts the same game object again
    ASSERT_TRUE(game->view());
    // As `old` is still held, the new view cannot have been given its address, and the comparison
    // is a true one.
    EXPECT_NE(game->view(), old);
    EXPECT_FALSE(model->isStop);  // every build clears the flag
    EXPECT_EQ(game->numChildren(), 1);
}

TEST_F(MiniGameFrameworkTest, OperationsWithoutAViewAreIgnored) {
    game->stop();
    game->resume();
    game->addTime(5000);
    game->dispose();
    EXPECT_TRUE(types.empty());
    EXPECT_FALSE(model->isStop);
}

TEST_F(MiniGameFrameworkTest, AGameDisposedFromInsideItsViewsOwnEventIsSafe) {
    game->start();
    // This runs inside the view's own dispatch and drops the stage's and the fixture's hold on the
    // game before the call returns.
    heard += game->addEventListener(ConstVar::GAME_OVER, [this](engine::Event&) {
        game->dispose();
        runtime.stage().removeChild(game);
        game.reset();
    });
    auto view = game->view();
    std::weak_ptr<TestGameView> weakView = view;
    // A strong pointer left here would keep the view alive and hide the case under test.
    view.reset();
    // The locked temporary holds the view until the end of this statement; after that nothing may
    // own it, which the expired check confirms.
    weakView.lock()->endDuel(1, 1);
    EXPECT_FALSE(game);
    EXPECT_TRUE(weakView.expired());
}

}  // namespace
}  // namespace zorvik::testing
