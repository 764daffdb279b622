// The scripted players' fingers: what goes down comes up, where it went down and when it was due,
// one pointer at a time and touch points each on their own, through the runtime's loop.
#include <engine/Input.h>
#include <engine/Shape.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include "main/players/RoundPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zorvik::testing {
namespace {

using players::Hands;

class HandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Multitouch::reset();
        auto board = std::make_shared<engine::Sprite>();
        board->graphics().beginFill(0x808080);
        board->graphics().drawRect(0, 0, 1280, 800);
        h.stage().addChild(board);
        for (const char* type : {engine::MouseEvent::MOUSE_DOWN, engine::MouseEvent::MOUSE_UP})
            conns += board->addEventListener(type, [this](engine::Event& e) {
                auto* m = e.as<engine::MouseEvent>();
                log.push_back(e.type() + " " + std::to_string(static_cast<int>(m->stageX)) + " @" +
                              std::to_string(h.now()));
            });
        for (const char* type : {engine::TouchEvent::TOUCH_BEGIN, engine::TouchEvent::TOUCH_END})
            conns += board->addEventListener(type, [this](engine::Event& e) {
                auto* t = e.as<engine::TouchEvent>();
                log.push_back(e.type() + " #" + std::to_string(t->touchPointID) + " " +
                              std::to_string(static_cast<int>(t->stageX)));
            });
    }
    void TearDown() override { engine::Multitouch::reset(); }
    // `n` frames, the hands looked at before each as a player's are.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            hands.frame();
            h.advanceFrames(1);
        }
    }
    std::vector<std::string> take() { return std::exchange(log, {}); }

    engine::testing::Headless h;
    Hands hands{h.runtime()};
    engine::Connections conns;
    std::vector<std::string> log;
};

TEST_F(HandsTest, ATapGoesDownAtOnceAndComesUpWhereItWentDownWhenItsTimeIsOut) {
    h.advance(1000);
    hands.tap({300, 400});
    EXPECT_EQ(hands.lastDownAt(), 1000);
    frames(1);
    ASSERT_EQ(take(), (std::vector<std::string>{"mouseDown 300 @1000"}));
    // Held for its time, not a frame more than the frame it falls due in.
    frames(3);
    EXPECT_TRUE(take().empty()) << "still down before " << Hands::TAP_MS << " ms";
    frames(2);
    const auto ups = take();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].rfind("mouseUp 300 @", 0), 0u) << ups[0];
    const int at = std::stoi(ups[0].substr(ups[0].find('@') + 1));
    EXPECT_GE(at, 1000 + Hands::TAP_MS);
    EXPECT_LT(at, 1000 + Hands::TAP_MS + 17);
}

TEST_F(HandsTest, APressWhileThePointerIsDownLiftsItFirstAndAHeldOneStaysUntilLifted) {
    hands.tap({100, 100});
    hands.down({500, 100});
    frames(30);
    EXPECT_EQ(take(), (std::vector<std::string>{"mouseDown 100 @0", "mouseUp 100 @0", "mouseDown 500 @0"}));
    hands.up();
    hands.up();  // nothing left to lift
    frames(1);
    const auto ups = take();
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].rfind("mouseUp 500", 0), 0u) << ups[0];
}

TEST_F(HandsTest, TouchPointsAreEachTheirOwnAndLetGoLiftsEveryFinger) {
    engine::Multitouch::setTouchPointMode();
    hands.touch(1, {200, 300}, -1);  // held
    hands.touch(2, {900, 300});      // a tap
    frames(10);
    auto seen = take();
    // The first finger also sends the pointer's events; the touches are what is looked at here.
    std::erase_if(seen, [](const std::string& l) { return l.rfind("touch", 0) != 0; });
    EXPECT_EQ(seen, (std::vector<std::string>{"touchBegin #1 200", "touchBegin #2 900", "touchEnd #2 900"}));
    hands.tap({640, 700});
    frames(1);
    take();
    hands.letGo();
    frames(1);
    seen = take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "touchEnd #1 200"), seen.end());
    // (the first finger's lift sends a pointer lift of its own, at its place)
    EXPECT_EQ(
        std::count_if(seen.begin(), seen.end(), [](const std::string& l) { return l.rfind("mouseUp 640 ", 0) == 0; }),
        1)
        << "the pointer lifted once";
    frames(30);
    EXPECT_TRUE(take().empty()) << "nothing left down";
}

}  // namespace
}  // namespace zorvik::testing
