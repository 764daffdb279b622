// The game selection: building on a page, taps against swipes, the heart spend and the free duel, the
// no-hearts pop-up, locked cards and the unlock offers, openings on first sight, the coming-soon card.
#include "HubFixture.h"

#include "game/ui/CanPlayCountUI.h"
#include "game/ui/ChoseGameUI.h"

namespace zorvik::testing {
namespace {

// Codes of the cards in page order, as the game list ships them.
const int PAGE_CODE[] = {10001, 10002, 10014, 10015, 10013, 10003, 10011, 10007,
                         10012, 10010, 10004, 10005, 10006, 10008, 10009, 10016};

// Drives the selection screen mainly with presses, moves and releases on the stage, then reads
// what the cards show, what the model and the stored save hold, and which events the screen sent.
// `open` builds the screen on a page and records its events from then on; a second `open` in one
// test needs `close` first, because `screen` holds one screen and `listening` gathers connections.
// The tests write saved values before `open`, so the screen is built on them. Cards are addressed
// by page, the save by code minus 10001. A saved state of 0 is locked, 1 open, 2 opened but not
// yet seen.
class SelectionTest : public HubFixture {
protected:
    // The page goes into the model before the screen is built, because the screen takes its first
    // page from there. The listeners come after construction, so anything sent while building is
    // not recorded.
    std::shared_ptr<ChoseGameUI> open(int page = 0) {
        model().choseGamePage = page;
        screen = std::make_shared<ChoseGameUI>();
        runtime->stage().addChild(screen);
        events.clear();
        for (const char* type : {"next", "back", "shop"})
            listening += screen->addEventListener(type, [this](engine::Event& e) { events.push_back(e.type()); });
        return screen;
    }
    // The listeners go first, so that whatever the screen sends while it is destroyed does not
    // reach `events`.
    void close() {
        listening.clear();
        screen->destroy();
        screen->removeFromParent();
    }
    // Page order and code order differ: page 4 holds 10013, place 12 in the save. Pages 0 and 1 do
    // match places 0 and 1, which is why some tests below use `at(1)` directly.
    static int index(int page) { return PAGE_CODE[page] - 10001; }
    void setState(int page, int state) { data().writeMissionState(index(page), state); }
    // Press on the centred card, move `dx` sideways in one step, release.
    void tapCard(double dx = 0) {
        // With `dx` at 0 no move is sent, just a press and a release on the same spot.
        runtime->press(640, 480);
        if (dx != 0) runtime->move(640 + dx, 480);
        runtime->release(640 + dx, 480);
    }
    // Clicks the middle of the target's bounds in stage coordinates. A pop-up that is still
    // growing has other bounds, so the tests let 300 ms pass before they tap a button on a new
    // one.
    void tap(const engine::DisplayObjectPtr& target) {
        const auto r = target->getBounds(&runtime->stage());
        runtime->click(r.x + r.width / 2, r.y + r.height / 2);
    }
    void frames(int n) { runtime->advanceFrames(n); }
    // Runs frames until `cond` holds (at most ten seconds' worth); false if it never did.
    template <class F>
    bool until(F cond) {
        for (int i = 0; i < 600 && !cond(); ++i) frames(1);
        return cond();
    }
    // Turns one page per round and reads the model again after each: 320 px in eight moves of 40,
    // then 500 ms for the strip to come to rest. `page` must lie within 0 to 15; the model's page
    // is held to that range, so the loop would not end for another value.
    void swipeTo(int page) {
        while (model().choseGamePage != page) {
            const double by = page > model().choseGamePage ? -320 : 320;
            runtime->press(900, 400);
            for (int i = 1; i <= 8; ++i) runtime->move(900 + by * i / 8, 400);
            runtime->release(900 + by, 400);
            runtime->advance(500);
        }
    }

    std::shared_ptr<ChoseGameUI> screen;
    std::vector<std::string> events;
    engine::Connections listening;
};

TEST_F(SelectionTest, OpensOnTheRememberedPage) {
    auto s = open(4);
    // Page 4 shows in three ways: the strip stands 4 × 640 = 2560 px to the left, the name clip is
    // on frame page + 1, and the one dot on frame 2 is the fifth.
    EXPECT_EQ(s->moveLayer()->x(), -4 * 640);
    EXPECT_EQ(s->currentCode(), 10013);
    EXPECT_EQ(s->back()->child<engine::MovieClip>("txt_game_name")->currentFrame(), 5);
    for (int p = 0; p < s->pageCount(); ++p) EXPECT_EQ(s->dot(p)->currentFrame(), p == 4 ? 2 : 1) << p;
    ASSERT_EQ(s->pageCount(), 16);
    // Frame 1 is a card's open look and frame 2 its locked look. A fresh save has the first game
    // open and this fifth one locked.
    EXPECT_EQ(s->card(0)->currentFrame(), 1);
    EXPECT_EQ(s->card(4)->currentFrame(), 2);
    // The coming-soon card has no place in the save and reads as locked.
    EXPECT_EQ(s->card(15)->currentFrame(), 2);
    EXPECT_EQ(s->cardState(15), 0);
    // Pages just outside the sixteen cards answer 0 too, so callers need no range check of their
    // own.
    EXPECT_EQ(s->cardState(-1), 0);
    EXPECT_EQ(s->cardState(16), 0);
    // Only the cards near the visible width are on the display.
    int attached = 0;
    for (int p = 0; p < 16; ++p) attached += s->card(p)->parent() ? 1 : 0;
    // The current card and its neighbour on either side, pages 3 to 5.
    EXPECT_EQ(attached, 3);
}

// The page is held to 0 to 15 while the game code stays as it was, so the two can disagree: after
// a report of 16 the page is 15 but the code is still page 3's. The name clip follows the page.
TEST_F(SelectionTest, PageReportsOutsideTheCardsKeepTheCurrentGame) {
    auto s = open(0);
    s->moveComplete(3);
    EXPECT_EQ(s->currentCode(), 10015);
    s->moveComplete(16);
    EXPECT_EQ(s->currentCode(), 10015);
    EXPECT_EQ(model().choseGamePage, 15);
    s->moveComplete(-1);
    EXPECT_EQ(model().choseGamePage, 0);
    EXPECT_EQ(s->currentCode(), 10015);
    EXPECT_EQ(s->back()->child<engine::MovieClip>("txt_game_name")->currentFrame(), 1);
}

TEST_F(SelectionTest, AnOpenCardSpendsAHeartAndSendsNextWhenTheHeartHasGone) {
    data().writeCanPlayCount(3);
    // Below five hearts the interval counts from this date; setting it to now leaves a whole
    // interval ahead, so the count changes through the tap alone.
    data().writeDate(nowMs());
    auto s = open(0);
    tapCard();
    EXPECT_EQ(mem().canPlayCount, 2);  // at once
    EXPECT_EQ(stored().canPlayCount, 2);
    EXPECT_EQ(model().currentGameCode, 10001);
    ASSERT_EQ(s->hearts()->animLayer()->numChildren(), 1);
    // With three hearts the one being spent is the third, at position 2 of the array. The
    // animation is placed by the count before the spend.
    EXPECT_EQ(s->hearts()->animLayer()->getChildAt(0)->x(), CanPlayCountUI::HEART_X[2]);  // over the third heart
    EXPECT_TRUE(events.empty());
    frames(5);
    tapCard();  // the card takes no second tap
    EXPECT_EQ(mem().canPlayCount, 2);
    ASSERT_TRUE(until([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"next"});
    EXPECT_EQ(model().currentGameCode, 10001);
    // Two more seconds of frames, so that a late second "next" from the ignored tap would show up.
    frames(120);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SelectionTest, ASpendAtFiveStartsTheIntervalAtTheTap) {
    auto s = open(0);
    // Moves the clock away from the moment the screen was built. Without it, a date taken at
    // opening would equal one taken at the tap and the check could not tell them apart.
    runtime->advance(1234);
    tapCard();
    EXPECT_EQ(mem().canPlayCount, 4);
    EXPECT_EQ(mem().lastDate, std::optional<int64_t>(nowMs()));
}

TEST_F(SelectionTest, TapOrSwipe) {
    struct Case {
        double dx;
        bool tap;
    };
    // The limit is 10 px in either direction: 9 still counts as a tap and spends a heart, 10 is
    // already a swipe and leaves all five.
    for (const Case& c : {Case{0, true}, Case{9, true}, Case{-9, true}, Case{10, false}, Case{-10, false}}) {
        SCOPED_TRACE(c.dx);
        // A tap in the round before has spent a heart, so each round starts from five again.
        data().writeCanPlayCount(5);
        auto s = open(0);
        auto box = s->card(0)->getChildByName("mc_box");
        const double restX = box->x(), restY = box->y();
        runtime->press(640, 480);
        frames(20);  // the press nudge moves the card's face
        EXPECT_EQ(box->x(), restX + 5);
        EXPECT_EQ(box->y(), restY + 10);
        runtime->move(640 + c.dx, 480);
        runtime->release(640 + c.dx, 480);
        EXPECT_EQ(mem().canPlayCount, c.tap ? 4 : 5);
        EXPECT_EQ(box->x(), restX);  // and it is undone either way
        EXPECT_EQ(box->y(), restY);
        // Gives the strip time to settle after the release before the screen is closed.
        runtime->advance(500);
        close();
    }
}

TEST_F(SelectionTest, NoHeartsOffersTheShopInstead) {
    data().writeCanPlayCount(0);
    data().writeDate(nowMs());
    auto s = open(0);
    tapCard();
    ASSERT_TRUE(s->noHeartsPopUp());
    // The refusal comes before anything is spent: the count stays at 0 rather than going below it,
    // and no heart animation starts.
    EXPECT_EQ(mem().canPlayCount, 0);
    EXPECT_EQ(s->hearts()->animLayer()->numChildren(), 0);
    runtime->advance(300);  // grown
    EXPECT_FALSE(runtime->savePng("notEnoughCount").empty());
    tap(s->noHeartsPopUp()->getChildByName("btn_no"));
    EXPECT_FALSE(s->noHeartsPopUp());
    EXPECT_TRUE(events.empty());
    tapCard();
    runtime->advance(300);
    tap(s->noHeartsPopUp()->getChildByName("btn_yes"));
    EXPECT_EQ(events, std::vector<std::string>{"shop"});
    // The screen only announces "shop" and leaves the change of screen to its listener. Nobody
    // changes it here, so the pop-up is still up.
    EXPECT_TRUE(s->noHeartsPopUp());  // it stays until the screen goes
}

TEST_F(SelectionTest, TheDuelStartsFreeWhateverTheHearts) {
    setState(14, 1);
    data().writeCanPlayCount(0);
    auto s = open(14);
    tapCard();
    // No heart is spent, so there is no animation to wait for: "next" is there as soon as the tap
    // returns, unlike for the other cards.
    EXPECT_EQ(events, std::vector<std::string>{"next"});
    EXPECT_EQ(model().currentGameCode, 10009);
    EXPECT_EQ(mem().canPlayCount, 0);
    EXPECT_FALSE(s->noHeartsPopUp());
}

// Kept as it is: the heart is spent at the tap, so leaving during its animation loses it.
TEST_F(SelectionTest, LeavingDuringTheHeartAnimationKeepsTheHeartSpentAndStartsNothing) {
    // The fresh save holds five hearts, so the 4 expected at the end is the one spent by this tap,
    // with nothing given back.
    auto s = open(0);
    tapCard();
    frames(5);
    tap(s->back()->getChildByName("btn_back"));
    EXPECT_EQ(events, std::vector<std::string>{"back"});
    close();
    frames(200);
    EXPECT_EQ(events, std::vector<std::string>{"back"});
    EXPECT_EQ(stored().canPlayCount, 4);
}

TEST_F(SelectionTest, TheComingSoonCardLeadsNowhere) {
    // This card reads as locked, with state 0, yet a tap must not take the path of a locked card,
    // which shakes the lock, plays its sound and shows the offers.
    auto s = open(15);
    engine::sound::clearPlayed();
    tapCard();
    frames(30);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(s->choicePopUp());
    EXPECT_TRUE(engine::sound::played().empty());
}

// A single game is offered only when the card just before it is open. The offer for all games
// stands next to it on ordinary cards, but on the duel it appears only when the single offer does
// not, so the duel shows exactly one of the two.
TEST_F(SelectionTest, TheUnlockOffersDependOnThePreviousCard) {
    struct Case {
        const char* what;
        int page;
        std::vector<std::pair<int, int>> states;  // page, saved state
        bool thisGame, allGames;
    };
    const Case cases[] = {
        {"page 1, page 0 open", 1, {}, true, true},        {"page 5, page 4 locked", 5, {{3, 1}}, false, true},
        {"page 5, page 4 open", 5, {{4, 1}}, true, true},  {"the duel, page 13 open", 14, {{13, 1}}, true, false},
        {"the duel, page 13 locked", 14, {}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Locks pages 1 to 14 again, since states from the round before stay in the save. Page 0
        // is left alone and open, which the first case relies on. In the second case page 3 is
        // open but page 4 is not, so an open card further back does not help.
        for (int p = 1; p < 15; ++p) setState(p, 0);
        for (auto [p, st] : c.states) setState(p, st);
        auto s = open(c.page);
        tapCard();
        ASSERT_TRUE(s->choicePopUp());
        auto btn1 = s->choicePopUp()->getChildByName("btn_1");
        auto btn2 = s->choicePopUp()->getChildByName("btn_2");
        EXPECT_EQ(btn1->visible(), c.thisGame);
        EXPECT_EQ(btn2->visible(), c.allGames);
        // A button left alone moves to x = -8; with both shown the positions are not checked.
        if (c.thisGame != c.allGames) {
            EXPECT_EQ((c.thisGame ? btn1 : btn2)->x(), -8);
        }
        close();
    }
}

TEST_F(SelectionTest, ALockedCardShakesItsLockOnceAtATime) {
    auto s = open(1);
    auto lock = s->card(1)->child<engine::MovieClip>("mc_lock");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->currentFrame(), 1);
    engine::sound::clearPlayed();
    tapCard();
    EXPECT_EQ(timesPlayed(SOUND_LOCK), 1);
    ASSERT_TRUE(s->choicePopUp());
    runtime->advance(300);  // grown
    tap(s->choicePopUp()->getChildByName("btn_no"));
    EXPECT_FALSE(s->choicePopUp());
    EXPECT_GT(lock->currentFrame(), 1);
    // The shake is still running after the 300 ms. A second tap that restarted it would set the
    // lock back to frame 1, so the frame may only stay or grow.
    const int at = lock->currentFrame();
    tapCard();  // during the shake: no sound, no restart
    EXPECT_EQ(timesPlayed(SOUND_LOCK), 1);
    EXPECT_GE(lock->currentFrame(), at);
    ASSERT_TRUE(until([&] { return !lock->isPlaying(); }));
    // The shake ends on the frame it started from, so the lock looks at rest again and the next
    // tap can start a new one.
    EXPECT_EQ(lock->currentFrame(), 1);
}

TEST_F(SelectionTest, UnlockingThisGameThroughTheConfirmation) {
    auto s = open(1);
    tapCard();
    runtime->advance(300);
    tap(s->choicePopUp()->getChildByName("btn_1"));
    ASSERT_TRUE(s->confirmPopUp());
    runtime->advance(300);
    tap(s->confirmPopUp()->getChildByName("btn_no"));  // refused: the choice stays
    EXPECT_FALSE(s->confirmPopUp());
    ASSERT_TRUE(s->choicePopUp());
    EXPECT_EQ(mem().missionState(1), 0);
    tap(s->choicePopUp()->getChildByName("btn_1"));
    runtime->advance(300);
    tap(s->confirmPopUp()->getChildByName("btn_yes"));
    EXPECT_FALSE(s->confirmPopUp());
    EXPECT_FALSE(s->choicePopUp());
    // The save is written at the confirmation and does not wait for the animation: the state is
    // already 1 while the card still plays its opening on frame 3. It reaches the open look, frame
    // 1, later.
    EXPECT_EQ(stored().missionStateArr->at(1), 1);
    EXPECT_EQ(s->cardState(1), 1);
    EXPECT_EQ(s->card(1)->currentFrame(), 3);
    ASSERT_TRUE(until([&] { return s->card(1)->currentFrame() == 1; }));
    tapCard();  // now it plays
    EXPECT_EQ(mem().canPlayCount, 4);
}

// Cards show their earned stars, but the duel's card none, whatever score the save holds for it.
TEST_F(SelectionTest, TheDuelsCardShowsNoStars) {
    const int duel = 14, pop = 0;
    ASSERT_EQ(PAGE_CODE[duel], ChoseGameUI::DUEL_CODE);
    // The duel is opened and given the same score as the first game. That score earns the first
    // game all five stars, so the 0 for the duel comes from the card and not from a low score.
    setState(duel, 1);
    data().writeScore(index(duel), 1000);
    data().writeScore(index(pop), 1000);
    auto s = open(duel);
    auto shown = [&](int page) {
        int n = 0;
        auto box = s->card(page)->child<engine::MovieClip>("mc_box");
        // A missing box or star counts as not shown, so the count works for a card built without
        // them.
        for (int k = 1; k <= 5; ++k)
            if (auto star = box ? box->getChildByName("star" + std::to_string(k)) : nullptr) n += star->visible();
        return n;
    };
    EXPECT_EQ(shown(pop), 5);
    EXPECT_EQ(shown(duel), 0);
}

// The confirmation says which offer it confirms, and its close button is the only one shown: the
// choice's own comes back when the confirmation goes.
TEST_F(SelectionTest, TheUnlockConfirmationNamesItsOfferAndShowsOneCloseButton) {
    // Page 1 comes right after the open first card, so both offers are up and one choice pop-up
    // serves both rounds. Closing the confirmation leaves the choice in place for the second
    // button.
    auto s = open(1);
    tapCard();
    runtime->advance(300);
    auto choiceClose = s->choicePopUp()->getChildByName("btn_no");
    ASSERT_TRUE(choiceClose);
    for (auto [button, frame] :
         {std::pair{"btn_1", ChoseGameUI::CONFIRM_THIS_GAME}, {"btn_2", ChoseGameUI::CONFIRM_ALL_GAMES}}) {
        tap(s->choicePopUp()->getChildByName(button));
        runtime->advance(300);
        ASSERT_TRUE(s->confirmPopUp()) << button;
        auto question = s->confirmPopUp()->child<engine::MovieClip>("mc_text");
        ASSERT_TRUE(question) << button;
        // The frame is compared through its label. The check below it rules out frame 1, which a
        // clip that was left untouched would also show.
        EXPECT_EQ(question->currentFrame(), question->frameOfLabel(frame)) << button;
        EXPECT_GT(question->currentFrame(), 1) << button;  // not the shop's plain question
        EXPECT_FALSE(choiceClose->visible()) << button;
        tap(s->confirmPopUp()->getChildByName("btn_close"));
        EXPECT_FALSE(s->confirmPopUp());
        EXPECT_TRUE(choiceClose->visible()) << button;
    }
}

TEST_F(SelectionTest, UnlockAllOpensTheCurrentCardNowAndTheRestOnFirstSight) {
    // Pages 1 to 5 are open and 6 to 14 locked, so the offer has one current card and eight others
    // to open. Page 15 has no place in the save and stays out of the loops.
    for (int p = 6; p < 15; ++p) setState(p, 0);
    for (int p = 1; p < 6; ++p) setState(p, 1);
    auto s = open(6);
    tapCard();
    runtime->advance(300);
    tap(s->choicePopUp()->getChildByName("btn_2"));
    runtime->advance(300);
    tap(s->confirmPopUp()->getChildByName("btn_yes"));
    EXPECT_EQ(stored().missionStateArr->at(index(6)), 1);
    for (int p = 7; p < 15; ++p) {
        EXPECT_EQ(stored().missionStateArr->at(index(p)), 2) << p;
        EXPECT_EQ(s->cardState(p), 2) << p;
        EXPECT_EQ(s->card(p)->currentFrame(), 2) << p;  // locked look until reached
    }
    EXPECT_EQ(s->card(6)->currentFrame(), 3);
    ASSERT_TRUE(until([&] { return s->card(6)->currentFrame() == 1; }));
    // Forgets the opening sound of page 6, so that the single one counted below belongs to page 7.
    engine::sound::clearPlayed();
    swipeTo(7);
    // Reaching the card turns its 2 into 1 at once, which keeps the opening from playing again on
    // a later visit. Page 8 has not been reached and keeps its 2.
    EXPECT_EQ(stored().missionStateArr->at(index(7)), 1);
    EXPECT_EQ(s->card(7)->currentFrame(), 3);
    // The state is already 1 while the opening runs, so this tap finds no locked card to make an
    // offer for.
    tapCard();  // no offer afterwards
    EXPECT_FALSE(s->choicePopUp());
    ASSERT_TRUE(until([&] { return s->card(7)->currentFrame() == 1; }));
    EXPECT_EQ(timesPlayed(SOUND_UNLOCK), 1);
    EXPECT_EQ(stored().missionStateArr->at(index(8)), 2);
}

TEST_F(SelectionTest, AGameOpenedByStarsPlaysItsOpeningWhenFirstReached) {
    setState(1, 2);
    auto s = open(0);
    // The hint is up while the second game is opened but unseen, and goes as soon as its page is
    // reported.
    ASSERT_TRUE(s->getChildByName(ChoseGameUI::HINT_NAME));  // the second game was never played
    runtime->advanceFrames(30);
    EXPECT_FALSE(runtime->savePng("choseGameHint").empty());
    EXPECT_EQ(s->card(1)->currentFrame(), 2);
    engine::sound::clearPlayed();
    // The page reports of the drag itself reach the page: the opening starts before the release.
    runtime->press(900, 400);
    // The last move ends 320 px to the left, at x = 580, where the pointer is released further
    // down. In between, the finger stays down and the opening runs on regardless of the drag.
    for (int i = 1; i <= 8; ++i) runtime->move(900 - 40 * i, 400);
    EXPECT_EQ(model().choseGamePage, 1);
    EXPECT_FALSE(s->getChildByName(ChoseGameUI::HINT_NAME));
    EXPECT_EQ(stored().missionStateArr->at(1), 1);
    auto card = s->card(1);
    ASSERT_EQ(card->currentFrame(), 3);
    auto box3 = card->child<engine::MovieClip>("mc_box3");
    ASSERT_TRUE(box3);
    // The sound comes at the opening's frame 15, once.
    while (box3->currentFrame() < 15) {
        EXPECT_EQ(timesPlayed(SOUND_UNLOCK), 0) << box3->currentFrame();
        frames(1);
    }
    EXPECT_EQ(box3->currentFrame(), 15);
    EXPECT_EQ(timesPlayed(SOUND_UNLOCK), 1);
    runtime->release(580, 400);
    ASSERT_TRUE(until([&] { return card->currentFrame() == 1; }));
    EXPECT_EQ(timesPlayed(SOUND_UNLOCK), 1);
    // Back on frame 1 the card has its normal face again, the part that carries the stars and the
    // press nudge.
    EXPECT_TRUE(card->getChildByName("mc_box"));
    close();
    auto again = open(1);
    // The stored state is 1 by now, so a new screen shows the open look straight away and plays no
    // opening.
    EXPECT_EQ(again->card(1)->currentFrame(), 1);
}

TEST_F(SelectionTest, CardsShowTheStarsOfTheirBestScore) {
    data().writeScore(0, 40);  // game_1: three stars
    auto s = open(0);
    auto box = s->card(0)->child<engine::MovieClip>("mc_box");
    std::string shown;
    // Writes the five stars as a pattern, so a failure shows which ones are wrong and not just how
    // many.
    for (int k = 1; k <= 5; ++k) shown += box->getChildByName("star" + std::to_string(k))->visible() ? '*' : '.';
    EXPECT_EQ(shown, "***..");
}

TEST_F(SelectionTest, TheButtons) {
    // The events only announce where to go and the screen stays up, so three taps in a row work on
    // the same one. The heart display is a second way to the shop.
    auto s = open(0);
    tap(s->back()->getChildByName("btn_shop_1"));
    tap(s->hearts());
    tap(s->back()->getChildByName("btn_back"));
    EXPECT_EQ(events, (std::vector<std::string>{"shop", "shop", "back"}));
}

}  // namespace
}  // namespace zorvik::testing
