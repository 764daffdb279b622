// Frames that rasterise art inside them are the slow ones: what repeats or comes in on cue is made
// before the frame that shows it, and counted here by the pictures each stretch of frames makes.
#include <engine/Art.h>
#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Snapshot.h>
#include <engine/testing/Headless.h>

#include <gtest/gtest.h>

#include "ConstVar.h"
#include "RoundFixture.h"
#include "events/AchCount.h"
#include "events/InfoEvent.h"
#include "game/model/xml/GameXml.h"
#include "game/ui/EndUI.h"
#include "view/NumUtils.h"
#include "view/TimeView.h"

namespace zorvik::testing {
namespace {

class LoopRasterTest : public ::testing::Test {
protected:
    void SetUp() override { lib.setRoot(ZORVIK_ASSETS_DIR); }
    // Rasters made over `frames` frames, each run and drawn.
    uint64_t rastersOver(int frames) {
        const uint64_t before = engine::SvgArt::rasterisations();
        for (int i = 0; i < frames; ++i) {
            runtime.advanceFrames(1);
            runtime.draw();
        }
        return engine::SvgArt::rasterisations() - before;
    }
    engine::testing::Headless runtime;
    engine::Library lib;
};

// The hearts' sparkle grows its shine from a fifth of its size to full and back, over and over.
TEST_F(LoopRasterTest, TheHeartsSparkleRasterisesNothingAfterItsFirstCycle) {
    auto heart = lib.make("com.mc.heartMc");
    heart->gotoAndStop(1);
    heart->setPosition(200, 200);
    runtime.stage().addChild(heart);
    auto flash = heart->child<engine::MovieClip>("flashAnim_mc");
    ASSERT_TRUE(flash);
    flash->gotoAndPlay(1);
    const int cycle = flash->totalFrames();
    ASSERT_GT(cycle, 1);
    EXPECT_GT(rastersOver(cycle), 0u);  // the first cycle makes its sizes
    EXPECT_EQ(rastersOver(2 * cycle), 0u);
}

class OverlayRasterTest : public RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        settle();
    }
    // Rasters made while `frames` frames are run and drawn one by one, stopping early once `until`.
    template <class Until>
    uint64_t rastersWhile(int frames, Until&& until) {
        const uint64_t before = engine::SvgArt::rasterisations();
        for (int i = 0; i < frames && !until(); ++i) {
            runtime->advanceFrames(1);
            runtime->draw();
        }
        return engine::SvgArt::rasterisations() - before;
    }
    // Runs `frames` frames, each drawn; every 8th as drawn (in the parts that changed) is the
    // frame drawn whole afresh.
    void expectPartsMatchWholeFrames(int frames) {
        for (int f = 0; f < frames; ++f) {
            runtime->advanceFrames(1);
            const engine::Image drawn = runtime->draw().image();
            if (f % 8 != 0) continue;
            engine::OffscreenCanvas whole(drawn.width, drawn.height);
            whole.draw(runtime->stage());
            ASSERT_TRUE(whole.image().rgba == drawn.rgba) << "frame " << f;
        }
    }
};

TEST_F(OverlayRasterTest, TheRoundsFirstFrameAndItsEndComeInWithoutRasterisingAfterTheRoundOpened) {
    setClocks(10);
    enterRound();
    const uint64_t opened = engine::SvgArt::rasterisations();
    runtime->draw();  // the round as it stands
    EXPECT_EQ(engine::SvgArt::rasterisations() - opened, 0u);
    pressBoard();
    runOut();
    ASSERT_EQ(topName(), "timeUp item");
    // The overlay plays out (its banner zooming in) and hands over to the offer, drawn every frame.
    EXPECT_EQ(rastersWhile(1200, [&] { return !timeUp(); }), 0u);
    ASSERT_TRUE(runner().useClockPopUp());
    runtime->draw();
    EXPECT_EQ(rastersWhile(1, [] { return false; }), 0u);
    // Declined: the end page comes in, its first frame drawing what the round made ready.
    ASSERT_TRUE(click(runner().useClockPopUp(), "btn_no"));
    ASSERT_EQ(step(), "endView");
    const uint64_t before = engine::SvgArt::rasterisations();
    runtime->draw();
    EXPECT_EQ(engine::SvgArt::rasterisations() - before, 0u);
}

// The frame that hands the round over already has its cues (the help page over it, the time-up,
// the end page) and the view's clock: the loading screen made them over its own frames, so that
// frame makes only what its board shows.
TEST_F(OverlayRasterTest, TheLoadingScreenMakesTheRoundsCuesBeforeTheRoundOpens) {
    const int code = GAME_1;
    data().writeMissionState(code - GlobalVars::MIN_GAME_CODE, 1);
    ASSERT_NO_FATAL_FAILURE(toSelection(GameXml::getInstance().cardIndex(code)));
    ASSERT_TRUE(selection());
    model().currentGameCode = code;
    ASSERT_TRUE(tapOn(selection()->card(model().choseGamePage)));
    std::vector<std::string> handOver;
    for (int f = 0; f < 60 * 4 && step() != "game"; ++f) {
        engine::RasterLog log;
        runtime->advanceFrames(1);
        runtime->draw();
        handOver = log.take();
    }
    ASSERT_EQ(step(), "game");
    ASSERT_EQ(topName(), "help");
    EXPECT_FALSE(handOver.empty()) << "the board is new in that frame";
    for (const std::string& made : handOver)
        for (const char* cue : {"help_1.svg", "timeUp_banner.svg", "endBackMc.svg", "time_back.svg", "font_1_0.svg"})
            EXPECT_EQ(made.find(cue), std::string::npos) << made << " made in the frame that opens the round";
}

// An achievement earned mid-round slides its banner in under its name on frames that make none of
// their pictures: the round made them as it opened.
TEST_F(OverlayRasterTest, AnAchievementEarnedMidRoundShowsWithoutMakingItsPictures) {
    enterRound(GAME_1);
    runtime->draw();
    ASSERT_EQ(model().getAchState(10001), 0);
    // Game 1's first achievement: a count of 600 within a round.
    game->dispatchEvent(InfoEvent(ConstVar::SEND_NEW_COUNT, AchCount{10001, 600, false}));
    ASSERT_EQ(model().getAchState(10001), 1);
    ASSERT_TRUE(topLayer().numChildren() > 0);
    EXPECT_EQ(rastersWhile(60, [] { return false; }), 0u);
}

// The end page's back (the whole stage of pictures) is made while the round opens, the duel's too.
TEST_F(OverlayRasterTest, TheEndPagesBackIsReadyWhileTheRoundRuns) {
    const std::pair<int, const char*> cases[] = {{GAME_1, EndUI::BACK_CLIP}, {DUEL, EndUI::DUEL_CLIP}};
    for (const auto& [code, back] : cases) {
        enterRound(code);
        runtime->draw();
        auto page = engine::library().make(back);
        page->gotoAndStop(1);
        topLayer().addChild(page);
        const uint64_t before = engine::SvgArt::rasterisations();
        runtime->draw();
        EXPECT_EQ(engine::SvgArt::rasterisations() - before, 0u) << back;
        page->removeFromParent();
        runner().closeRound();
    }
}

// The clock's pulses (time added, the last seconds) grow digits and separators it had not shown,
// and it reads digits it had not shown before.
TEST_F(OverlayRasterTest, TheClocksPulsesAndDigitsRasteriseNothingAfterTheClockPreparedThem) {
    enterRound();
    auto clock = std::make_shared<TimeView>(20000, NumUtils::FONT_1, TimeView::POINT_MC,
                                            std::vector<std::string>{NumUtils::FONT_4, NumUtils::FONT_5});
    clock->setPosition(200, 100);
    topLayer().addChild(clock);
    clock->prepare();
    runtime->draw();
    const int pulse = static_cast<int>(2 * TimeView::PULSE_SECONDS * 60) + 2;
    clock->addTime(3000, NumUtils::FONT_1, true);
    EXPECT_EQ(rastersWhile(pulse, [] { return false; }), 0u);
    // The last seconds: the clock read at its start, then at four and a bit seconds left.
    clock->start(engine::getTimer(), NumUtils::FONT_1);
    clock->start(engine::getTimer() - 18700, NumUtils::FONT_1);
    ASSERT_TRUE(clock->isUnderFiveEffect());
    EXPECT_EQ(rastersWhile(pulse, [] { return false; }), 0u);
    clock->destroy();
}

// The start screen on a first start: the day's reward over it, the hearts sparkling beneath the dim.
// Frames that change only round the sparkle are drawn there only, and come out as a whole frame
// drawn afresh would.
TEST_F(OverlayRasterTest, TheStartScreensFramesDrawnInPartsMatchWholeFrames) {
    ASSERT_EQ(step(), "animView");
    backKey();
    settle();
    ASSERT_EQ(step(), "startView");
    expectPartsMatchWholeFrames(120);
}

// The time-up banner zooming in over the dimmed round: frames drawn in parts.
TEST_F(OverlayRasterTest, TheTimeUpsFramesDrawnInPartsMatchWholeFrames) {
    enterRound();
    runtime->draw();
    pressBoard();
    runOut();
    ASSERT_TRUE(timeUp());
    expectPartsMatchWholeFrames(64);
}

}  // namespace
}  // namespace zorvik::testing
