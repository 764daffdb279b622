// The selection screen queues its cards' pictures to be made while it opens, so swiping through the
// cards draws every one of them without rasterising inside the frames that slide them in; the start screen's
// pages make theirs over the fade that leads to them.
#include <engine/Art.h>

#include <string>
#include <vector>

#include "RoundFixture.h"

namespace zorvik::testing {
namespace {

class SelectionRasterTest : public RoundFixture {};

TEST_F(SelectionRasterTest, SwipingThroughEveryCardRasterisesNothingNew) {
    ASSERT_NO_FATAL_FAILURE(toSelection(0));
    auto chose = selection();
    // The hearts' sparkle grows its shine through more sizes than a picture keeps rasters of, so it
    // makes its own small rasters over and over whatever the cards do: out of the way here.
    chose->hearts()->setVisible(false);
    runtime->draw();  // the page it opens on, as it stands
    // What it queued as it opened is made while it stands (here a piece a frame, as a headless run
    // makes the queue; in the window the art thread makes it).
    for (int f = 0; f < 60 * 10 && engine::queuedArt() > 0; ++f) {
        runtime->advanceFrames(1);
        runtime->draw();
    }
    ASSERT_EQ(engine::queuedArt(), 0u);
    const int pages = chose->pageCount();
    ASSERT_GT(pages, 1);

    const uint64_t before = engine::SvgArt::rasterisations();
    // Card by card to the far end and back, a frame drawn for every frame run.
    for (int swipe = 0; swipe < 2 * (pages - 1); ++swipe) {
        const double by = swipe < pages - 1 ? -320 : 320;
        runtime->press(900, 400);
        runtime->advanceFrames(1);
        runtime->draw();
        for (int i = 1; i <= 8; ++i) {
            runtime->move(900 + by * i / 8, 400);
            runtime->advanceFrames(1);
            runtime->draw();
        }
        runtime->release(900 + by, 400);
        for (int i = 0; i < 30; ++i) {
            runtime->advanceFrames(1);
            runtime->draw();
        }
        if (swipe == pages - 2) {
            EXPECT_EQ(model().choseGamePage, pages - 1);
        }
    }
    EXPECT_EQ(model().choseGamePage, 0);
    EXPECT_EQ(engine::SvgArt::rasterisations() - before, 0u);
}

// Each page the start screen opens shows on a frame that makes none of its pictures: the frames of
// the fade before it made them (the selection's cards in view, the achievements' slots, page dots
// and counts among them).
TEST_F(SelectionRasterTest, ThePagesOfTheStartScreenOpenOnFramesThatMakeNoPicture) {
    const std::pair<const char*, const char*> pages[] = {
        {"next", "choseGameView"}, {"ach", "achView"}, {"shop", "shopView"}, {"set", "setView"}};
    for (const auto& [button, page] : pages) {
        if (step() != "startView") {
            settle();
            if (step() == "animView") backKey();
            settle();
        }
        ASSERT_EQ(step(), "startView");
        ASSERT_TRUE(press(button)) << button;
        std::vector<std::string> opening;  // what the frame that first shows it made
        for (int f = 0; f < 120 && step() != page; ++f) {
            // What the fade has queued is all made before each frame (the art thread's pace, not
            // the frames' share of a headless run's), so that what the frame makes is what it
            // shows and nothing prepared.
            while (engine::makeQueuedArt(1e9)) {
            }
            engine::RasterLog log;
            runtime->advanceFrames(1);
            runtime->draw();
            opening = log.take();
        }
        ASSERT_EQ(step(), page);
        EXPECT_TRUE(opening.empty()) << page << " made " << opening.size() << ", the first " << opening.front();
        backKey();
        settle();
    }
}

}  // namespace
}  // namespace zorvik::testing
