// The kinetic scroll area: drag with rubber-band edges, the flick's inertia, the spring back, bars.
#include "effects/ScrollArea.h"

#include <engine/Shape.h>
#include <engine/Sprite.h>
#include <engine/Stage.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace zorvik {
namespace {

// The area stands at (100, 100) on the stage; its mask is 600 x 600 from its origin.
struct ScrollAreaTest : ::testing::Test {
    engine::testing::Headless h;
    std::shared_ptr<engine::Sprite> content = std::make_shared<engine::Sprite>();
    std::shared_ptr<engine::Sprite> row = std::make_shared<engine::Sprite>();
    std::shared_ptr<ScrollArea> area;

    void make(double contentW, double contentH, int direction = ScrollArea::V, bool bars = false) {
        if (area) area->removeFromParent();
        content = std::make_shared<engine::Sprite>();
        row = std::make_shared<engine::Sprite>();
        if (contentW > 0 && contentH > 0) {
            content->graphics().beginFill(0x336699);
            content->graphics().drawRect(0, 0, contentW, contentH);
            row->graphics().beginFill(0xff0000);
            row->graphics().drawRect(0, 0, 50, 50);
            content->addChild(row);
        }
        auto mask = std::make_shared<engine::Shape>();
        mask->graphics().beginFill(0);
        mask->graphics().drawRect(0, 0, 600, 600);
        area = std::make_shared<ScrollArea>(content, mask, direction, bars);
        area->setPosition(100, 100);
        h.stage().addChild(area);
    }
    // Presses at (300, y0), moves past the 5 px threshold and on to y1 in 16 ms steps.
    void dragTo(double y0, double y1, bool releaseAtEnd = true, int steps = 5) {
        h.press(300, y0);
        h.advance(16);
        h.move(300, y0 + (y1 > y0 ? 6 : -6));
        for (int i = 1; i <= steps; ++i) {
            h.advance(16);
            h.move(300, y0 + (y1 > y0 ? 6 : -6) + (y1 - y0) * i / steps);
        }
        if (releaseAtEnd) h.release(300, y1 + (y1 > y0 ? 6 : -6));
    }
    // Runs frames until the inertia ends (or a bound); returns the frames it took.
    int settle(int bound = 2000) {
        int n = 0;
        while (area->inInertia() && n < bound) {
            h.advanceFrames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(ScrollAreaTest, DragPastTheTopMovesHalfAsFarAndSpringsBack) {
    make(600, 3000);
    EXPECT_DOUBLE_EQ(area->limitY(), -2400);
    dragTo(150, 350, false);  // 200 px down from the top: 100 px of rubber band
    EXPECT_DOUBLE_EQ(content->y(), 100);
    EXPECT_TRUE(area->dragging());
    h.release(300, 356);
    EXPECT_TRUE(area->inInertia());
    const int frames = settle();
    EXPECT_LT(frames, 2000);
    EXPECT_FALSE(area->inInertia());
    EXPECT_LT(std::abs(content->y()), std::sqrt(ScrollArea::REST_OVERSHOOT_SQUARED));
    EXPECT_DOUBLE_EQ(content->x(), 0);  // the horizontal axis is off
}

TEST_F(ScrollAreaTest, AFlickInRangeDecaysByFrictionUntilItRests) {
    make(600, 3000);
    dragTo(500, 300, false);
    const double before = content->y();
    h.release(300, 294);
    ASSERT_TRUE(area->inInertia());
    double speed = area->speed().y;
    EXPECT_LT(speed, 0);  // flicked upwards
    double pos = before;
    int frames = 0;
    while (area->inInertia() && frames < 1000) {
        h.advanceFrames(1);
        ++frames;
        if (!area->inInertia()) break;
        pos += speed;
        speed *= ScrollArea::FRICTION;
        EXPECT_NEAR(content->y(), pos, 1e-9);
        EXPECT_NEAR(area->speed().y, speed, 1e-9);
    }
    EXPECT_FALSE(area->inInertia());
    // It stopped on the first frame whose speed fell below the rest speed.
    EXPECT_GE(std::abs(speed), ScrollArea::REST_SPEED);
    EXPECT_LT(std::abs(speed * ScrollArea::FRICTION), ScrollArea::REST_SPEED);
    EXPECT_EQ(area->speed().y, 0);
}

TEST_F(ScrollAreaTest, AFlickPastTheEndIsPulledBackThenReturns) {
    make(600, 700);  // limit -100: a short list
    dragTo(500, 420, false, 5);
    h.release(300, 414);
    ASSERT_TRUE(area->inInertia());
    double pos = content->y(), speed = area->speed().y;
    ASSERT_LT(speed, 0);
    bool pulled = false, returned = false;
    for (int f = 0; f < 400 && area->inInertia(); ++f) {
        h.advanceFrames(1);
        if (!area->inInertia()) break;
        pos += speed;
        speed *= ScrollArea::FRICTION;
        double over = pos < -100 ? pos + 100 : pos > 0 ? pos : 0;
        if (over * over < ScrollArea::REST_OVERSHOOT_SQUARED) over = 0;
        if (over != 0) {
            const double p = -over;
            if (p * speed <= 0) {
                speed += p * ScrollArea::SPRING_PULL;
                pulled = true;
            } else {
                speed = p * ScrollArea::SPRING_RETURN;
                returned = true;
            }
        }
        ASSERT_NEAR(content->y(), pos, 1e-9) << "frame " << f;
        ASSERT_NEAR(area->speed().y, speed, 1e-9) << "frame " << f;
    }
    EXPECT_TRUE(pulled);
    EXPECT_TRUE(returned);
    EXPECT_FALSE(area->inInertia());
    EXPECT_NEAR(content->y(), -100, std::sqrt(ScrollArea::REST_OVERSHOOT_SQUARED));
}

TEST_F(ScrollAreaTest, ContentSmallerThanTheMaskIsHalvedAndAlwaysReturnsToZero) {
    make(600, 300);  // limit +300
    for (double to : {400.0, 100.0}) {
        SCOPED_TRACE(to);
        const double start = content->y();
        dragTo(250, to, false);
        EXPECT_DOUBLE_EQ(content->y(), (start + to - 250) / 2);
        h.release(300, to + (to > 250 ? 6 : -6));
        settle();
        EXPECT_FALSE(area->inInertia());
        EXPECT_LT(std::abs(content->y()), std::sqrt(ScrollArea::REST_OVERSHOOT_SQUARED));
    }
}

TEST_F(ScrollAreaTest, ChildrenStopTakingInputOnlyWhileThePointerMoves) {
    make(600, 3000);
    int parentDowns = 0;
    auto conn = area->addEventListener(engine::MouseEvent::MOUSE_DOWN, [&](engine::Event&) { ++parentDowns; });
    // A tap: nothing is disabled and nothing moves.
    h.press(120, 120);
    EXPECT_TRUE(content->mouseChildren());
    h.release(120, 120);
    EXPECT_TRUE(content->mouseChildren());
    EXPECT_FALSE(area->inInertia());
    EXPECT_EQ(parentDowns, 0);  // the press stops at the content
    // A wobble of up to 5 px: disabled until the pointer is up, and no drag, no inertia.
    h.press(120, 120);
    h.move(120, 125);
    EXPECT_FALSE(content->mouseChildren());
    EXPECT_FALSE(area->dragging());
    h.release(120, 125);
    EXPECT_TRUE(content->mouseChildren());
    EXPECT_FALSE(area->inInertia());
    EXPECT_DOUBLE_EQ(content->y(), 0);
}

TEST_F(ScrollAreaTest, ADragThatRestedBeforeReleaseHasNoFlick) {
    make(600, 3000);
    dragTo(500, 300, false);
    h.advance(200);  // the last sample is now older than the tracking window
    const double at = content->y();
    h.release(300, 294);
    EXPECT_EQ(area->speed().y, 0);
    h.advanceFrames(1);
    EXPECT_FALSE(area->inInertia());
    EXPECT_DOUBLE_EQ(content->y(), at);
    // Past the top, the same rested drag still springs back.
    dragTo(150, 350, false);
    h.advance(200);
    h.release(300, 356);
    settle();
    EXPECT_LT(std::abs(content->y()), std::sqrt(ScrollArea::REST_OVERSHOOT_SQUARED));
}

TEST_F(ScrollAreaTest, ANewPressStopsTheInertia) {
    make(600, 3000);
    dragTo(500, 200, false);
    h.release(300, 194);
    h.advanceFrames(3);
    ASSERT_TRUE(area->inInertia());
    h.press(300, 300);
    EXPECT_FALSE(area->inInertia());
    const double at = content->y();
    h.advanceFrames(5);
    EXPECT_DOUBLE_EQ(content->y(), at);
    h.release(300, 300);
}

TEST_F(ScrollAreaTest, BarsFollowTheContentAndShrinkPastTheEdges) {
    make(600, 3000, ScrollArea::V, true);
    ASSERT_TRUE(area->vBar());
    EXPECT_FALSE(area->hBar());
    EXPECT_FALSE(area->vBar()->visible());                  // hidden until the pointer moves
    EXPECT_DOUBLE_EQ(area->barLength(ScrollArea::V), 120);  // 600² / 3000
    EXPECT_DOUBLE_EQ(area->vBar()->x(), 600 - ScrollArea::BARSIZE);
    dragTo(150, 350, false);  // content at +100: past the start
    EXPECT_TRUE(area->vBar()->visible());
    EXPECT_DOUBLE_EQ(area->barOffset(ScrollArea::V), 0);
    EXPECT_DOUBLE_EQ(area->barLength(ScrollArea::V), (1 - 100.0 / 600) * 120);
    h.release(300, 356);
    settle();
    EXPECT_FALSE(area->vBar()->visible());
    // A quarter of the way down: the bar is a quarter along its travel of 480.
    dragTo(690, 90, false);
    const double y = content->y();
    ASSERT_NEAR(y, -600, 1);
    EXPECT_DOUBLE_EQ(area->barOffset(ScrollArea::V), y * 480 / -2400);
    EXPECT_DOUBLE_EQ(area->vBar()->y(), area->barOffset(ScrollArea::V));
    EXPECT_DOUBLE_EQ(area->barLength(ScrollArea::V), 120);
    h.release(300, 84);
    area->setHasBar(false);
    EXPECT_FALSE(area->vBar());
    area->setDirection(ScrollArea::AUTO);
    area->setHasBar(true);
    EXPECT_TRUE(area->hBar());
    EXPECT_TRUE(area->vBar());
}

TEST_F(ScrollAreaTest, BarsWithAZeroLimitOrNoContentStayFinite) {
    struct Case {
        const char* what;
        double w, h;
    };
    for (const Case& k : {Case{"content the mask's size", 600, 600}, Case{"no content", 0, 0}}) {
        SCOPED_TRACE(k.what);
        make(k.w, k.h, ScrollArea::AUTO, true);
        for (int axis : {ScrollArea::H, ScrollArea::V}) {
            EXPECT_DOUBLE_EQ(area->barLength(axis), 600);
            EXPECT_DOUBLE_EQ(area->barOffset(axis), 0);
        }
        dragTo(300, 420, false);  // pulled past the start of a list that cannot scroll
        EXPECT_TRUE(std::isfinite(area->barOffset(ScrollArea::V)));
        EXPECT_DOUBLE_EQ(area->barOffset(ScrollArea::V), 0);
        EXPECT_DOUBLE_EQ(area->barLength(ScrollArea::V), (1 - content->y() / 600) * 600);
        h.release(300, 426);
        settle();
        dragTo(420, 300, false);  // and past its end
        const double len = area->barLength(ScrollArea::V);
        EXPECT_TRUE(std::isfinite(len));
        EXPECT_DOUBLE_EQ(len, (1 - (0 - content->y()) / 600) * 600);
        EXPECT_DOUBLE_EQ(area->barOffset(ScrollArea::V) + len, 600);  // flush with the end
        h.release(300, 294);
        settle();
    }
}

}  // namespace
}  // namespace zorvik
