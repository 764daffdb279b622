// Pointer, touch and key routing, end to end: synthetic input through the loop, real hit testing.
#include <engine/Input.h>
#include <engine/Shape.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::Headless;

namespace {

// Drives synthetic mouse, touch and key input through a headless runtime and compares what the
// listeners saw, in order, with literal lists. Each box is a named grey sprite whose drawn
// rectangle gives the pointer something to hit. A Log turns the events that reach it into short
// strings, and its take method empties it, so an expectation covers just the input since the take
// before. A log on the stage also sees what bubbles up from the boxes, while a log on one box
// shows what that box alone received.
SpritePtr box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    s->setPosition(x, y);
    return s;
}

// The stage is tested before the name is read, so it comes out as "stage" whatever it is called. A
// null target, or one that is not a display object, fails the first cast and gives "?".
std::string nameOf(EventDispatcher* d) {
    auto* o = dynamic_cast<DisplayObject*>(d);
    if (!o) return "?";
    if (dynamic_cast<Stage*>(o)) return "stage";
    return o->name();
}

// Records "type:target" for every event of the given types that reaches `on` (bubbling ones from
// below included, each once at the listener it was seen by).
struct Log {
    std::vector<std::string> lines;
    Connections conns;
    // The callbacks capture this log by address, so a log must not be copied or moved once it
    // listens. Calling listen again adds to the connections already held.
    void listen(DisplayObject& on, std::initializer_list<const char*> types) {
        for (const char* t : types)
            conns += on.addEventListener(t, [this](Event& e) {
                std::string line = e.type() + ":" + nameOf(e.target());
                // Touch lines also carry the finger's id, as in "touchBegin:a#7", so that two
                // fingers on one object can be told apart.
                if (auto* te = e.as<TouchEvent>()) line += "#" + std::to_string(te->touchPointID);
                lines.push_back(line);
            });
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(Input, ClickNeedsDownAndUpOnTheSameObject) {
    Headless h;
    auto a = h.stage().addChild(box("a", 100, 100, 100, 100));
    auto b = h.stage().addChild(box("b", 300, 100, 100, 100));
    Log log;
    log.listen(h.stage(), {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});

    struct Case {
        Point down, up;
        Lines expected;
    };
    // Box a spans 100 to 200 on both axes, b spans 300 to 400 across, and 700,700 is bare stage.
    // The first row moves within a and still clicks, so a click needs the same object and not the
    // same point. The last row shows that the stage itself can be clicked.
    const Case cases[] = {
        {{150, 150}, {160, 170}, {"mouseDown:a", "mouseUp:a", "click:a"}},
        {{150, 150}, {350, 150}, {"mouseDown:a", "mouseUp:b"}},
        {{350, 150}, {150, 150}, {"mouseDown:b", "mouseUp:a"}},
        {{150, 150}, {700, 700}, {"mouseDown:a", "mouseUp:stage"}},
        {{700, 700}, {700, 700}, {"mouseDown:stage", "mouseUp:stage", "click:stage"}},
    };
    for (const auto& c : cases) {
        h.press(c.down.x, c.down.y);
        h.release(c.up.x, c.up.y);
        EXPECT_EQ(log.take(), c.expected) << "down " << c.down.x << "," << c.down.y;
    }
}

TEST(Input, MouseEventsCarryLocalCoordinatesAndBubble) {
    Headless h;
    auto parent = std::static_pointer_cast<Sprite>(h.stage().addChild(box("parent", 0, 0, 10, 10)));
    auto child = box("child", 0, 0, 100, 50);
    child->setPosition(200, 100);
    child->setScale(2);
    parent->addChild(child);
    parent->setPosition(10, 20);

    std::vector<std::string> seen;
    // A dummy that the child's handler overwrites with a copy, so that the coordinates can be
    // checked after the dispatch has ended.
    MouseEvent got("none", false, 0, 0);
    child->on<MouseEvent>(MouseEvent::MOUSE_DOWN, [&](MouseEvent& e) {
        seen.push_back("child");
        got = e;
    });
    parent->on<MouseEvent>(MouseEvent::MOUSE_DOWN,
                           [&](MouseEvent& e) { seen.push_back("parent:" + nameOf(e.target())); });
    h.stage().on<MouseEvent>(MouseEvent::MOUSE_DOWN, [&](MouseEvent&) { seen.push_back("stage"); });

    // Built from the inside out: the child's local point 30,15 is doubled by its scale, then moved
    // by the child's 200,100 and the parent's 10,20. That gives 270,150 on the stage.
    h.press(10 + 200 + 2 * 30, 20 + 100 + 2 * 15);
    EXPECT_EQ(seen, (Lines{"child", "parent:child", "stage"}));
    EXPECT_DOUBLE_EQ(got.stageX, 270);
    EXPECT_DOUBLE_EQ(got.stageY, 150);
    // Local values are worked back through the offsets and the scale, so they are allowed a
    // rounding error; the stage values above must match exactly.
    EXPECT_NEAR(got.localX, 30, 1e-9);
    EXPECT_NEAR(got.localY, 15, 1e-9);
    EXPECT_TRUE(got.buttonDown);
}

TEST(Input, OverAndOutFollowTheObjectUnderThePointer) {
    Headless h;
    auto a = h.stage().addChild(box("a", 100, 100, 100, 100));
    auto b = h.stage().addChild(box("b", 200, 100, 100, 100));  // touches a's right edge
    Log log;
    log.listen(h.stage(), {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, Event::MOUSE_LEAVE});
    int moves = 0;
    a->addEventListener(MouseEvent::MOUSE_MOVE, [&](Event&) { ++moves; });

    h.move(150, 150);
    EXPECT_EQ(log.take(), (Lines{"mouseOver:a"}));
    h.move(160, 150);  // still on a: nothing new
    EXPECT_EQ(log.take(), Lines{});
    // Both moves count: the first one brought the pointer over a and was also delivered to it as a
    // move.
    EXPECT_EQ(moves, 2);
    h.move(250, 150);
    EXPECT_EQ(log.take(), (Lines{"mouseOut:a", "mouseOver:b"}));
    // On bare ground the stage is the object under the pointer, so leaving b is an over for the
    // stage as well as an out for b.
    h.move(700, 700);
    EXPECT_EQ(log.take(), (Lines{"mouseOut:b", "mouseOver:stage"}));
    h.move(150, 150);
    EXPECT_EQ(log.take(), (Lines{"mouseOut:stage", "mouseOver:a"}));
    // Leaving the window ends the hover on a first and then tells the stage. No over follows,
    // because the pointer is now nowhere.
    h.leave();
    EXPECT_EQ(log.take(), (Lines{"mouseOut:a", "mouseLeave:stage"}));
    h.press(250, 150);  // a press where the pointer had not been comes over first
    EXPECT_EQ(log.take(), (Lines{"mouseOver:b"}));
}

TEST(Input, RemovedObjectGetsNoFurtherEvents) {
    Headless h;
    auto a = h.stage().addChild(box("a", 100, 100, 100, 100));
    Log aLog;
    aLog.listen(*a, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,
                     MouseEvent::CLICK, MouseEvent::MOUSE_MOVE});

    // Removed between press and release, then put back at once: the press is over, no click.
    h.press(150, 150);
    EXPECT_EQ(aLog.take(), (Lines{"mouseOver:a", "mouseDown:a"}));
    // Removal ends both the press and the hover, so the move, the release and the second move
    // below leave nothing in a's log.
    h.stage().removeChild(a);
    h.move(150, 150);
    h.release(150, 150);
    h.move(500, 500);
    EXPECT_EQ(aLog.take(), Lines{});
    h.stage().addChild(a);
    // The pointer was last at 500,500, so this release first brings it over a. There is no press
    // to pair it with, hence an up without a click.
    h.release(150, 150);
    EXPECT_EQ(aLog.take(), (Lines{"mouseOver:a", "mouseUp:a"}));

    // Removed by its own mouseDown handler: no mouseUp, no click, no mouseOut later.
    Connection c = a->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { a->removeFromParent(); });
    // The release above left the pointer over a, so this press adds no mouseOver ahead of the
    // mouseDown.
    h.press(150, 150);
    h.release(150, 150);
    h.move(600, 600);
    EXPECT_EQ(aLog.take(), (Lines{"mouseDown:a"}));
    c.disconnect();

    // Removed while it is hovered: no mouseOut when the pointer moves on.
    h.stage().addChild(a);
    auto b = h.stage().addChild(box("b", 400, 100, 50, 50));
    h.move(150, 150);
    EXPECT_EQ(aLog.take(), (Lines{"mouseOver:a", "mouseMove:a"}));
    // Posted, so that the removal runs in a turn of its own and not from a pointer handler; the
    // zero advance runs that turn.
    h.runtime().post([&] { h.stage().removeChild(a); });
    h.advance(0);
    // This point is inside b, so the hover does pass to another object, and a still hears nothing
    // of it.
    h.move(420, 120);
    EXPECT_EQ(aLog.take(), Lines{});
}

TEST(Input, MouseDisabledLayersPassPressesThrough) {
    Headless h;
    auto button = h.stage().addChild(box("button", 100, 100, 100, 100));
    // A full-stage overlay that shows but takes no input, with a disabled child over the button.
    auto overlay = std::static_pointer_cast<Sprite>(h.stage().addChild(box("overlay", 0, 0, 1280, 800)));
    // This takes just the overlay itself out of hit testing, not its children, which is why the
    // pane has to be disabled separately.
    overlay->setMouseEnabled(false);
    overlay->addChild(box("pane", 100, 100, 100, 100))->setMouseEnabled(false);
    Log log;
    log.listen(h.stage(), {MouseEvent::CLICK});

    h.click(150, 150);
    EXPECT_EQ(log.take(), (Lines{"click:button"}));
    h.click(600, 600);  // the disabled overlay is not a target: the stage is
    EXPECT_EQ(log.take(), (Lines{"click:stage"}));

    // An enabled child of a disabled layer still takes presses.
    overlay->addChild(box("live", 120, 120, 10, 10));
    // The point 125,125 lies in the 10 by 10 live box, but also in the disabled pane and in the
    // button beneath; the enabled box wins.
    h.click(125, 125);
    EXPECT_EQ(log.take(), (Lines{"click:live"}));

    // A container without mouseChildren takes its children's presses itself.
    overlay->setMouseChildren(false);
    // The overlay must be enabled again to be a target. The live box is still enabled and under
    // the pointer, yet the click now names its container.
    overlay->setMouseEnabled(true);
    h.click(125, 125);
    EXPECT_EQ(log.take(), (Lines{"click:overlay"}));
}

TEST(Input, TwoFingersAtOnceKeepTheirIds) {
    Headless h;
    // Needed for touch events to arrive: in the default mode the same touches reach listeners as
    // mouse events alone, as the next test checks.
    Multitouch::setTouchPointMode();
    auto a = h.stage().addChild(box("a", 100, 100, 100, 100));
    auto b = h.stage().addChild(box("b", 400, 100, 100, 100));
    Log log;
    log.listen(h.stage(), {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END,
                           TouchEvent::TOUCH_OVER, TouchEvent::TOUCH_OUT});
    std::vector<bool> primaries;
    h.stage().on<TouchEvent>(TouchEvent::TOUCH_BEGIN,
                             [&](TouchEvent& e) { primaries.push_back(e.isPrimaryTouchPoint); });

    h.touchBegin(7, 150, 150);
    h.touchBegin(9, 450, 150);
    EXPECT_EQ(h.runtime().input().touchesDown(), 2);
    // Finger 9 slides from b onto a while finger 7 is still down there, so from here a has two
    // fingers on it at once.
    h.touchMove(9, 160, 160);
    h.touchMove(7, 155, 155);
    h.touchEnd(9, 160, 160);
    h.touchEnd(7, 700, 700);
    // A finger that changes object gives out, over and then its own event on the new object.
    // Finger 7 does so in its lift, which lands on the stage without a move before it. After each
    // touchEnd comes a touchOut, since a lifted finger is over nothing.
    EXPECT_EQ(log.take(), (Lines{"touchOver:a#7", "touchBegin:a#7", "touchOver:b#9", "touchBegin:b#9", "touchOut:b#9",
                                 "touchOver:a#9", "touchMove:a#9", "touchMove:a#7", "touchEnd:a#9", "touchOut:a#9",
                                 "touchOut:a#7", "touchOver:stage#7", "touchEnd:stage#7", "touchOut:stage#7"}));
    EXPECT_EQ(primaries, (std::vector<bool>{true, false}));
    EXPECT_EQ(h.runtime().input().touchesDown(), 0);
}

TEST(Input, PrimaryTouchYieldsOnePointerPressInEitherMode) {
    for (bool touchPoints : {false, true}) {
        SCOPED_TRACE(touchPoints ? "touch-point mode" : "default mode");
        Headless h;
        if (touchPoints) Multitouch::setTouchPointMode();
        auto a = h.stage().addChild(box("a", 100, 100, 100, 100));
        auto b = h.stage().addChild(box("b", 400, 100, 100, 100));
        Log mouse, touch;
        mouse.listen(h.stage(), {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
        touch.listen(h.stage(), {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END});

        h.touchBegin(1, 150, 150);  // primary
        h.touchBegin(2, 450, 150);  // a second finger: never a pointer
        h.touchEnd(2, 450, 150);
        h.touchEnd(1, 150, 150);
        // Both modes expect the same single press. It comes from finger 1, whose begin and end
        // enclose those of finger 2.
        EXPECT_EQ(mouse.take(), (Lines{"mouseDown:a", "mouseUp:a", "click:a"}));
        EXPECT_EQ(touch.take(),
                  touchPoints ? (Lines{"touchBegin:a#1", "touchBegin:b#2", "touchEnd:b#2", "touchEnd:a#1"}) : Lines{});

        // A finger that goes down while another is still down is not primary, even after the
        // first one lifts.
        h.touchBegin(3, 450, 150);
        h.touchBegin(4, 150, 150);
        h.touchEnd(3, 450, 150);
        h.touchEnd(4, 150, 150);
        // All three lines come from finger 3. Finger 4 stays down longer and is lifted on a, but
        // yields no mouse event.
        EXPECT_EQ(mouse.take(), (Lines{"mouseDown:b", "mouseUp:b", "click:b"}));
        touch.take();
    }
}

TEST(Input, KeysGoToTheFocusAndTheBackKeyCanBePrevented) {
    Headless h;
    auto screen = h.stage().addChild(box("screen", 0, 0, 10, 10));
    Log log;
    log.listen(h.stage(), {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP});

    EXPECT_FALSE(h.pressBack());  // nobody prevents it: the platform's default action stands
    EXPECT_EQ(log.take(), (Lines{"keyDown:stage", "keyUp:stage"}));

    // Until now nothing had the focus and keys went to the stage. From here they start at screen
    // and still bubble up to the log.
    h.stage().setFocus(screen);
    Connection c = screen->on<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [](KeyboardEvent& e) {
        if (e.keyCode == Keyboard::BACK) e.preventDefault();
    });
    EXPECT_TRUE(h.pressBack());
    // The same handler sees this key but prevents only the back key, so the result is false. A
    // plain keyDown sends no keyUp, which is why three lines follow and not four.
    EXPECT_FALSE(h.keyDown(Keyboard::SPACE));
    EXPECT_EQ(log.take(), (Lines{"keyDown:screen", "keyUp:screen", "keyDown:screen"}));

    // A focus object that left the stage no longer takes keys.
    screen->removeFromParent();
    // The handler is still connected to screen, but the key now goes to the stage, so nobody
    // prevents it.
    EXPECT_FALSE(h.pressBack());
    EXPECT_EQ(log.take(), (Lines{"keyDown:stage", "keyUp:stage"}));
}

TEST(Input, InputHandlersRunOneAtATimeAtTurnStart) {
    Headless h;
    auto a = h.stage().addChild(box("a", 100, 100, 100, 100));
    std::vector<std::string> order;
    bool inHandler = false;
    auto handler = [&](Event& e) {
        // The flag is set only while a handler runs, so finding it set here would mean that one
        // event was dispatched from within another.
        EXPECT_FALSE(inHandler) << e.type() << " ran inside another handler";
        inHandler = true;
        order.push_back(e.type() + "@" + std::to_string(h.now()));
        inHandler = false;
    };
    a->addEventListener(MouseEvent::MOUSE_DOWN, handler);
    a->addEventListener(MouseEvent::MOUSE_UP, handler);
    h.advance(40);
    // The platform queues input between turns; it runs when the next turn starts.
    h.runtime().post([&] { h.runtime().input().pointerDown(150, 150); });
    h.runtime().post([&] { h.runtime().input().pointerUp(150, 150); });
    // Posting alone runs nothing; both handlers wait for the advance below.
    EXPECT_TRUE(order.empty());
    h.advance(10);
    // Both events are stamped 40, the time at which the turn starts, and not 50, where the advance
    // ends. They keep the order in which they were posted.
    EXPECT_EQ(order, (Lines{"mouseDown@40", "mouseUp@40"}));
}
