/*
 * Exercises timelines: how clips advance, jump, swap and tween their children, and run scripts or
 * actions on entering a frame. The Clips fixture writes a set of small symbols before each test,
 * and a test makes clips from them. Time passes only through advanceFrames, which moves playing
 * clips on the stage, whereas a goto changes its own clip within the call. Frames are numbered
 * from 1.
 */
#include "AssetFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Runtime.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::test::AssetFixture;

namespace {

// A small family of fixture symbols: plain counters of frames, a parent with children that come and
// go, labels and a tween.
struct Clips : ::testing::Test {
    // Declared before the runtime and so destroyed after it: the stage and its clips go before the
    // library that made them.
    AssetFixture fx;
    Runtime rt{RuntimeOptions{200, 200}};
    void SetUp() override {
        fx.square("com.t/dot.svg");
        fx.write("com.t/three.json", R"({"frames": 3, "layers": [{"keys": [{"art": "dot.svg"}]}]})");
        fx.write("com.t/five.json", R"({"frames": 5})");
        // With neither a frame count nor keyframes the symbol has one frame, which makes it the
        // clip that cannot play.
        fx.write("com.t/one.json", R"({"art": "dot.svg"})");
        fx.write("com.t/labelled.json", R"({"frames": 6, "labels": {"open": 2, "locked": 4, "opening": 6}})");
        // Frames 1-4: `mc_keep` all along; `mc_a` on 1-2 then `mc_b` from 3; `mc_anim` on frame 2 only.
        fx.write("com.t/parent.json", R"({
            "frames": 4,
            "layers": [
                {"name": "keeper", "keys": [{"frame": 1, "symbol": "five", "name": "mc_keep", "x": 5}]},
                {"name": "swap", "keys": [{"frame": 1, "symbol": "five", "name": "mc_a"},
                                          {"frame": 3, "symbol": "five", "name": "mc_b"}]},
                {"name": "idle", "keys": [{"frame": 2, "symbol": "com.t.five", "name": "mc_anim"}, {"frame": 3}]}
            ]})");
        // The first layer moves m over frames 1 to 5 with a tween. The second has two plain keys
        // for the same symbol and name, which keep one instance and only change its x on frame 3.
        fx.write("com.t/mover.json", R"({"layers": [{"keys": [
            {"frame": 1, "symbol": "one", "name": "m", "x": 0, "alpha": 0, "tween": true},
            {"frame": 5, "symbol": "one", "name": "m", "x": 100, "alpha": 1}]},
            {"keys": [{"frame": 1, "symbol": "one", "name": "still", "x": 10}, {"frame": 3, "symbol": "one", "name": "still", "x": 30}]}]})");
    }
    // The stage shares ownership of the clip, so it lives on there even when the caller drops the
    // returned pointer.
    MovieClipPtr onStage(const std::string& linkage) {
        auto c = fx.lib().make(linkage);
        rt.stage().addChild(c);
        return c;
    }
};

TEST_F(Clips, ManyFrameClipsPlayFromFrameOneAndLoopOneFrameClipsStand) {
    auto c = onStage("com.t.three");
    auto one = onStage("com.t.one");
    EXPECT_EQ(c->totalFrames(), 3);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_FALSE(one->isPlaying());
    EXPECT_TRUE(one->atLastFrame());
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        rt.advanceFrames(1);
        seen.push_back(c->currentFrame());
    }
    // The clip starts on frame 1 and is first read after a tick, so the list begins at 2. The 1 in
    // third place is the loop.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
    c->stop();
    rt.advanceFrames(3);
    EXPECT_EQ(c->currentFrame(), 2);
    EXPECT_FALSE(c->isPlaying());
    c->play();
    rt.advanceFrames(1);
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_TRUE(c->atLastFrame());
    one->play();  // one frame: nothing to play
    EXPECT_FALSE(one->isPlaying());
}

TEST_F(Clips, AClipOffTheStageDoesNotAdvance) {
    auto c = fx.lib().make("com.t.three");
    rt.advanceFrames(2);
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(Clips, GotoByLabelOrNumberUnknownLabelsGoToFrameOneNumbersClamp) {
    auto c = onStage("com.t.labelled");
    struct Case {
        std::string label;
        int number;  // used when label is empty
        int expected;
    } cases[] = {{"locked", 0, 4}, {"opening", 0, 6}, {"no_such_label", 0, 1}, {"", 3, 3}, {"", 0, 1},
                 {"", -5, 1},      {"", 99, 6}};
    for (auto& k : cases) {
        // Frame 5 is not the expected result of any case, so a goto that did nothing would be
        // noticed. The case 99 clamps to the last frame, 6, and -5 to the first.
        c->gotoAndStop(5);
        if (k.label.empty()) c->gotoAndStop(k.number);
        else c->gotoAndStop(k.label);
        EXPECT_EQ(c->currentFrame(), k.expected) << k.label << " " << k.number;
        EXPECT_FALSE(c->isPlaying());
    }
    c->gotoAndStop("locked");
    EXPECT_EQ(c->currentLabel(), "locked");
    EXPECT_EQ(c->currentFrameLabel(), "locked");
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 5);
    EXPECT_EQ(c->currentLabel(), "locked");  // the nearest label before
    EXPECT_EQ(c->currentFrameLabel(), "");
    c->gotoAndStop(1);
    // The first label, "open", is on frame 2, so on frame 1 there is no label at or before the
    // current frame.
    EXPECT_EQ(c->currentLabel(), "");
    c->prevFrame();
    EXPECT_EQ(c->currentFrame(), 1);  // no wrap backwards
    c->gotoAndStop(6);
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 6);  // nor forwards
    ASSERT_EQ(c->currentLabels().size(), 3u);
    EXPECT_EQ(c->currentLabels()[0].name, "open");

    c->gotoAndPlay("open");
    EXPECT_TRUE(c->isPlaying());
    // The label "open" is frame 2, so one tick of play leads to 3.
    rt.advanceFrames(1);
    EXPECT_EQ(c->currentFrame(), 3);
}

TEST_F(Clips, ChildTimelinesAdvanceIndependently) {
    auto p = onStage("com.t.parent");
    auto keep = p->child<MovieClip>("mc_keep");
    auto a = p->child<MovieClip>("mc_a");
    ASSERT_TRUE(keep && a);
    a->gotoAndStop(4);
    p->stop();
    rt.advanceFrames(2);
    EXPECT_EQ(p->currentFrame(), 1);
    EXPECT_EQ(keep->currentFrame(), 3);  // plays on while its parent stands
    EXPECT_EQ(a->currentFrame(), 4);     // stopped on its own
    // Now the other way round: the parent moves on while the child stands still.
    keep->stop();
    p->play();
    rt.advanceFrames(1);
    EXPECT_EQ(p->currentFrame(), 2);
    EXPECT_EQ(keep->currentFrame(), 3);
}

TEST_F(Clips, AChildThatStaysKeepsItsStateOneWhoseSpanEndedGoesANewOneStartsAtFrameOne) {
    auto p = onStage("com.t.parent");
    p->stop();
    auto keep = p->child<MovieClip>("mc_keep");
    ASSERT_TRUE(keep);
    keep->gotoAndStop(4);
    // The state set here, a property, a listener, a frame and a position, can survive only if the
    // parent keeps this very instance across its frames.
    keep->set("life", 3);
    int heard = 0;
    auto conn = keep->addEventListener("poke", [&](Event&) { ++heard; });
    keep->setX(50);  // a move by code stays: the keeper's keyframe does not change
    EXPECT_EQ(p->child<MovieClip>("mc_anim"), nullptr);

    p->gotoAndStop(2);
    auto anim = p->child<MovieClip>("mc_anim");
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_NE(p->child<MovieClip>("mc_a"), nullptr);

    // Two spans end here: mc_b replaces mc_a in the same layer, and the empty key in the last
    // layer takes mc_anim away. The test still holds the old clip, so it can check that its parent
    // is gone.
    p->gotoAndStop(3);
    EXPECT_EQ(p->child<MovieClip>("mc_keep"), keep);
    EXPECT_EQ(keep->currentFrame(), 4);
    EXPECT_EQ(keep->get<int>("life"), 3);
    // The keyframe places mc_keep at 5, but it is not applied again on later frames, so the 50 set
    // by code remains.
    EXPECT_EQ(keep->x(), 50);
    keep->dispatchEvent(Event("poke"));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(p->child<MovieClip>("mc_a"), nullptr);
    EXPECT_EQ(p->child<MovieClip>("mc_anim"), nullptr);
    EXPECT_EQ(anim->parent(), nullptr);
    auto b = p->child<MovieClip>("mc_b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->currentFrame(), 1);

    // Back to frame 2: a fresh idle clip from its frame 1, not the old one.
    anim->gotoAndStop(3);
    p->gotoAndStop(2);
    auto again = p->child<MovieClip>("mc_anim");
    ASSERT_TRUE(again);
    EXPECT_NE(again, anim);
    // The old clip was put on frame 3 just before, so bringing it back would show 3 here and not
    // 1.
    EXPECT_EQ(again->currentFrame(), 1);
    EXPECT_EQ(p->child<MovieClip>("mc_keep"), keep);
}

TEST_F(Clips, NewChildrenStartNextFrameAndKeepLayerOrderBelowCodeChildren) {
    auto p = onStage("com.t.parent");
    auto mine = std::make_shared<Sprite>();
    mine->setName("mine");
    p->addChild(mine);
    rt.advanceFrames(1);  // parent enters frame 2, making mc_anim during the tick
    auto anim = p->child<MovieClip>("mc_anim");
    ASSERT_TRUE(anim);
    // The clip was made during this tick and takes no step in it; its first advance would come
    // with the next one.
    EXPECT_EQ(anim->currentFrame(), 1);
    rt.advanceFrames(1);  // parent to 3: mc_anim goes; mc_b comes
    EXPECT_EQ(p->child<MovieClip>("mc_anim"), nullptr);
    std::vector<std::string> order;
    for (auto& c : p->children()) order.push_back(c->name());
    // The sprite was added before mc_b existed and still comes after it: timeline children stay in
    // layer order, ahead of those added by code.
    EXPECT_EQ(order, (std::vector<std::string>{"mc_keep", "mc_b", "mine"}));
    EXPECT_EQ(p->child<Sprite>("mine"), mine);  // the timeline leaves code children alone
}

TEST_F(Clips, TweenedKeyframesInterpolatePlainOnesJump) {
    auto m = onStage("com.t.mover");
    m->stop();
    auto moving = m->getChildByName("m");
    auto still = m->getChildByName("still");
    EXPECT_EQ(m->totalFrames(), 5);
    m->gotoAndStop(3);
    // Frame 3 is (3 - 1) / (5 - 1) = 0.5 of the way from the first key to the second, which gives
    // 50 for x and 0.5 for alpha.
    EXPECT_DOUBLE_EQ(moving->x(), 50);
    EXPECT_DOUBLE_EQ(moving->alpha(), 0.5);
    EXPECT_EQ(m->getChildByName("m"), moving);  // the same instance moves
    EXPECT_DOUBLE_EQ(still->x(), 30);
    EXPECT_EQ(m->getChildByName("still"), still);
    m->gotoAndStop(2);
    // Going backwards works out the frame afresh: the first key of "still" holds until frame 3, so
    // x returns to 10. The tween is a quarter done, which gives 25.
    EXPECT_DOUBLE_EQ(still->x(), 10);
    EXPECT_DOUBLE_EQ(moving->x(), 25);
    m->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(moving->x(), 100);
}

TEST_F(Clips, FrameScriptsRunOnEnteringTheirFrameByPlayOrGoto) {
    auto c = onStage("com.t.labelled");
    std::vector<int> ran;
    c->addFrameScript(3, [&] { ran.push_back(3); });
    c->addFrameScript(4, [&] { ran.push_back(4); });
    c->addFrameScript(1, [&] { ran.push_back(1); });
    EXPECT_TRUE(ran.empty());  // registering runs nothing
    rt.advanceFrames(3);       // 2, 3, 4
    EXPECT_EQ(ran, (std::vector<int>{3, 4}));
    c->gotoAndStop("locked");  // already there: nothing entered
    EXPECT_EQ(ran.size(), 2u);
    // Frames 5 and 6 have no script, so the next entry comes from the loop back to frame 1.
    c->gotoAndPlay(5);
    rt.advanceFrames(1);  // 6
    rt.advanceFrames(1);  // loops to 1
    EXPECT_EQ(ran, (std::vector<int>{3, 4, 1}));
    // The clip is on frame 1 this time, so the same goto does enter frame 4, and its script has
    // run by the time the call returns.
    c->gotoAndStop("locked");
    EXPECT_EQ(ran.back(), 4);
}

TEST_F(Clips, AFrameScriptMayStopOrRedirectItsClip) {
    auto c = onStage("com.t.labelled");
    c->addFrameScript(3, [&] { c->stop(); });
    // Five ticks are offered but two are used: the script stops the clip as it enters frame 3.
    rt.advanceFrames(5);
    EXPECT_EQ(c->currentFrame(), 3);
    EXPECT_FALSE(c->isPlaying());

    std::vector<int> ran;
    c->addFrameScript(3, {});
    c->addFrameScript(4, [&] { ran.push_back(4), c->gotoAndPlay(1); });  // like a reset helper
    c->addFrameScript(1, [&] { ran.push_back(1); });
    c->play();
    // One tick goes from 3 to 4, whose script jumps to 1, whose script then runs in the same tick.
    // Both numbers are recorded, and the clip still plays because the jump was gotoAndPlay.
    rt.advanceFrames(1);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_EQ(ran, (std::vector<int>{4, 1}));
    EXPECT_TRUE(c->isPlaying());

    // Scripts that bounce between two frames end with the clip stopped, not with a hang.
    c->addFrameScript(5, [&] { c->gotoAndPlay(6); });
    c->addFrameScript(6, [&] { c->gotoAndPlay(5); });
    ::testing::internal::CaptureStderr();
    c->gotoAndStop(5);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The chain is broken off with a message on stderr, and the clip ends up stopped although both
    // scripts asked it to play.
    EXPECT_NE(err.find("frame scripts"), std::string::npos);
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(Clips, AFrameScriptMayRemoveAndDropItsClip) {
    std::weak_ptr<MovieClip> weak;
    {
        auto c = onStage("com.t.three");
        weak = c;
        // The script captures a raw pointer, because a shared one stored inside the clip would
        // make the clip own itself, and the weak pointer would never expire.
        MovieClip* raw = c.get();
        c->addFrameScript(3, [raw] { raw->removeFromParent(); });
        auto child = onStage("com.t.five");  // another clip on the stage after it keeps ticking
        (void)child;
    }
    rt.advanceFrames(2);  // frame 3: removed and gone while its own script runs
    EXPECT_TRUE(weak.expired());
    // The five-frame clip, added after the removed one, is now the only child; the ticks below run
    // on the changed stage.
    EXPECT_EQ(rt.stage().numChildren(), 1);
    rt.advanceFrames(2);
}

TEST_F(Clips, ActionsInTheArtStopOrRemoveTheClip) {
    // The labels alone make this symbol two frames long, the highest label being on 2. The action
    // is keyed by frame number and applies as soon as the clip is made.
    fx.write("com.t/button.json", R"({"labels": {"up": 1, "pressed": 2}, "actions": {"1": "stop"}})");
    // A frame may have one action or a list of them; on frame 4 the clip is both stopped and taken
    // off its parent.
    fx.write("com.t/mark.json", R"({"frames": 4, "actions": {"2": "stop", "4": ["stop", "remove"]}})");
    auto button = onStage("com.t.button");
    EXPECT_EQ(button->totalFrames(), 2);
    EXPECT_FALSE(button->isPlaying());  // made stopped on its up frame
    rt.advanceFrames(2);
    EXPECT_EQ(button->currentFrame(), 1);
    button->gotoAndPlay("pressed");
    // The clip is on its last frame, so this tick loops it to frame 1, where the action waits.
    rt.advanceFrames(1);
    EXPECT_EQ(button->currentFrame(), 1);
    EXPECT_FALSE(button->isPlaying());  // entering frame 1 stops it again

    auto mark = onStage("com.t.mark");
    rt.advanceFrames(3);
    // Only the first of the three ticks moved it, as entering frame 2 stops the clip.
    EXPECT_EQ(mark->currentFrame(), 2);
    // Playing on does not enter frame 2 again, so its stop is not repeated, and two ticks reach
    // frame 4.
    mark->play();
    rt.advanceFrames(2);
    EXPECT_EQ(mark->currentFrame(), 4);
    EXPECT_EQ(mark->parent(), nullptr);
    EXPECT_FALSE(mark->isPlaying());

    fx.write("com.t/flame.json", R"({"frames": 3, "actions": {"3": "rewind"}})");
    auto flame = onStage("com.t.flame");
    rt.advanceFrames(2);
    // Two ticks reach frame 3, where "rewind" sends the clip back to frame 1 and also stops it, so
    // the later ticks change nothing.
    EXPECT_EQ(flame->currentFrame(), 1);
    EXPECT_FALSE(flame->isPlaying());
    rt.advanceFrames(2);
    EXPECT_EQ(flame->currentFrame(), 1);

    fx.write("com.t/wrong.json", R"({"actions": {"1": "explode"}})");
    ::testing::internal::CaptureStderr();
    // One unknown action makes the whole symbol a placeholder, and the message quotes the word
    // that was not understood.
    EXPECT_TRUE(fx.lib().make("com.t.wrong")->symbol()->placeholder);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("explode"), std::string::npos);
}

}  // namespace
