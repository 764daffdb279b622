/*
 * Builds small display trees and checks how objects join and leave the stage, how coordinates and
 * bounds pass through nested transforms, which object a press reaches, and how frame ticks cope
 * with a tree that changes under them. Trees that need a stage hang under the one of a Runtime
 * local to the test, so tests share no objects. Expected numbers follow from plain rectangles,
 * placed by their top-left corner and then scaled, turned, nested or masked.
 */
#include <engine/Runtime.h>
#include <engine/Shape.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// The rectangle starts at the object's own origin, so x and y are its top-left corner and also the
// point it scales and turns around. The caller still has to add it to a parent.
std::shared_ptr<Sprite> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0xff0000);
    s->graphics().drawRect(0, 0, w, h);
    s->setPosition(x, y);
    return s;
}

}  // namespace

TEST(DisplayTree, ChildManagementAndStageMembership) {
    Runtime rt;
    auto parent = std::make_shared<Sprite>();
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    a->setName("a");
    b->setName("b");
    std::vector<std::string> log;
    a->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { log.push_back("a+"); });
    a->addEventListener(Event::REMOVED_FROM_STAGE, [&](Event&) { log.push_back("a-"); });
    parent->addChild(a);
    parent->addChild(b);
    EXPECT_EQ(parent->getChildIndex(a.get()), 0);
    EXPECT_EQ(parent->getChildByName("b"), b);
    EXPECT_TRUE(log.empty());  // not on the stage yet
    rt.stage().addChild(parent);
    EXPECT_EQ(a->stage(), &rt.stage());
    // The order goes from a, b to b, a. The log checked below holds a single "a+", so this move
    // within the stage must not announce leaving or entering again.
    parent->addChild(a);  // re-adding moves it to the top
    EXPECT_EQ(parent->getChildAt(1), a);
    // Only the parent is removed, yet the child must lose its stage and hear about it too.
    rt.stage().removeChild(parent);
    EXPECT_EQ(a->stage(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a+", "a-"}));
    // Removing an object that is not a child gives null instead of an error.
    EXPECT_EQ(parent->removeChild(std::make_shared<Sprite>()), nullptr);
}

TEST(DisplayTree, NamePathsReachNestedChildren) {
    Runtime rt;
    auto root = std::make_shared<Sprite>();
    auto anim = std::make_shared<Sprite>();
    auto name = std::make_shared<Sprite>();
    anim->setName("mc_anim");
    name->setName("mc_ach_name");
    root->addChild(anim);
    anim->addChild(name);
    EXPECT_EQ(root->getChildByName("mc_anim.mc_ach_name"), name);
    EXPECT_EQ(root->getChildByName("mc_anim.missing"), nullptr);
}

TEST(DisplayTree, LocalGlobalAndBounds) {
    Runtime rt;
    auto outer = box(100, 50, 10, 10);
    outer->setScale(2);
    auto inner = box(10, 10, 20, 30);
    outer->addChild(inner);
    rt.stage().addChild(outer);
    // Worked from the inside out: (5, 5) plus inner's offset is (15, 15), doubled by outer is (30,
    // 30), plus outer's position is (130, 80).
    Point g = inner->localToGlobal({5, 5});
    EXPECT_DOUBLE_EQ(g.x, 100 + 2 * 15);
    EXPECT_DOUBLE_EQ(g.y, 50 + 2 * 15);
    Point l = inner->globalToLocal(g);
    EXPECT_NEAR(l.x, 5, 1e-9);
    Rectangle r = inner->getBounds(&rt.stage());
    EXPECT_DOUBLE_EQ(r.x, 120);
    EXPECT_DOUBLE_EQ(r.width, 40);
    EXPECT_DOUBLE_EQ(r.height, 60);
    EXPECT_DOUBLE_EQ(outer->width(), 2 * 30);  // union of own 10x10 and the child's 10..30
    inner->setRotation(90);
    // The quarter turn swaps 20 by 30 into 30 by 20. Outer's scale of 2 does not show because the
    // box is asked for in outer's own space.
    Rectangle rr = inner->getBounds(outer.get());
    EXPECT_NEAR(rr.width, 30, 1e-9);
    EXPECT_NEAR(rr.height, 20, 1e-9);
}

TEST(DisplayTree, HitTestObjectUsesStageBoxes) {
    Runtime rt;
    auto a = box(0, 0, 50, 50);
    auto b = box(40, 40, 50, 50);
    auto c = box(60, 0, 10, 10);
    for (auto& s : {a, b, c}) rt.stage().addChild(s);
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestObject(*c));
}

TEST(DisplayTree, OpenRecordConvertsNumbers) {
    auto s = std::make_shared<Sprite>();
    s->set("color", 2);
    s->set("label", "egg");
    EXPECT_EQ(s->get<int>("color"), 2);
    EXPECT_DOUBLE_EQ(s->get<double>("color"), 2.0);
    EXPECT_EQ(s->get<std::string>("label"), "egg");
    // The second argument is what a missing key returns.
    EXPECT_EQ(s->get<int>("missing", -1), -1);
    s->setProperty("speed", 3.5);
    EXPECT_DOUBLE_EQ(s->getProperty("speed"), 3.5);
}

struct HitCase {
    const char* what;
    bool layerMouseEnabled;
    bool layerMouseChildren;
    bool masked;
    const char* expected;  // name of the target, "stage" when nothing is hit
};
// Named by what it shows (the default printer dumps the bytes, padding included, which memory
// checkers report as uninitialised).
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

class HitTesting : public ::testing::TestWithParam<HitCase> {};

// The point (90, 90) lies in "below" (0 to 200) and in the button (50 to 100), but outside the
// mask (0 to 60). The flags on the layer and the mask thus decide which of the stacked objects
// answers.
TEST_P(HitTesting, FindsTheRightTarget) {
    const HitCase& hc = GetParam();
    Runtime rt;
    auto below = box(0, 0, 200, 200);
    below->setName("below");
    auto layer = std::make_shared<Sprite>();
    layer->setName("layer");
    auto button = box(50, 50, 50, 50);
    button->setName("button");
    layer->addChild(button);
    layer->setMouseEnabled(hc.layerMouseEnabled);
    layer->setMouseChildren(hc.layerMouseChildren);
    rt.stage().addChild(below);
    rt.stage().addChild(layer);
    if (hc.masked) {
        auto m = std::make_shared<Shape>();
        m->graphics().beginFill(0);
        m->graphics().drawRect(0, 0, 60, 60);  // covers only the button's top-left corner
        rt.stage().addChild(m);
        layer->setMask(m);
    }
    auto t = rt.stage().hitTarget(90, 90);
    // With nothing hit, hitTarget returns the stage itself, not null, so the stage is recognised
    // by its address.
    std::string name = t.get() == &rt.stage() ? "stage" : t->name();
    EXPECT_EQ(name, hc.expected) << hc.what;
}

INSTANTIATE_TEST_SUITE_P(
    DisplayTree, HitTesting,
    ::testing::Values(HitCase{"plain button", true, true, false, "button"},
                      HitCase{"layer without mouse children takes it", true, false, false, "layer"},
                      HitCase{"disabled layer still lets its children take presses", false, true, false, "button"},
                      HitCase{"fully disabled layer passes presses through", false, false, false, "below"},
                      HitCase{"a mask limits hits", true, true, true, "below"}));

TEST(DisplayTree, ShapesGiveTheirPressToTheParent) {
    Runtime rt;
    auto holder = std::make_shared<Sprite>();
    holder->setName("holder");
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x00ff00, 0.0);  // invisible fill still takes presses
    s->graphics().drawCircle(100, 100, 20);
    holder->addChild(s);
    rt.stage().addChild(holder);
    EXPECT_EQ(rt.stage().hitTarget(100, 100), holder);
    // The circle ends at y 120, so 125 misses it. The holder has no drawing of its own and takes
    // nothing there.
    EXPECT_EQ(rt.stage().hitTarget(100, 125).get(), &rt.stage());
    holder->setVisible(false);
    EXPECT_EQ(rt.stage().hitTarget(100, 100).get(), &rt.stage());
}

namespace {
// Counts its ticks and then runs an optional hook. The count comes first, so a tick in which the
// hook takes the object off the stage is still counted.
struct Ticker : Sprite {
    std::function<void()> onTick;
    int ticks = 0;
    void frameTick() override {
        ++ticks;
        if (onTick) onTick();
    }
};
}  // namespace

TEST(DisplayTree, AnObjectThatLeavesTheStageDuringItsTickTakesItsChildrenAlong) {
    Runtime rt;
    auto parent = std::make_shared<Ticker>();
    auto child = std::make_shared<Ticker>();
    parent->addChild(child);
    rt.stage().addChild(parent);
    // Captures the local pointer by reference. A copy of the shared_ptr stored inside the object
    // it owns would keep that object alive for good.
    parent->onTick = [&] { parent->removeFromParent(); };
    rt.stage().tickAll();
    EXPECT_EQ(parent->ticks, 1);
    EXPECT_EQ(child->ticks, 0);
}

TEST(DisplayTree, ChildrenLeftAfterASiblingTookTheirParentOffTheStageDoNotTick) {
    Runtime rt;
    auto parent = std::make_shared<Ticker>();
    auto first = std::make_shared<Ticker>();
    auto second = std::make_shared<Ticker>();
    parent->addChild(first);
    parent->addChild(second);
    rt.stage().addChild(parent);
    // The parent is already being walked when its first child detaches it. The second child still
    // belongs to that parent, so checking the parent link is not enough: stage membership has to
    // be checked again before each child ticks.
    first->onTick = [&] { parent->removeFromParent(); };
    rt.stage().tickAll();
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 0);  // off the stage now, like its parent
}

// An object squashed flat (a pop-up scaling in from 0) covers no area, so it takes no press,
// wherever its content lies relative to its registration point.
TEST(DisplayTree, AnObjectScaledToZeroTakesNoPress) {
    Runtime rt;
    auto flat = box(0, 0, 100, 100);
    flat->setName("flat");
    // A zero scale has no inverse, so a stage point cannot be mapped back into the object. The
    // three objects cover zero width, zero in both directions around centred content, and a flat
    // child inside an unscaled holder.
    flat->setScaleX(0);
    auto panel = std::make_shared<Sprite>();  // content centred on a point near the corner
    panel->setName("panel");
    panel->setPosition(40, 40);
    panel->addChild(box(-50, -50, 100, 100));
    panel->setScale(0);
    auto holder = std::make_shared<Sprite>();
    holder->setName("holder");
    auto squashed = box(0, 0, 100, 100);
    squashed->setScaleY(0);
    holder->addChild(squashed);
    for (auto& o : {flat, panel, holder}) rt.stage().addChild(o);
    for (Point p : {Point{500, 500}, Point{700, 300}, Point{0, 0}}) {
        EXPECT_EQ(rt.stage().hitTarget(p.x, p.y).get(), &rt.stage()) << p.x << "," << p.y;
        EXPECT_FALSE(flat->hitTestPoint(p.x, p.y, true));
        EXPECT_FALSE(holder->hitTestPoint(p.x, p.y, true));
    }
    // With its scale back the same object is hit, so the misses above came from the zero scale
    // alone.
    flat->setScaleX(1);
    EXPECT_EQ(rt.stage().hitTarget(50, 50), flat);
}

// Each piece of content is mapped into the asked space on its own, so turns that cancel out down
// the tree give the tight box, not the box around a turned box.
TEST(DisplayTree, BoundsOfTurnedObjectsInTurnedParentsAreTight) {
    Runtime rt;
    auto outer = std::make_shared<Sprite>();
    auto inner = box(0, 0, 100, 10);
    inner->setRotation(45);
    outer->addChild(inner);
    outer->setPosition(200, 100);
    outer->setRotation(-45);
    outer->setScale(2);
    rt.stage().addChild(outer);
    // The turns of 45 and -45 cancel, which leaves the 100 by 10 bar doubled to 200 by 20 at (200,
    // 100).
    const Rectangle r = outer->getBounds(&rt.stage());
    EXPECT_NEAR(r.x, 200, 1e-9);
    EXPECT_NEAR(r.y, 100, 1e-9);
    EXPECT_NEAR(r.width, 200, 1e-9);
    EXPECT_NEAR(r.height, 20, 1e-9);
    EXPECT_NEAR(outer->width(), 200, 1e-9);
    EXPECT_NEAR(outer->height(), 20, 1e-9);
    // Inside the loose box around the turned child's box, well clear of the bar itself.
    auto near = box(200, 180, 10, 10);
    rt.stage().addChild(near);
    // Boxing the turned bar first and then turning that box would give about 190 to 410 across and
    // 0 to 220 down, which contains this object. The bar itself ends at y 120.
    EXPECT_FALSE(outer->hitTestObject(*near));
    EXPECT_FALSE(outer->hitTestPoint(205, 185));
    EXPECT_TRUE(outer->hitTestPoint(395, 115));
    // The same in another object's space.
    auto frame = std::make_shared<Sprite>();
    frame->setPosition(50, 40);
    frame->setScale(0.5);
    rt.stage().addChild(frame);
    // Mapping into the frame subtracts its position and divides by 0.5: (200 - 50) / 0.5 = 300 and
    // (100 - 40) / 0.5 = 120, while the size doubles.
    const Rectangle inFrame = outer->getBounds(frame.get());
    EXPECT_NEAR(inFrame.x, 300, 1e-9);
    EXPECT_NEAR(inFrame.y, 120, 1e-9);
    EXPECT_NEAR(inFrame.width, 400, 1e-9);
    EXPECT_NEAR(inFrame.height, 40, 1e-9);
}
