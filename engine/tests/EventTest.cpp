/*
 * Checks how events reach listeners: phase order along a parent chain, listeners or objects that
 * change while a dispatch is running, and broadcast kinds that skip the tree. Most tests register
 * lambdas that append to a local log or bump a counter, dispatch, then compare the record. The
 * lambdas capture those locals by reference, so the locals must outlive every dispatch that can
 * reach them. The last two tests drive a Runtime instead, and its frames come from the calls that
 * advance it.
 */
#include <engine/Runtime.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Parent chain root > mid > leaf, attached to no stage. It holds a shared reference to each node,
// so removing a node from its parent does not destroy it.
struct Tree {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> mid = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> leaf = std::make_shared<Sprite>();
    Tree() {
        root->setName("root");
        mid->setName("mid");
        leaf->setName("leaf");
        root->addChild(mid);
        mid->addChild(leaf);
    }
};

// A non-null dispatcher must be a DisplayObject, because the cast result is used directly.
std::string nameOf(EventDispatcher* d) { return d ? dynamic_cast<DisplayObject*>(d)->name() : "null"; }
}  // namespace

TEST(Events, CaptureTargetBubbleOrderWithTargetAndCurrentTarget) {
    Tree t;
    std::vector<std::string> log;
    // Each node gets a capture listener and a plain one. On the leaf, the target itself, the plain
    // one alone fires, so the log holds bub:leaf/leaf and no cap:leaf/leaf.
    for (auto* o : {t.root.get(), t.mid.get(), t.leaf.get()}) {
        o->addEventListener(
            "poke", [&](Event& e) { log.push_back("cap:" + nameOf(e.currentTarget()) + "/" + nameOf(e.target())); },
            true);
        o->addEventListener(
            "poke", [&](Event& e) { log.push_back("bub:" + nameOf(e.currentTarget()) + "/" + nameOf(e.target())); });
    }
    t.leaf->dispatchEvent(Event("poke", true));
    EXPECT_EQ(log, (std::vector<std::string>{"cap:root/leaf", "cap:mid/leaf", "bub:leaf/leaf", "bub:mid/leaf",
                                             "bub:root/leaf"}));
    log.clear();
    t.leaf->dispatchEvent(Event("poke", false));  // no bubbling: capture and target only
    EXPECT_EQ(log, (std::vector<std::string>{"cap:root/leaf", "cap:mid/leaf", "bub:leaf/leaf"}));
}

TEST(Events, TargetRemovedByItsOwnHandlerStillBubblesToOldAncestors) {
    Tree t;
    std::vector<std::string> log;
    t.leaf->addEventListener("poke", [&](Event&) {
        t.mid->removeChild(t.leaf);
        t.leaf.reset();  // the last outside reference goes too
    });
    // The way up cannot be read from parent() after the target's listeners ran: the leaf has no
    // parent by then, yet root must still hear the event.
    t.root->addEventListener("poke", [&](Event& e) { log.push_back("root saw " + nameOf(e.target())); });
    // The handler clears t.leaf, so this copy keeps the leaf alive for the parent check at the
    // end.
    auto leaf = t.leaf;
    leaf->dispatchEvent(Event("poke", true));
    EXPECT_EQ(log, (std::vector<std::string>{"root saw leaf"}));
    EXPECT_EQ(leaf->parent(), nullptr);
}

TEST(Events, ListenerAddedDuringDispatchWaitsAndRemovedOneNeverRuns) {
    auto d = std::make_shared<Sprite>();
    int late = 0, second = 0;
    // Declared before the first listener, which captures it by reference, and filled in after that
    // listener is registered.
    Connection c2;
    d->addEventListener("x", [&](Event&) {
        d->addEventListener("x", [&](Event&) { ++late; });
        c2.disconnect();
    });
    c2 = d->addEventListener("x", [&](Event&) { ++second; });
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(late, 0);
    EXPECT_EQ(second, 0);
    // This runs the one listener added by the first dispatch and adds another that waits in turn,
    // so late is 1 and not 2.
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(late, 1);
}

TEST(Events, StopPropagationAndPreventDefault) {
    Tree t;
    int rootCalls = 0, leafOthers = 0;
    t.leaf->addEventListener("k", [&](Event& e) {
        // Stops both the next listener on the leaf and the bubbling to root.
        e.stopImmediatePropagation();
        e.preventDefault();
    });
    t.leaf->addEventListener("k", [&](Event&) { ++leafOthers; });
    t.root->addEventListener("k", [&](Event&) { ++rootCalls; });
    EXPECT_FALSE(t.leaf->dispatchEvent(Event("k", true, true)));
    EXPECT_EQ(leafOthers, 0);
    EXPECT_EQ(rootCalls, 0);
    EXPECT_TRUE(t.leaf->dispatchEvent(Event("other", true, true)));
}

TEST(Events, DispatcherDestroyedByItsOwnHandler) {
    auto holder = std::make_unique<EventDispatcher>();
    int after = 0;
    // Deletes the dispatcher while its own dispatchEvent is still on the stack.
    holder->addEventListener("die", [&](Event&) { holder.reset(); });
    holder->addEventListener("die", [&](Event&) { ++after; });
    holder->dispatchEvent(Event("die"));
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Events, ConnectionsScopeEndsListeners) {
    auto d = std::make_shared<Sprite>();
    int calls = 0;
    {
        // Its destructor ends the listeners added to it, so the dispatch after the block leaves
        // calls at 1.
        Connections scope;
        scope += d->addEventListener("x", [&](Event&) { ++calls; });
        d->dispatchEvent(Event("x"));
    }
    d->dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(d->hasEventListener("x"));
}

TEST(Events, EnterFrameReachesListenersOffTheStage) {
    Runtime rt;
    auto off = std::make_shared<Sprite>();
    int frames = 0;
    off->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    rt.advance(1000);
    // About 60 frames fit in 1000 ms, with one frame of slack either way.
    EXPECT_GE(frames, 59);
    EXPECT_LE(frames, 61);
    off.reset();  // a destroyed listener is simply skipped
    rt.advance(100);
}

// enterFrame, activate and deactivate go to each listening object itself: they never travel the
// tree, so an ancestor does not hear its children's copies in a capture phase.
TEST(Events, BroadcastEventsReachEachListenerOnceAtItsTarget) {
    Runtime rt;
    Tree t;
    rt.stage().addChild(t.root);
    std::vector<std::string> heard;
    for (const char* type : {Event::ENTER_FRAME, Event::DEACTIVATE}) {
        heard.clear();
        t.root->addEventListener(
            type, [&](Event& e) { heard.push_back("root capture " + e.type()); }, true);
        // The lambda keeps a raw pointer: a captured shared_ptr would make each sprite own itself
        // through its listener.
        for (auto& s : {t.root, t.mid, t.leaf})
            s->addEventListener(type, [&heard, s = s.get()](Event& e) {
                EXPECT_EQ(e.target(), s);
                EXPECT_EQ(e.eventPhase(), EventPhase::AtTarget);
                heard.push_back(s->name());
            });
        if (std::string(type) == Event::ENTER_FRAME) rt.advanceFrames(1);
        else {
            rt.notifyDeactivate();
            // Zero time passes, so no frame is due; the enterFrame listeners of the first pass are
            // still registered and would add to heard.
            rt.advance(0);
        }
        EXPECT_EQ(heard, (std::vector<std::string>{"root", "mid", "leaf"})) << type;
    }
}
