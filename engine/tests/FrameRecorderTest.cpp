// A still stage is not drawn again: the window's frame goes to the real context only when what it
// would draw changed, or after the window asked for a full redraw.
#include <engine/FrameRecorder.h>
#include <engine/Runtime.h>
#include <engine/Shape.h>
#include <engine/Sprite.h>
#include <engine/Stage.h>
#include <engine/Tween.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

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

}  // namespace

namespace {

// Keeps its pixels from frame to frame like the software window's surface: fills paint the pixels
// whose centres fall in their box, under the clips (the test draws rectangles only).
struct Canvas : RenderContext {
    static constexpr int SIZE = 200;
    std::vector<uint32_t> px = std::vector<uint32_t>(SIZE * SIZE, 0);
    std::vector<Rectangle> clips;
    void clear(uint32_t rgb) { std::fill(px.begin(), px.end(), rgb); }
    void fillConvex(const std::vector<Point>& points, uint32_t rgb, double alpha) override {
        Rectangle box{points[0].x, points[0].y, 0, 0};
        for (const Point& p : points) box = box.united({p.x, p.y, 1e-9, 1e-9});
        if (!clips.empty()) box = box.intersection(clips.back());
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x)
                if (box.contains(x + 0.5, y + 0.5)) px[y * SIZE + x] = blend(px[y * SIZE + x], rgb, alpha);
    }
    void drawImage(const ImagePtr&, const Rectangle&, const Matrix&, double) override {}
    void pushClip(const Rectangle& r) override { clips.push_back(clips.empty() ? r : clips.back().intersection(r)); }
    void popClip() override { clips.pop_back(); }
    static uint32_t blend(uint32_t under, uint32_t over, double alpha) {
        uint32_t out = 0;
        for (int shift : {0, 8, 16}) {
            const double u = (under >> shift) & 0xff, o = (over >> shift) & 0xff;
            out |= static_cast<uint32_t>(std::lround(u + (o - u) * alpha)) << shift;
        }
        return out;
    }
};

// The same stage drawn twice each frame: in part where it can be into one canvas, in full into the
// other. Whatever changed, the two must show the same pixels.
struct Partial : ::testing::Test {
    static constexpr uint32_t BACKGROUND = 0x102030;
    Runtime rt{RuntimeOptions{Canvas::SIZE, Canvas::SIZE}};
    FrameRecorder partial, full;
    Canvas kept, fresh;
    int begun = 0;
    std::shared_ptr<Shape> box = rect(0x336699, 20, 20, 40, 30);
    std::shared_ptr<Shape> cover = rect(0xffffff, 0, 100, 200, 100, 0.5);
    std::shared_ptr<Sprite> masked = std::make_shared<Sprite>();
    std::shared_ptr<Shape> window = rect(0, 120, 10, 40, 40);

    static std::shared_ptr<Shape> rect(uint32_t rgb, double x, double y, double w, double h, double alpha = 1) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(rgb, alpha);
        s->graphics().drawRect(x, y, w, h);
        return s;
    }
    void SetUp() override {
        partial.setPartialRedraw(true, BACKGROUND);
        rt.stage().addChild(box);
        rt.stage().addChild(cover);
        masked->addChild(rect(0xcc3300, 100, 0, 100, 80));
        rt.stage().addChild(masked);
        rt.stage().addChild(window);
        masked->setMask(window);
        frame();
    }
    enum Drawn { NOT_DRAWN, IN_PART, IN_FULL };
    // One frame into both canvases; how the partial one was drawn.
    Drawn frame() {
        rt.advance(17);
        const bool drawn = partial.draw(rt.stage(), kept, [this] {
            ++begun;
            kept.clear(BACKGROUND);
        });
        full.draw(rt.stage(), fresh, [this] { fresh.clear(BACKGROUND); });
        return !drawn ? NOT_DRAWN : partial.drawnArea() ? IN_PART : IN_FULL;
    }
    int differing() const {
        int n = 0;
        for (size_t i = 0; i < kept.px.size(); ++i) n += kept.px[i] != fresh.px[i];
        return n;
    }
};

TEST_F(Partial, AChangeInOnePlaceIsDrawnThereAndShowsWhatAFullFrameShows) {
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool inPart;  // drawn in part (else in full)
    };
    const Change changes[] = {
        {"moved", [&] { box->setX(7); }, true},
        {"moved under the cover", [&] { box->setY(95); }, true},
        {"faded", [&] { box->setAlpha(0.3); }, true},
        {"hidden", [&] { box->setVisible(false); }, true},
        {"shown", [&] { box->setVisible(true); }, true},
        {"added", [&] { rt.stage().addChild(rect(0x00ff00, 150, 150, 10, 10)); }, true},
        {"removed", [&] { rt.stage().removeChild(cover); }, true},
        {"masked content moved", [&] { masked->getChildAt(0)->setX(-30); }, true},
        {"mask moved", [&] { window->setX(-60); }, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        const int before = begun;
        c.apply();
        EXPECT_EQ(frame(), c.inPart ? IN_PART : IN_FULL);
        EXPECT_EQ(begun, before + (c.inPart ? 0 : 1)) << "the target's frame start runs for full frames only";
        EXPECT_EQ(differing(), 0);
        EXPECT_EQ(frame(), NOT_DRAWN) << "a still frame after it";
    }
}

TEST_F(Partial, TheAreaCoversTheOldPlaceAndTheNewAndLittleElse) {
    box->setX(10);
    ASSERT_EQ(frame(), IN_PART);
    const Rectangle a = *partial.drawnArea();
    // The box was at x 20..60, now at 30..70; it spans y 20..50.
    EXPECT_LE(a.x, 20);
    EXPECT_GE(a.right(), 70);
    EXPECT_LE(a.y, 20);
    EXPECT_GE(a.bottom(), 50);
    EXPECT_LT(a.width * a.height, 60 * 40) << a.x << "," << a.y << " " << a.width << "x" << a.height;
}

TEST_F(Partial, AFullFrameComesAtLeastEverySoOftenAndAskedRedrawsAreFull) {
    // Moving all the time: after each run of partial frames, one in full.
    Tween::to(box, 4.0, {{"x", 100}});
    std::string drawn;
    for (int i = 0; i < 2 * (FrameRecorder::PARTIAL_FRAMES_MAX + 1); ++i) drawn += "-pf"[frame()];
    const std::string run(FrameRecorder::PARTIAL_FRAMES_MAX, 'p');
    EXPECT_EQ(drawn, run + "f" + run + "f");
    EXPECT_EQ(differing(), 0);
    partial.invalidate();
    box->setX(0);
    EXPECT_EQ(frame(), IN_FULL);
    EXPECT_EQ(differing(), 0);
}

TEST(PartialOff, EveryFrameDrawnIsFull) {
    Runtime rt{RuntimeOptions{200, 200}};
    FrameRecorder recorder;
    CountingContext target;
    auto box = std::make_shared<Shape>();
    box->graphics().beginFill(0x336699, 1);
    box->graphics().drawRect(0, 0, 40, 30);
    rt.stage().addChild(box);
    int begun = 0;
    for (int x = 0; x < 5; ++x) {
        box->setX(x);
        rt.advance(17);
        EXPECT_TRUE(recorder.draw(rt.stage(), target, [&] { ++begun; }));
        EXPECT_FALSE(recorder.drawnArea());
    }
    EXPECT_EQ(begun, 5);
}

}  // namespace
