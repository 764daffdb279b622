// A still stage is not drawn again: the window's frame goes to the real context only when what it
// would draw changed, or after the window asked for a full redraw.
#include <engine/FrameRecorder.h>
#include <engine/Runtime.h>
#include <engine/Shape.h>
#include <engine/Sprite.h>
#include <engine/Stage.h>
#include <engine/Tween.h>
#include <gtest/gtest.h>
#include <functional>

using namespace engine;

namespace {

struct CountingContext : RenderContext {
    int calls = 0;
    void fillConvex(const std::vector<Point>&, uint32_t, double) override { ++calls; }
    void drawImage(const ImagePtr&, const Rectangle&, const Matrix&, double) override { ++calls; }
    void pushClip(const Rectangle&) override { ++calls; }
    void popClip() override { ++calls; }
};

struct Still : ::testing::Test {
    Runtime rt{RuntimeOptions{200, 200}};
    FrameRecorder recorder;
    CountingContext target;
    int begun = 0;
    std::shared_ptr<Shape> box = std::make_shared<Shape>();

    void SetUp() override {
        box->graphics().beginFill(0x336699, 1);
        box->graphics().drawRect(0, 0, 40, 30);
        rt.stage().addChild(box);
    }
    // Runs `n` frames of the window's loop; gives the frames that reached the real context.
    int frames(int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i) {
            rt.advance(17);
            drawn += recorder.draw(rt.stage(), target, [this] { ++begun; });
        }
        return drawn;
    }
};

TEST_F(Still, SixtyStillFramesDrawNothingAfterTheFirst) {
    EXPECT_EQ(frames(1), 1);
    const int calls = target.calls;
    EXPECT_GT(calls, 0);
    EXPECT_EQ(frames(60), 0);
    EXPECT_EQ(target.calls, calls) << "no draw call reached the context";
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(recorder.skipped(), 60u);
}

TEST_F(Still, AChangeDrawsOnceThenStandsStillAgain) {
    frames(1);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"moved", [&] { box->setX(10); }},
        {"faded", [&] { box->setAlpha(0.5); }},
        {"hidden", [&] { box->setVisible(false); }},
        {"shown", [&] { box->setVisible(true); }},
        {"redrawn",
         [&] {
             box->graphics().beginFill(0xff0000, 1);
             box->graphics().drawRect(0, 0, 5, 5);
         }},
        {"added",
         [&] {
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0x00ff00, 1);
             dot->graphics().drawCircle(100, 100, 8);
             rt.stage().addChild(dot);
         }},
    };
    // What draws nothing changes nothing on the screen: no redraw for it.
    rt.stage().addChild(std::make_shared<Sprite>());
    EXPECT_EQ(frames(1), 0);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_EQ(frames(1), 1);
        EXPECT_EQ(frames(10), 0);
    }
}

TEST_F(Still, AMovingThingIsDrawnEveryFrameAndAnAskedRedrawComesAtOnce) {
    frames(1);
    Tween::to(box, 1.0, {{"x", 150}});
    EXPECT_EQ(frames(30), 30);
    rt.advance(2000);
    frames(1);
    EXPECT_EQ(frames(5), 0);
    recorder.invalidate();
    EXPECT_EQ(frames(1), 1);
    EXPECT_EQ(frames(5), 0);
}

// On a target that keeps its pixels, a frame that changed in a part is cleared and drawn only there:
// the part covers what changed where it was and where it is, and calls that paint wholly outside it
// do not reach the target.
struct Parts : Still {
    std::vector<Rectangle> parts;  // as begun, each frame's in turn; empty for a whole frame
    int changes(int n) {
        int drawn = 0;
        for (int i = 0; i < n; ++i) {
            rt.advance(17);
            drawn += recorder.drawChanges(
                rt.stage(), target, [this](const Rectangle* part) { parts.push_back(part ? *part : Rectangle{}); });
        }
        return drawn;
    }
    std::shared_ptr<Shape> square(double x, double y, double side) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x884422, 1);
        s->graphics().drawRect(0, 0, side, side);
        s->setPosition(x, y);
        rt.stage().addChild(s);
        return s;
    }
};

TEST_F(Parts, AChangeInAPartDrawsThatPartOnly) {
    auto far = square(150, 150, 20);
    auto over = square(0, 0, 10);  // over the moving box: drawn after it, inside its part
    EXPECT_EQ(changes(1), 1);
    EXPECT_TRUE(parts.back().isEmpty()) << "the first frame is drawn whole";
    EXPECT_EQ(changes(3), 0);
    box->setX(10);  // 40 x 30 from 0,0 to 10,0
    const int before = target.calls;
    EXPECT_EQ(changes(1), 1);
    const Rectangle p = parts.back();
    EXPECT_LE(p.x, 0);
    EXPECT_LE(p.y, 0);
    EXPECT_GE(p.right(), 50);
    EXPECT_GE(p.bottom(), 30);
    EXPECT_LT(p.right(), 150) << "the far square is outside";
    EXPECT_EQ(target.calls - before, 2) << "the box and the square over it; not the far square";
    EXPECT_EQ(changes(3), 0);
}

TEST_F(Parts, ChangesApartAreDrawnAsPartsOfTheirOwn) {
    auto middle = square(90, 90, 20);
    auto corner = square(170, 170, 20);
    changes(1);
    box->setX(5);
    corner->setX(175);
    parts.clear();
    const int before = target.calls;
    EXPECT_EQ(changes(1), 1);
    ASSERT_EQ(parts.size(), 2u);
    for (const auto& p : parts) {
        EXPECT_FALSE(p.intersects({90, 90, 20, 20})) << "the still square between them is not drawn again";
        EXPECT_LT(p.width, 60);
    }
    EXPECT_EQ(target.calls - before, 2) << "each part draws what changed in it";
}

TEST_F(Parts, WholeFramesWhenMostOfTheStageChangesAClipComesOrARedrawIsAsked) {
    changes(1);
    struct Case {
        const char* what;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"most of the stage", [&] { square(0, 0, 190); }},
        {"a clip",
         [&] {
             auto s = square(20, 20, 10);
             s->setMask(square(20, 20, 5));
         }},
        {"asked", [&] { recorder.invalidate(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_EQ(changes(1), 1);
        EXPECT_TRUE(parts.back().isEmpty());
        EXPECT_EQ(changes(2), 0);
    }
}

}  // namespace
