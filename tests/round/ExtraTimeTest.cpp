// The extra-time flow after a time-up: the use-clock offer, the clock offer and its confirmation,
// the free extra time of the fourth and fifth offers, refusals, and the continue countdown with the
// application going away and coming back.
#include "RoundFixture.h"

namespace zorvik::testing {
namespace {

// Drives a round to a chosen time-up and answers the pop-ups that follow. The helpers ask the
// runner for its current pop-up on each call, so a closed one reads as null.
class ExtraTimeTest : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        settle();
    }
    // Plays to the n-th time-up of a round with enough clocks for the offers before it, accepting
    // each, and leaves `clocksThen` clocks for the n-th.
    void reachTimeUp(int n, int clocksThen) {
        // Enough to pay for each earlier offer, so that none of them turns into the clock offer on
        // the way.
        setClocks(100);
        enterRound();
        for (int i = 1; i < n; ++i) {
            pressBoard();
            timeUpToOffer();
            acceptOffer();
        }
        // Set after the earlier offers have been paid, so the count is exact, and before the
        // time-up, because the number of clocks decides which pop-up opens.
        setClocks(clocksThen);
        pressBoard();
        timeUpToOffer();
    }
    std::shared_ptr<RoundPopUp> useClock() { return runner().useClockPopUp(); }
    std::shared_ptr<RoundPopUp> clockShop() { return runner().clockShopPopUp(); }
    std::shared_ptr<RoundPopUp> confirm() { return runner().confirmPopUp(); }
    std::shared_ptr<RoundPopUp> timeIsAdd() { return runner().timeIsAddPopUp(); }
    // The nested clip's frame number is the number of the offer, counted from 1.
    int offerShown() { return useClock()->button("btn_yes")->child<engine::MovieClip>("mc_count")->currentFrame(); }
    std::string clockCountShown() {
        auto row = useClock()->clip()->getChildByName("clockCount");
        // The row may be missing, as it is on the free offers; the text makes that visible in a
        // failed comparison.
        return row ? digits(row) : "(none)";
    }
    // Picks a card of the clock offer; the confirmation grows in before it can be pressed.
    void pickCard(const char* card) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(click(clockShop(), card));
        ASSERT_TRUE(confirm());
        advance(250);
    }
    // The module must still exist and the game must not be stopped: during the countdown the first
    // holds but the second does not.
    bool roundGoesOn() { return runner().module && !game->model()->isStop; }
    void expectEndScreenWith(int score) {
        // The end screen can be read only once the running transitions are over.
        settle();
        EXPECT_EQ(step(), "endView");
        EXPECT_EQ(topScreen()->get<int>("score"), score);
        EXPECT_EQ(topScreen()->get<int>("type"), 0);
        EXPECT_FALSE(runner().module);
    }
};

TEST_F(ExtraTimeTest, FirstTimeUpWithFiveClocksSpendsThreeAndCountsDownToFiveMoreSeconds) {
    // The first offer costs 3 clocks, so 5 are enough for the use-clock pop-up and 2 remain after
    // the yes.
    reachTimeUp(1, 5);
    ASSERT_TRUE(useClock());
    EXPECT_TRUE(onUiLayer(useClock()));
    EXPECT_EQ(offerShown(), 1);
    EXPECT_EQ(clockCountShown(), "5");
    EXPECT_TRUE(useClock()->clip()->getChildByName("mc_num")->visible());
    auto count = useClock()->clip()->child<engine::Sprite>("clockCount");
    ASSERT_TRUE(count);
    EXPECT_DOUBLE_EQ(count->x(), 236);
    EXPECT_DOUBLE_EQ(count->y(), -146);
    EXPECT_DOUBLE_EQ(count->getChildAt(0)->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(useClock()->clip()->x(), 640);
    EXPECT_DOUBLE_EQ(useClock()->clip()->y(), 400);
    runtime->savePng("extraTime_useClock");

    // The pressed look follows the finger on the yes button, and keeps the offer's number.
    auto yes = useClock()->button("btn_yes");
    auto box = yes->getBounds(&runtime->stage());
    runtime->press(box.x + box.width / 2, box.y + box.height / 2);
    EXPECT_EQ(yes->currentFrame(), 2);
    EXPECT_EQ(yes->child<engine::MovieClip>("mc_count")->currentFrame(), 1);
    // Moving off the button brings back its first frame, and letting go there does not count as an
    // answer, so the offer is still open below.
    runtime->move(5, 5);
    EXPECT_EQ(yes->currentFrame(), 1);
    runtime->release(5, 5);
    EXPECT_TRUE(useClock());

    // Cleared here so that the counts below hold only what is played from the yes onwards. The yes
    // itself plays no button sound.
    engine::sound::clearPlayed();
    ASSERT_TRUE(click(useClock(), "btn_yes"));
    EXPECT_FALSE(useClock());
    EXPECT_EQ(clocks(), 2);
    EXPECT_EQ(plays(SoundManager::SOUND_BTN_1), 0);
    EXPECT_EQ(countDownShown(), "3");
    EXPECT_TRUE(onUiLayer(runner().countDownLayer()));
    auto digitsRow = runner().countDownLayer()->getChildAt(1);
    EXPECT_DOUBLE_EQ(digitsRow->x(), 640);
    EXPECT_DOUBLE_EQ(digitsRow->y(), 400);
    runtime->savePng("extraTime_countDown");
    pressBoard();  // the countdown's cover takes the press
    EXPECT_TRUE(game->model()->isStop);
    advance(997);  // a second after the yes (the click and the press took 1 ms each)
    EXPECT_EQ(countDownShown(), "3");
    // The click, the press and the 997 ms make 999, so this millisecond completes the first second
    // and the number changes.
    advance(1);
    EXPECT_EQ(countDownShown(), "2");
    advance(1000);
    EXPECT_EQ(countDownShown(), "1");
    EXPECT_EQ(plays(GameModule::SOUND_ADD_TIME_DOWN), 3);
    EXPECT_FALSE(roundGoesOn());
    advance(1000);
    EXPECT_FALSE(runner().countDownLayer());
    EXPECT_EQ(runner().countDownValue(), 0);
    // Still three: one sound for each number shown and none when the countdown ends.
    EXPECT_EQ(plays(GameModule::SOUND_ADD_TIME_DOWN), 3);
    EXPECT_TRUE(roundGoesOn());
    advance(40);
    // The round resumes with five seconds, of which only the few milliseconds since the
    // countdown's end have gone.
    EXPECT_GT(view()->remaining(), 4800);
    EXPECT_LT(view()->remaining(), 5000);
    advance(5100);
    EXPECT_EQ(topName(), "timeUp item");  // five seconds later the second time-up
    EXPECT_EQ(runner().count(), 3);
}

TEST_F(ExtraTimeTest, FirstTimeUpWithTwoClocksOffersClocksAndTheirConfirmationLeadsBackToTheOffer) {
    // Two clocks do not cover the cost of 3, so the clock offer opens in place of the use-clock
    // offer.
    reachTimeUp(1, 2);
    EXPECT_FALSE(useClock());
    ASSERT_TRUE(clockShop());
    EXPECT_TRUE(onUiLayer(clockShop()));
    runtime->savePng("extraTime_clockShop");
    engine::sound::clearPlayed();
    ASSERT_TRUE(click(clockShop(), "clock_1"));
    // Picking a card only notes its amount. The clocks are added on the confirmation's yes, giving
    // 2 + 10 = 12 below.
    EXPECT_EQ(runner().buyNum(), 10);
    EXPECT_EQ(plays(SoundManager::SOUND_BTN_1), 1);
    ASSERT_TRUE(confirm());
    EXPECT_TRUE(clockShop());  // stays open beneath
    // The confirmation opens at scale 0 and has grown to full size 250 ms later, which is why
    // pickCard waits that long.
    EXPECT_DOUBLE_EQ(confirm()->clip()->scaleX(), 0);
    advance(250);
    EXPECT_DOUBLE_EQ(confirm()->clip()->scaleX(), 1);
    runtime->savePng("extraTime_confirm");
    ASSERT_TRUE(click(confirm(), "btn_yes"));
    EXPECT_EQ(plays(SoundManager::SOUND_BTN_1), 2);
    EXPECT_FALSE(confirm());
    EXPECT_FALSE(clockShop());
    EXPECT_EQ(clocks(), 12);
    ASSERT_TRUE(useClock());
    EXPECT_EQ(offerShown(), 1);
    EXPECT_EQ(clockCountShown(), "12");
    EXPECT_EQ(uiLayer().numChildren(), 1);  // the use-clock pop-up alone: covers and all else gone
    ASSERT_TRUE(click(useClock(), "btn_yes"));
    // The offer is paid for from the new total: 12 - 3 = 9.
    EXPECT_EQ(clocks(), 9);
    advance(3100);
    EXPECT_TRUE(roundGoesOn());
}

TEST_F(ExtraTimeTest, ThirdTimeUpWithTwoClocksGrantsTenAndSpendsThemAllOnTheFifteenClockOffer) {
    // The third offer costs 15. Even after the card there are only 2 + 10 = 12 clocks, yet the
    // use-clock offer opens.
    reachTimeUp(3, 2);
    EXPECT_EQ(runner().needClockNum(), 15);
    ASSERT_TRUE(clockShop());
    pickCard("clock_1");
    ASSERT_TRUE(click(confirm(), "btn_yes"));
    EXPECT_EQ(clocks(), 12);
    ASSERT_TRUE(useClock());
    EXPECT_EQ(offerShown(), 3);
    ASSERT_TRUE(click(useClock(), "btn_yes"));  // not compared with the cost again
    // The cost is larger than the 12 clocks held, and the count stops at 0 instead of going to -3.
    EXPECT_EQ(clocks(), 0);
    EXPECT_EQ(countDownShown(), "3");
    advance(3100);
    EXPECT_TRUE(roundGoesOn());
}

TEST_F(ExtraTimeTest, TheOtherCardsBuyTheirClocks) {
    for (auto [card, n] : {std::pair{"clock_2", 25}, std::pair{"clock_3", 85}}) {
        // Each pass starts a new round with no clocks, so what the previous card left over does
        // not count.
        reachTimeUp(1, 0);
        pickCard(card);
        ASSERT_TRUE(click(confirm(), "btn_yes"));
        EXPECT_EQ(clocks(), n) << card;
        ASSERT_TRUE(click(useClock(), "btn_yes"));
        EXPECT_EQ(clocks(), n - 3);
        advance(3100);
    }
}

// The question over the clock offer names the card it confirms.
TEST_F(ExtraTimeTest, TheConfirmationNamesTheClocksOfItsCard) {
    for (auto [card, n] : {std::pair{"clock_1", 10}, std::pair{"clock_2", 25}, std::pair{"clock_3", 85}}) {
        reachTimeUp(1, 0);
        pickCard(card);
        ASSERT_TRUE(confirm()) << card;
        auto question = confirm()->clip()->child<engine::MovieClip>("mc_text");
        ASSERT_TRUE(question) << card;
        // The label is the constant followed by the number of clocks, so each card needs a label
        // of its own in the question clip.
        const std::string label = GameModule::CONFIRM_CLOCKS + std::to_string(n);
        EXPECT_TRUE(question->hasLabel(label)) << label;
        EXPECT_EQ(question->currentFrame(), question->frameOfLabel(label)) << card;
        EXPECT_GT(question->currentFrame(), 1) << card;  // not the shop's plain question
        ASSERT_TRUE(click(confirm(), "btn_no"));
        // Refusing the clock offer ends this round, and the next pass enters a new one.
        ASSERT_TRUE(click(clockShop(), "btn_no"));
    }
}

TEST_F(ExtraTimeTest, FourthTimeUpOffersFreeTimeThatCanBeRefusedAndAskedForAgain) {
    // The seven clocks are there to show that a free offer spends none of them.
    reachTimeUp(4, 7);
    ASSERT_TRUE(useClock());
    EXPECT_EQ(offerShown(), 4);
    EXPECT_FALSE(useClock()->clip()->getChildByName("mc_num")->visible());
    EXPECT_EQ(clockCountShown(), "(none)");
    ASSERT_TRUE(click(useClock(), "btn_yes"));
    // The yes does not start the countdown here; it opens a second pop-up above the offer, and
    // only the yes of that one does.
    ASSERT_TRUE(timeIsAdd());
    EXPECT_TRUE(useClock());  // beneath, still answering
    runtime->savePng("extraTime_timeIsAdd");
    engine::sound::clearPlayed();
    ASSERT_TRUE(click(timeIsAdd(), "btn_no"));
    EXPECT_FALSE(timeIsAdd());
    EXPECT_EQ(plays(SoundManager::SOUND_BTN_1), 0);
    // A refusal closes just the upper pop-up, so the offer can be accepted again. btn_no and
    // btn_close behave alike in this.
    ASSERT_TRUE(useClock());
    ASSERT_TRUE(click(useClock(), "btn_yes"));
    ASSERT_TRUE(click(timeIsAdd(), "btn_close"));
    ASSERT_TRUE(click(useClock(), "btn_yes"));
    ASSERT_TRUE(click(timeIsAdd(), "btn_yes"));
    EXPECT_FALSE(timeIsAdd());
    EXPECT_FALSE(useClock());
    EXPECT_EQ(countDownShown(), "3");
    EXPECT_EQ(clocks(), 7);  // nothing spent
    advance(3100);
    EXPECT_TRUE(roundGoesOn());
    EXPECT_EQ(uiLayer().numChildren(), 0);
}

TEST_F(ExtraTimeTest, RefusingTheUseClockOfferEndsTheRoundWithTheScoreOfThatTimeUp) {
    reachTimeUp(2, 50);
    // Read before the refusal, because the round's module is gone by the time the end screen is
    // compared with it.
    const int score = view()->score();
    engine::sound::clearPlayed();
    ASSERT_TRUE(click(useClock(), "btn_no"));
    EXPECT_EQ(plays(SoundManager::SOUND_BTN_1), 1);
    EXPECT_FALSE(useClock());
    expectEndScreenWith(score);
    EXPECT_EQ(clocks(), 50);
}

TEST_F(ExtraTimeTest, RefusingTheClockOfferEndsTheRound) {
    // One clock is below the cost of 3, which brings up the clock offer.
    reachTimeUp(1, 1);
    const int score = view()->score();
    ASSERT_TRUE(click(clockShop(), "btn_no"));
    EXPECT_FALSE(clockShop());
    expectEndScreenWith(score);
    EXPECT_EQ(clocks(), 1);
    EXPECT_EQ(uiLayer().numChildren(), 1);  // only the end screen
}

TEST_F(ExtraTimeTest, RefusingTheConfirmationLeavesTheClockOfferOpenAndGrantsNothing) {
    reachTimeUp(1, 2);
    // The clock offer is opened once and stays open through both refusals, so the second pass can
    // pick its card straight away.
    for (const char* refuse : {"btn_no", "btn_close"}) {
        pickCard("clock_2");
        ASSERT_TRUE(click(confirm(), refuse));
        EXPECT_FALSE(confirm()) << refuse;
        ASSERT_TRUE(clockShop());
        EXPECT_EQ(clocks(), 2);
        EXPECT_EQ(uiLayer().numChildren(), 1);  // the clock offer alone
    }
    // Presses that miss the confirmation land on its invisible cover.
    pickCard("clock_1");
    // The point lies outside the pop-up. The cover takes the press, so the confirmation stays and
    // nothing is granted.
    runtime->click(20, 780);
    advance(1);
    EXPECT_TRUE(confirm());
    EXPECT_EQ(clocks(), 2);
}

TEST_F(ExtraTimeTest, AnOfferStillHeldIsRemovedFromTheDisplayWhenANewOneOpens) {
    reachTimeUp(1, 5);
    // This pointer keeps the first pop-up alive after the runner has replaced it, so its state can
    // still be checked.
    auto first = useClock();
    // Called directly while an offer is open. The old pop-up must leave the display and stop
    // answering, or two offers would react to the same press.
    runner().addUseItemUI();
    EXPECT_NE(useClock(), first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(first->answering());
    EXPECT_EQ(uiLayer().numChildren(), 1);
}

TEST_F(ExtraTimeTest, TheCountdownFreezesWhileTheApplicationIsAwayAndGoesOnASecondAfterItReturns) {
    reachTimeUp(1, 5);
    ASSERT_TRUE(click(useClock(), "btn_yes"));
    advance(1000);
    ASSERT_EQ(countDownShown(), "2");
    // Half of the second for "2" has passed when the application goes away.
    advance(500);
    runtime->deactivate();
    advance(5000);
    EXPECT_EQ(countDownShown(), "2");
    EXPECT_FALSE(runner().countDownRunning());
    EXPECT_FALSE(ui().screen(UIManager::Kind::StopMenu));  // the paused game opened no pause menu
    runtime->activate();
    // The interrupted second starts over on return: the number changes after a full 1000 ms, not
    // after the 500 that were left.
    advance(999);
    EXPECT_EQ(countDownShown(), "2");
    advance(1);
    EXPECT_EQ(countDownShown(), "1");
    advance(1000);
    EXPECT_TRUE(roundGoesOn());
}

TEST_F(ExtraTimeTest, TheBackKeyDuringTheFlowChangesNothing) {
    reachTimeUp(1, 5);
    // The key neither closes the offer nor adds a pause menu; the pop-up remains the only child of
    // the layer.
    backKey();
    EXPECT_EQ(uiLayer().numChildren(), 1);
    ASSERT_TRUE(click(useClock(), "btn_yes"));
    backKey();
    EXPECT_FALSE(ui().screen(UIManager::Kind::StopMenu));
    advance(3100);
    EXPECT_TRUE(roundGoesOn());
}

}  // namespace
}  // namespace zorvik::testing
