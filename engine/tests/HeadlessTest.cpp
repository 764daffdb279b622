// The headless harness: drags, lookup by name path, the seeded random source, lifecycle notices and
// screenshots.
#include <engine/Snapshot.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::Headless;

namespace {
SpritePtr named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}
}  // namespace

TEST(Headless, DragPressesMovesThroughEvenlySpacedPointsAndReleases) {
    Headless h;
    auto pad = named("pad");
    // The fill covers the whole 1280 x 800 area, so each point of the drag falls on something
    // drawn in the pad.
    pad->graphics().beginFill(0);
    pad->graphics().drawRect(0, 0, 1280, 800);
    h.stage().addChild(pad);
    std::vector<std::string> log;
    std::vector<uint64_t> frames;
    for (const char* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP})
        pad->on<MouseEvent>(t, [&](MouseEvent& e) {
            log.push_back(e.type() + " " + std::to_string(int(e.stageX)) + "," + std::to_string(int(e.stageY)));
            if (e.type() == MouseEvent::MOUSE_MOVE) frames.push_back(h.runtime().frameCount());
        });

    // Four steps over a distance of 400,400 move by 100,100 each. The first move is already one
    // step away from the press, and the last one lands on the end point, where the release
    // follows.
    h.drag({100, 200}, {500, 600}, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown 100,200", "mouseMove 200,300", "mouseMove 300,400",
                                             "mouseMove 400,500", "mouseMove 500,600", "mouseUp 500,600"}));
    // One frame passes before each step, as when a finger moves across the screen.
    ASSERT_EQ(frames.size(), 4u);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);

    log.clear();
    const int64_t before = h.now();
    h.drag({0, 0}, {10, 0}, 2, 0);  // no frames between steps: all at one instant
    EXPECT_EQ(h.now(), before);
    // One press, two moves and one release.
    EXPECT_EQ(log.size(), 4u);
}

TEST(Headless, FindsObjectsByNamePath) {
    Headless h;
    auto game = named("game");
    auto layer = named("uiLayer");
    auto screen = named("startBgMc");
    auto btn = named("btn_start");
    h.stage().addChild(game);
    game->addChild(layer);
    layer->addChild(screen);
    screen->addChild(btn);

    // The path starts with a child of the stage; the stage itself is not named in it.
    EXPECT_EQ(h.find("game.uiLayer.startBgMc.btn_start"), btn);
    // The static form starts below the object it is given, so the path leaves out uiLayer.
    EXPECT_EQ(Headless::find(*layer, "startBgMc.btn_start"), btn);
    EXPECT_EQ(h.findAs<Sprite>("game.uiLayer"), layer);
    // find answers a missing name with null, while get throws.
    EXPECT_EQ(h.find("game.uiLayer.nothing"), nullptr);
    EXPECT_EQ(h.get("game.uiLayer.startBgMc.btn_start"), btn);
    try {
        // The message names the first step that failed and the part of the path already found. The
        // btn_buy step is not reported, since its parent is missing.
        h.get("game.uiLayer.shopMc.btn_buy");
        FAIL() << "a missing name must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no child 'shopMc' under 'game.uiLayer'");
    }
    EXPECT_THROW(h.get("nothing"), std::runtime_error);
}

TEST(Headless, RandomSourceRepeatsForTheSameSeed) {
    std::vector<double> first, second;
    {
        Headless h(RuntimeOptions{.seed = 42});
        for (int i = 0; i < 5; ++i) first.push_back(h.random());
    }
    {
        // Seeding after construction must give the same sequence as the seed option above.
        Headless h;
        h.seed(42);
        for (int i = 0; i < 5; ++i) second.push_back(h.random());
        for (int i = 0; i < 1000; ++i) {
            const double r = h.random();
            ASSERT_GE(r, 0.0);
            // 1.0 itself is excluded, so an index taken as floor(r * n) stays below n.
            ASSERT_LT(r, 1.0);
        }
    }
    EXPECT_EQ(first, second);
    Headless h(RuntimeOptions{.seed = 43});
    EXPECT_NE(h.random(), first[0]);
}

TEST(Headless, LifecycleNoticesReachTheApplicationAndListeners) {
    Headless h;
    std::vector<std::string> log;
    for (const char* t : {Event::ACTIVATE, Event::DEACTIVATE, Event::EXITING})
        h.runtime().application().addEventListener(t, [&](Event& e) { log.push_back("app:" + e.type()); });
    auto screen = named("screen");  // activate and deactivate reach listeners off the stage too
    // The screen listens for deactivate alone, so it adds one entry to the log, after the
    // application's.
    screen->addEventListener(Event::DEACTIVATE, [&](Event& e) { log.push_back("screen:" + e.type()); });

    h.deactivate();
    h.activate();
    h.exiting();
    EXPECT_EQ(log, (std::vector<std::string>{"app:deactivate", "screen:deactivate", "app:activate", "app:exiting"}));
}

TEST(Headless, SavesTheStageAsAPngInTheScreensFolder) {
    Headless h(RuntimeOptions{.width = 320, .height = 200});
    auto s = named("block");
    s->graphics().beginFill(0xcc3300);
    s->graphics().drawRect(10, 10, 100, 50);
    h.stage().addChild(s);

    const std::string path = h.savePng("headless-test");
    ASSERT_FALSE(path.empty());
    // The name is passed without an extension; savePng adds it.
    EXPECT_EQ(std::filesystem::path(path).filename(), "headless-test.png");
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(engine::testing::screensDir()));
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    Image img = h.draw().image();
    EXPECT_EQ(img.width, 320);
    EXPECT_EQ(img.height, 200);
    // Four bytes per pixel, rows from the top: the pixel at 20,20 starts at byte (20 * 320 + 20) *
    // 4 = 25680. It lies inside the block, which spans 10 to 110 across and 10 to 60 down, so its
    // first two bytes are the red and green of 0xcc3300.
    const uint8_t* px = &img.rgba[(20u * 320 + 20) * 4];
    EXPECT_EQ(px[0], 0xcc);
    EXPECT_EQ(px[1], 0x33);
}

TEST(Headless, CalendarFollowsTheVirtualClockFromAnInjectedNow) {
    Headless h;
    EXPECT_EQ(Calendar::now(), Headless::defaultCalendarStart());  // never the wall clock
    h.advance(1500);
    // The calendar moves by the same milliseconds as the virtual clock.
    EXPECT_EQ(Calendar::now().time(), Headless::defaultCalendarStart().time() + 1500);

    // Months count from zero, so 11 is December. One second after 23:59:59 on the 31st, the year,
    // month, day and hour all roll over, giving month 0 of 2026. The date is set and read in local
    // time, so the result does not depend on the machine's time zone.
    h.setCalendarNow(Date::fromLocal(2025, 11, 31, 23, 59, 59));
    h.advance(1000);
    const Date d = Calendar::now();
    EXPECT_EQ(d.fullYear(), 2026);
    EXPECT_EQ(d.month(), 0);
    EXPECT_EQ(d.date(), 1);
    EXPECT_EQ(d.hours(), 0);
}
