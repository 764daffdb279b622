// The selection screen makes its cards' pictures while it opens, so swiping through the cards draws
// every one of them without rasterising inside the frames that slide them in.
#include <engine/Art.h>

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

}  // namespace
}  // namespace zorvik::testing
