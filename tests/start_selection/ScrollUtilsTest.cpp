// The page swiper on a strip of sixteen pages, as the selection screen sets it up: drags, thresholds,
// snapping, page reports, the back button during a drag, the pointer leaving the stage, culling.
#include "effects/ScrollUtils.h"

#include <engine/Sprite.h>
#include <engine/testing/Headless.h>

#include <gtest/gtest.h>

#include <vector>

namespace zorvik::testing {
namespace {

constexpr double W = 640;
constexpr int PAGES = 16;

class ScrollUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { build(300); }
    void build(double dist, int startPage = 0) {
        root = std::make_shared<engine::Sprite>();
        runtime.stage().addChild(root);
        back = std::make_shared<engine::Sprite>();
        root->addChild(back);
        strip = std::make_shared<engine::Sprite>();
        strip->setX(-startPage * W);
        back->addChild(strip);
        items.clear();
        for (int i = 0; i < PAGES; ++i) {
            auto item = std::make_shared<engine::Sprite>();
            item->graphics().beginFill(0x33AA33);
            item->graphics().drawRect(-200, -200, 400, 400);
            item->setPosition(W + W * i, 480);
            strip->addChild(item);
            items.push_back(item);
        }
        button = std::make_shared<engine::Sprite>();
        button->graphics().beginFill(0x3333AA);
        button->graphics().drawRect(0, 0, 100, 60);
        button->setPosition(20, 720);
        button->setName("btn_back");
        back->addChild(button);
        scroll.emplace(&runtime.stage(), 0.4, engine::Ease::Linear, 1280, 800, "center");
        reports.clear();
        scroll->startScroll(items, strip, root.get(), dist, W, W * PAGES + W, [this](int p) { reports.push_back(p); });
    }
    // Press at x, move `by` in steps of 10 px, release (or leave the stage), then let the snap end.
    void drag(double x, double by, bool leave = false) {
        runtime.press(x, 400);
        const int steps = static_cast<int>(std::abs(by) / 10);
        for (int i = 1; i <= steps; ++i) runtime.move(x + by * i / steps, 400);
        if (leave) runtime.leave();
        else runtime.release(x + by, 400);
    }
    void settle() { runtime.advance(500); }
    int page() const { return static_cast<int>(-strip->x() / W); }

    engine::testing::Headless runtime;
    std::shared_ptr<engine::Sprite> root, back, strip, button;
    std::vector<engine::DisplayObjectPtr> items;
    std::optional<ScrollUtils> scroll;
    std::vector<int> reports;
};

TEST_F(ScrollUtilsTest, ReleasesTurnSnapOrClampByTheThreshold) {
    struct Case {
        const char* what;
        int fromPage;
        double by;  // negative: to the left
        int toPage;
    };
    const Case cases[] = {
        {"350 px left on page 3", 3, -350, 4},          {"250 px right on page 3", 3, 250, 3},
        {"250 px left on page 3", 3, -250, 3},          {"700 px left from page 0", 0, -700, 2},
        {"350 px right on page 5", 5, 350, 4},          {"400 px right on the first page", 0, 400, 0},
        {"400 px left on the last page", 15, -400, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scroll.reset();
        root->removeFromParent();
        build(300, c.fromPage);
        drag(640, c.by);
        settle();
        EXPECT_EQ(strip->x(), -c.toPage * W);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), c.toPage);
    }
}

TEST_F(ScrollUtilsTest, DuringADragThePageIsRoundedUntilTheThresholdThenTurned) {
    scroll.reset();
    root->removeFromParent();
    build(300, 3);
    runtime.press(900, 400);
    std::vector<int> during;
    for (int d = 10; d <= 350; d += 10) {
        reports.clear();
        runtime.move(900 - d, 400);
        ASSERT_EQ(reports.size(), 1u) << d;
        EXPECT_EQ(reports[0], d < 300 ? 3 : 4) << d;
    }
    runtime.release(550, 400);
    settle();
    EXPECT_EQ(reports.back(), 4);
    EXPECT_EQ(strip->x(), -2560);
}

// Halves go towards the larger number: a page report of 3.5 is page 4, a snap target of -3.5 pages
// is -3, so a release right at the middle snaps back to page 3 (a plain std::round would go to 4).
TEST_F(ScrollUtilsTest, HalvesRoundTowardsTheLargerNumber) {
    scroll.reset();
    root->removeFromParent();
    build(400, 3);
    drag(900, -320);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 4);  // the last report of the drag, at x = -3.5 pages
    settle();
    EXPECT_EQ(strip->x(), -3 * W);
    EXPECT_EQ(reports.back(), 3);
    EXPECT_EQ(ScrollUtils::roundHalfUp(3.5), 4);
    EXPECT_EQ(ScrollUtils::roundHalfUp(-3.5), -3);
}

TEST_F(ScrollUtilsTest, TheBackButtonTakesNoInputWhileADragRuns) {
    int backs = 0;
    auto c = button->addEventListener(engine::MouseEvent::CLICK, [&](engine::Event&) { ++backs; });
    runtime.click(50, 740);
    EXPECT_EQ(backs, 1);
    runtime.press(900, 400);
    runtime.move(850, 400);
    EXPECT_FALSE(button->mouseEnabled());
    runtime.release(850, 400);
    EXPECT_TRUE(button->mouseEnabled());
    runtime.advance(100);  // snapping
    runtime.press(900, 400);
    runtime.move(880, 400);
    runtime.click(50, 740);  // a second finger on the back button meanwhile is not taken
    EXPECT_EQ(backs, 1);
    runtime.release(880, 400);
    settle();
    EXPECT_TRUE(button->mouseEnabled());
    runtime.click(50, 740);
    EXPECT_EQ(backs, 2);
}

TEST_F(ScrollUtilsTest, ThePointerLeavingTheStageReleasesTheDrag) {
    scroll.reset();
    root->removeFromParent();
    build(300, 3);
    drag(900, -350, /*leave=*/true);
    settle();
    EXPECT_EQ(strip->x(), -4 * W);
    EXPECT_EQ(reports.back(), 4);
    EXPECT_TRUE(button->mouseEnabled());
    reports.clear();
    runtime.leave();  // not pressed: nothing
    settle();
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollUtilsTest, AShortDragStartedDuringASnapBeyondTheEndSnapsIntoTheRange) {
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left the stage" : "released");
        scroll.reset();
        root->removeFromParent();
        build(300, 0);
        drag(400, 400);  // beyond the first page
        runtime.advance(100);
        ASSERT_GT(strip->x(), 0);
        const double x = strip->x();
        runtime.press(600, 400);  // the snap stops where the strip stands
        EXPECT_EQ(strip->x(), x);
        runtime.move(650, 400);
        if (leave) runtime.leave();
        else runtime.release(650, 400);
        settle();
        EXPECT_EQ(strip->x(), 0);
        EXPECT_EQ(reports.back(), 0);
    }
}

TEST_F(ScrollUtilsTest, OnlyItemsOverlappingTheVisibleWidthAreAttached) {
    scroll.reset();
    root->removeFromParent();
    build(300, 3);
    auto attached = [&] {
        std::vector<int> on;
        for (int i = 0; i < PAGES; ++i)
            if (items[i]->parent() == strip.get()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(attached(), (std::vector<int>{2, 3, 4}));
    drag(900, -350);
    settle();
    EXPECT_EQ(attached(), (std::vector<int>{3, 4, 5}));
    // The drag surface stays the strip's bottom child and still on screen.
    EXPECT_EQ(strip->getChildAt(0)->x(), -strip->x());
}

}  // namespace
}  // namespace zorvik::testing
