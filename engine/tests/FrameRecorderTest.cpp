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

// Keeps its pixels from frame to frame like the software window's surface: fills paint the pixels
// whose centres fall in their box, under the clips (the test draws rectangles only).
struct Canvas : RenderContext {
    static constexpr int SIZE = 200;
    std::vector<uint32_t> px = std::vector<uint32_t>(SIZE * SIZE, 0);
    std::vector<Rectangle> clips;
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
    // A frame's start as the window's: the whole surface cleared, or one part cleared and kept as the clip.
    void begin(const Rectangle* part, uint32_t rgb) {
        clips.clear();
        if (part) pushClip(*part);
        fillConvex({{0, 0}, {SIZE, 0}, {SIZE, SIZE}, {0, SIZE}}, rgb, 1);
    }
    static uint32_t blend(uint32_t under, uint32_t over, double alpha) {
        uint32_t out = 0;
        for (int shift : {0, 8, 16}) {
            const double u = (under >> shift) & 0xff, o = (over >> shift) & 0xff;
            out |= static_cast<uint32_t>(std::lround(u + (o - u) * alpha)) << shift;
        }
        return out;
    }
};

// The same stage drawn twice each frame: where it can in parts into one canvas that keeps its
// pixels, in full into the other. Whatever changed, the two must show the same pixels.
struct KeptPixels : ::testing::Test {
    static constexpr uint32_t BACKGROUND = 0x102030;
    Runtime rt{RuntimeOptions{Canvas::SIZE, Canvas::SIZE}};
    FrameRecorder inParts, whole;
    Canvas kept, fresh;
    std::shared_ptr<Shape> box = rect(0x336699, 20, 20, 40, 30);
    std::shared_ptr<Shape> cover = rect(0xffffff, 0, 120, 200, 80, 0.5);
    std::shared_ptr<Sprite> masked = std::make_shared<Sprite>();
    std::shared_ptr<Shape> window = rect(0, 120, 10, 40, 40);

    static std::shared_ptr<Shape> rect(uint32_t rgb, double x, double y, double w, double h, double alpha = 1) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(rgb, alpha);
        s->graphics().drawRect(x, y, w, h);
        return s;
    }
    void SetUp() override {
        rt.stage().addChild(box);
        rt.stage().addChild(cover);
        masked->addChild(rect(0xcc3300, 100, 0, 100, 80));
        rt.stage().addChild(masked);
        rt.stage().addChild(window);
        masked->setMask(window);
        frame();
    }
    enum Drawn { NOT_DRAWN, IN_PARTS, WHOLE };
    // One frame into both canvases; how the kept one was drawn.
    Drawn frame() {
        rt.advance(17);
        bool wholeFrame = false;
        const bool drawn = inParts.drawChanges(rt.stage(), kept, [&](const Rectangle* part) {
            wholeFrame = wholeFrame || !part;
            kept.begin(part, BACKGROUND);
        });
        whole.draw(rt.stage(), fresh, [&] { fresh.begin(nullptr, BACKGROUND); });
        return !drawn ? NOT_DRAWN : wholeFrame ? WHOLE : IN_PARTS;
    }
    int differing() const {
        int n = 0;
        for (size_t i = 0; i < kept.px.size(); ++i) n += kept.px[i] != fresh.px[i];
        return n;
    }
};

TEST_F(KeptPixels, AChangeDrawnInPartsShowsWhatAWholeFrameShows) {
    struct Change {
        const char* what;
        std::function<void()> apply;
        Drawn drawn;
    };
    const Change changes[] = {
        {"moved", [&] { box->setX(7); }, IN_PARTS},
        {"moved under the cover", [&] { box->setY(105); }, IN_PARTS},
        {"faded", [&] { box->setAlpha(0.3); }, IN_PARTS},
        {"hidden", [&] { box->setVisible(false); }, IN_PARTS},
        {"shown", [&] { box->setVisible(true); }, IN_PARTS},
        {"added", [&] { rt.stage().addChild(rect(0x00ff00, 150, 150, 10, 10)); }, IN_PARTS},
        {"removed", [&] { rt.stage().removeChild(cover); }, IN_PARTS},
        {"masked content moved", [&] { masked->getChildAt(0)->setX(-30); }, IN_PARTS},
        {"mask moved", [&] { window->setX(-60); }, WHOLE},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_EQ(frame(), c.drawn);
        EXPECT_EQ(differing(), 0);
        EXPECT_EQ(frame(), NOT_DRAWN) << "a still frame after it";
    }
}

}  // namespace
