/*
 * Runs a catching round in which poll-timer ticks throw balls and drop clocks towards a tray moved
 * by two buttons. A ball lives through a chain of tweens, each completion starting the next:
 * throwBall(), secondLeg(), land(), then catchBall() or missBall(), with score() at the end of a
 * catch. Clocks are instead tested against the tray on updates of their fall. Flights, falls and
 * tray moves go through record(), which keeps one entry per object in tweens_ for moving() and
 * endTween(). The pace comes from the shared model, which getThing() rewrites with each ball.
 */
#include "game/miniGame/game_8/view/GameView.h"

#include <engine/Input.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Stage.h>
#include <engine/Timer.h>

#include "game/miniGame/game_8/model/GameModel.h"
#include "view/TimeView.h"

#include <cmath>
#include <tuple>

namespace zorvik::game_8 {

namespace {

// Drops the fraction towards zero, so 2.7 gives 2 and -2.7 gives -2, not -3.
int cut(double v) { return static_cast<int>(v); }

engine::TweenOptions linear() {
    engine::TweenOptions o;
    o.ease = engine::Ease::Linear;
    return o;
}

// The pointer of a touch also sends its own events; the touch's are the ones that count then.
bool fromTouch() {
    return engine::Multitouch::touchPointMode() && engine::Runtime::current().input().touchesDown() > 0;
}

}  // namespace

PatternSettings GameView::patternSettings() {
    // Paused with the view (pausable()): the flights of the balls, the falls of the clocks and the
    // tray's move, which onResume() ends. The tray's squash, a caught clock's shrink and the pending
    // tray stop run on (scope()).
    return {
        // A pointer down anywhere but on the pause and help buttons; a tray button counts.
        .startOnPointerDown = true,
        .bonusTime = 5000,  // per clock caught: the model's add_time of the moment, 5000 at first
        .stageWait = true,
        .touchPointMode = true,  // a finger on each tray button
        .background = BACK_MC,
    };
}

int GameView::firstLastX(double draw) { return FIRST_LAST_X + cut(draw * FIRST_LAST_SPREAD); }

// Steps at least about STEP to one side of the previous landing, left for `side` below 0.5. A
// result past a limit is replaced by a redraw measured from that side's fixed edge value, so the
// minimum step no longer holds there. Landing exactly on RIGHT_LIMIT is kept, while exactly on
// LEFT_LIMIT is redrawn.
int GameView::landingPoint(int lastX, double side, double spread, double redraw) {
    int l = side < 0.5 ? cut(lastX - STEP - spread * STEP_SPREAD) : cut(lastX + STEP + spread * STEP_SPREAD);
    if (l > RIGHT_LIMIT) l = cut(RIGHT_REDRAW - redraw * REDRAW_SPREAD);
    else if (l <= LEFT_LIMIT) l = cut(LEFT_REDRAW + redraw * REDRAW_SPREAD);
    return l;
}

// Null until addLayers() has made the tray, or when the tray has no child of that name; land()
// then counts a miss and watchClock() does nothing.
engine::DisplayObjectPtr GameView::trayGy() const { return tray_ ? tray_->getChildByName(GY) : nullptr; }

// Tells whether `thing` still has a running recorded tween. Once endTween() has erased the entry
// this is false, which keeps watchClock() from paying for the same clock twice.
bool GameView::moving(const engine::DisplayObject* thing) const {
    for (const auto& [key, running] : tweens_)
        if (key.lock().get() == thing) return running.tween.active();
    return false;
}

// ---- build ----

// The heads-up display goes above the whole scene, the buttons included.
void GameView::buildView() {
    auto& model = GameModel::getInstance();
    // The model outlives the view, so a round that got to ball 374 leaves 2000 here.
    model.add_time = 5000;
    // The first landing is stepped from this value, so it must be set before any ball reaches
    // secondLeg().
    lastX_ = firstLastX(engine::random());
    addBackground();
    addLayers();
    addTimeAddLayer();
    addThings();
    addHud();
    addClock();
    hookClockStart();
    startIdle();
}

void GameView::addLayers() {
    thingLayer_ = std::make_shared<engine::Sprite>();
    thingLayer_->setInputEnabled(false);
    addChild(thingLayer_);
    tray_ = engine::library().make(TRAY_MC);
    tray_->setPosition(TRAY_X, TRAY_Y);
    tray_->setCacheAsBitmap(true);
    // The tray shares the layer of the balls and clocks, so that a child put at index 0 passes
    // behind it.
    thingLayer_->addChild(tray_);
}

void GameView::addThings() {
    pipe_ = engine::library().make(PIPE_MC);
    pipe_->setPosition(PIPE_X, PIPE_Y);
    pipe_->setInputEnabled(false);
    // Added after thingLayer_, so the pipe is drawn over the balls that fly into it.
    addChild(pipe_);
    left_.clip = engine::library().make(BTN_LEFT);
    left_.clip->setPosition(LEFT_X, LEFT_Y);
    right_.clip = engine::library().make(BTN_RIGHT);
    right_.clip->setPosition(RIGHT_X, RIGHT_Y);
    for (auto* b : {&left_, &right_}) {
        b->clip->gotoAndStop(RELEASED_FRAME);
        addChild(b->clip);
    }
    hookButton(left_, false);
    hookButton(right_, true);
}

void GameView::startIdle() {
    // After the pattern's own clock-start press: the poll timer exists from the first press on.
    scope() += addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) { hookTicks(); });
    // The view listens as well as the buttons, because a finger that slid off its button lifts
    // somewhere else.
    for (const char* type : {engine::TouchEvent::TOUCH_END, engine::MouseEvent::MOUSE_UP})
        scope() += addEventListener(type, [this](engine::Event&) { releaseAnywhere(); });
    if (auto* s = stage())
        scope() += s->addEventListener(engine::Event::MOUSE_LEAVE, [this](engine::Event&) { leaveStage(); });
}

// ---- the round's tweens ----

void GameView::record(const engine::DisplayObjectPtr& thing, double seconds, engine::PropertyList to,
                      engine::TweenOptions opts, std::function<void()> done) {
    // The id tells this tween from a later one on the same object: a completion erases the entry
    // only if it is still its own. The entry goes before `done` runs, since `done` often records
    // the object's next flight under the same key. Any onComplete already in `opts` is
    // overwritten, so follow-up work has to be passed as `done`.
    const uint64_t id = ++nextTweenId_;
    std::weak_ptr<engine::DisplayObject> key = thing;
    opts.onComplete = [this, key, id, done = std::move(done)] {
        auto it = tweens_.find(key);
        if (it != tweens_.end() && it->second.id == id) tweens_.erase(it);
        if (done) done();
    };
    // This replaces an existing entry without calling kill() on its tween, which is why moveTray()
    // calls stopTray() first.
    tweens_[key] = Running{pausable().tween(thing, seconds, std::move(to), std::move(opts)), id};
}

void GameView::endTween(const engine::DisplayObjectPtr& thing) {
    auto it = tweens_.find(std::weak_ptr<engine::DisplayObject>(thing));
    if (it == tweens_.end()) return;
    // The handle is copied out because erasing destroys the entry that holds it. With the entry
    // gone before the kill, moving() already answers false.
    auto tween = it->second.tween;
    tweens_.erase(it);
    tween.kill();
}

// ---- the poll ticks ----

void GameView::hookTicks() {
    // Runs on every press, but subscribes once, and not before the round clock has started and its
    // timer exists.
    if (ticking_ || !_isClicked || !_timer) return;
    ticking_ = true;
    // Both waits count from this press: the first ball comes after the model's current thingDelay,
    // the first clock after clockBaseDelay of play.
    lastThrow_ = engine::getTimer();
    lastClockPlay_ = lastThrow_ - _timeView->stopTime();
    // The throw comes before the pattern reads the clock and ends the round at zero; the clocks after
    // it, only while the round goes on.
    scope() += _timer->addEventListener(
        engine::TimerEvent::TIMER, [this](engine::Event&) { throwTick(); }, false, 1);
    scope() += _timer->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { clockTick(); });
}

void GameView::throwTick() {
    if (destroyed()) return;
    const int64_t now = engine::getTimer();
    // Wall time: a pause counts towards the wait.
    if (now - lastThrow_ < GameModel::getInstance().thingDelay) return;
    lastThrow_ = now;
    throwBall();
}

void GameView::clockTick() {
    // The round may have ended earlier in this same tick, so destroyed() is checked before the
    // clock view is used.
    if (destroyed() || paused()) return;
    // Play time: the paused time that the clock does not count is left out.
    const int64_t play = engine::getTimer() - _timeView->stopTime();
    // At timer 20000 with 3000 stopped, play is 17000; if the last clock fell at 12000, only 5000
    // has passed and a spacing of 5600 still holds the next one back.
    if (play - lastClockPlay_ < GameModel::getInstance().clockBaseDelay) return;
    lastClockPlay_ = play;
    dropClock();
}

// ---- balls ----

void GameView::throwBall() {
    auto& model = GameModel::getInstance();
    // This call also sets the wait that throwTick() applies after this ball, and the flight time
    // read below, so it has to come first.
    auto ball = model.getThing(thrown_);
    ++thrown_;
    ball->setInputEnabled(false);
    ball->setPosition(START_X, START_Y);
    // Kept on the ball because the model's value changes with the next throw: ball 104 keeps its
    // 0.3 on later legs although ball 105 sets 0.28.
    ball->set("time", model.time);
    thingLayer_->addChild(ball);
    auto opts = linear();
    opts.path = {{{"x", FIRST_VIA_X}, {"y", FIRST_VIA_Y}}};
    std::weak_ptr<engine::MovieClip> weak = ball;
    record(ball, model.time * FIRST_LEG_FACTOR,
           {{"x", FIRST_END_X}, {"y", FIRST_END_Y}, {"rotation", FIRST_TURN + engine::random() * FIRST_TURN_SPREAD}},
           opts, [this, weak] {
               if (auto b = weak.lock()) secondLeg(b);
           });
}

void GameView::secondLeg(const engine::MovieClipPtr& ball) {
    // Drawn into named values in a fixed order; as call arguments their order of evaluation would
    // be unspecified.
    const double side = engine::random(), spread = engine::random(), redraw = engine::random();
    const int l = landingPoint(lastX_, side, spread, redraw);
    // Updated when a ball starts its second leg, not when it is thrown, so each landing is stepped
    // from that of the ball that turned before it.
    lastX_ = l;
    ball->set("targetX", l);
    const double time = ball->get<double>("time");
    auto opts = linear();
    const double across = l - FIRST_END_X;
    // The middle point lies halfway across and is lifted in proportion to the distance: with
    // `across` at 100 it is 50 to the right and cut(100 * ARC_RISE) above the leg's start.
    opts.path = {{{"x", FIRST_END_X + cut(across / 2)}, {"y", FIRST_END_Y - cut(across * ARC_RISE)}}};
    std::weak_ptr<engine::MovieClip> weak = ball;
    // Timed by the path's extent, across plus down.
    record(ball, (across + FLOOR_Y - FIRST_END_Y) * time / SECOND_LEG_SPEED,
           {{"x", l},
            {"y", FLOOR_Y},
            {"rotation", ball->rotation() + SECOND_TURN + engine::random() * SECOND_TURN_SPREAD}},
           opts, [this, weak] {
               if (auto b = weak.lock()) land(b);
           });
}

void GameView::land(const engine::MovieClipPtr& ball) {
    const int l = ball->get<int>("targetX");
    auto gy = trayGy();
    // Tested once, at the moment the ball reaches FLOOR_Y, so the tray has to be there then;
    // passing under the ball earlier does not catch it.
    if (gy && gy->hitTestObject(*ball)) catchBall(ball, l);
    else missBall(ball, l);
}

void GameView::catchBall(const engine::MovieClipPtr& ball, int l) {
    playEffect(SOUND_BALL_HIT_TH);
    if (auto th = tray_->child<engine::MovieClip>(MC_TH)) {
        // A second catch can come in the middle of a squash. Without the reset and the kill, the
        // new yoyo would start from the squeezed height and return to that instead of 1.
        th->setScaleY(1);
        engine::Tween::killTweensOf(th.get());
        engine::TweenOptions squash;
        squash.yoyo = true;
        squash.repeat = 1;
        scope().tween(th, SQUASH_SECONDS, {{"scaleY", SQUASH_SCALE}}, squash);
    }
    auto opts = linear();
    opts.path = {
        {{"x", l + cut((PIPE_IN_X - l) / 2)}, {"y", cut(FLOOR_Y - (PIPE_RISE + engine::random() * PIPE_RISE_SPREAD))}}};
    std::weak_ptr<engine::MovieClip> weak = ball;
    record(ball, PIPE_FLIGHT_SECONDS,
           {{"x", PIPE_IN_X},
            {"y", PIPE_IN_Y},
            {"rotation", ball->rotation() + LATE_TURN + engine::random() * LATE_TURN_SPREAD}},
           opts, [this, weak] {
               // The point is counted when the ball reaches the pipe, PIPE_FLIGHT_SECONDS after
               // the catch, and does not depend on the clip still existing.
               if (auto b = weak.lock()) b->removeFromParent();
               score();
           });
}

void GameView::missBall(const engine::MovieClipPtr& ball, int l) {
    // The drift is a share of the distance already covered from FIRST_END_X, so the ball keeps
    // falling the way it was going.
    const int l2 = l + cut((l - FIRST_END_X) * FALL_DRIFT);
    const double time = ball->get<double>("time");
    // Behind the tray and everything else on its way down.
    thingLayer_->setChildIndex(ball, 0);
    auto opts = linear();
    opts.path = {{{"x", l + cut((l2 - l) / FALL_VIA_SHARE)}, {"y", FALL_VIA_Y}}};
    std::weak_ptr<engine::MovieClip> weak = ball;
    record(ball, (l2 - l + FALL_Y - FLOOR_Y) * time / FALL_SPEED,
           {{"x", l2}, {"y", FALL_Y}, {"rotation", ball->rotation() + LATE_TURN + engine::random() * LATE_TURN_SPREAD}},
           opts, [weak] {
               if (auto b = weak.lock()) b->removeFromParent();
           });
}

void GameView::score() {
    if (destroyed()) return;
    auto self = shared_from_this();  // a sent event may end the round
    // Raised before the report is built, so the first ball sends a score of 1, not 0.
    ++_currentScore;
    // The achievement counts go out before the score change here.
    reportScore({{ACH_CAUGHT_A, 1, true},
                 {ACH_CAUGHT_B, 1, true},
                 {ACH_SCORE_A, _currentScore, false},
                 {ACH_SCORE_B, _currentScore, false}},
                ScoreSent::Last);
}

// ---- clocks ----

void GameView::dropClock() {
    auto clock = engine::library().make(CLOCK_MC);
    clock->setInputEnabled(false);
    clock->setCacheAsBitmap(true);
    clock->setPosition(CLOCK_X + cut(engine::random() * CLOCK_X_SPREAD), CLOCK_TOP);
    // Index 0 puts the clock behind the tray and the balls.
    thingLayer_->addChildAt(clock, 0);
    auto opts = linear();
    std::weak_ptr<engine::MovieClip> weak = clock;
    // This survives record(), which replaces only onComplete.
    opts.onUpdate = [this, weak] {
        if (auto c = weak.lock()) watchClock(c);
    };
    record(clock, CLOCK_FALL_SECONDS, {{"y", CLOCK_BOTTOM}}, opts, [weak] {
        if (auto c = weak.lock()) c->removeFromParent();
    });
}

void GameView::watchClock(const engine::MovieClipPtr& clock) {
    auto gy = trayGy();
    auto clockGy = clock->getChildByName(GY);
    if (!gy || !clockGy || !moving(clock.get()) || !gy->hitTestObject(*clockGy)) return;
    // Ended before the bonus is granted, so the fall stops here and later updates fail the
    // moving() test.
    endTween(clock);
    // The amount is read at the catch, not at the drop: a clock dropped while the model held 4000
    // pays 3000 if ball 293 has been thrown since.
    grantBonus(GameModel::getInstance().add_time, settings().timeAddPosition);
    std::weak_ptr<engine::MovieClip> weak = clock;
    engine::TweenOptions shrink;
    shrink.onComplete = [weak] {
        if (auto c = weak.lock()) c->removeFromParent();
    };
    scope().tween(clock, CLOCK_SHRINK_SECONDS, {{"scale", 0}}, shrink);
}

// ---- the tray ----

void GameView::hookButton(Button& b, bool right) {
    // The listeners keep this pointer, so `b` must be a member that lives as long as they do, as
    // left_ and right_ are.
    Button* button = &b;
    onPress(b.clip, [this, button, right](engine::Event&) { pressButton(*button, right); });
    for (const char* type : {engine::TouchEvent::TOUCH_END, engine::MouseEvent::MOUSE_UP})
        scope() += b.clip->addEventListener(type, [this, button](engine::Event&) { releaseButton(*button); });
    for (const char* type : {engine::TouchEvent::TOUCH_OUT, engine::MouseEvent::MOUSE_OUT})
        scope() += b.clip->addEventListener(type, [button](engine::Event& e) {
            if (e.type() == engine::MouseEvent::MOUSE_OUT && fromTouch()) return;
            button->away = true;
        });
    for (const char* type : {engine::TouchEvent::TOUCH_OVER, engine::MouseEvent::MOUSE_OVER})
        scope() += b.clip->addEventListener(type, [button](engine::Event& e) {
            if (e.type() == engine::MouseEvent::MOUSE_OVER && fromTouch()) return;
            button->away = false;
        });
}

void GameView::pressButton(Button& b, bool right) {
    if (destroyed() || paused()) return;
    b.clip->gotoAndStop(HELD_FRAME);
    // A stop still pending from an earlier release would otherwise cut short the move started
    // below.
    pendingStop_.cancel();
    b.held = true;
    b.away = false;
    moveTray(right);
}

void GameView::releaseButton(Button& b) {
    if (destroyed()) return;
    showReleased(b);
    b.away = true;
    // While the other button is held, the tray keeps its current move; its direction is not worked
    // out again.
    if (!left_.held && !right_.held) armStop();
}

// Handles fingers that slid off a button before lifting. Only buttons marked `away` are released,
// so with the left still pressed and the right slid off, the right alone is let go and the tray
// runs on.
void GameView::releaseAnywhere() {
    if (destroyed()) return;
    for (auto* b : {&left_, &right_})
        if (b->away) showReleased(*b);
    if (left_.away && right_.away) armStop();
}

void GameView::leaveStage() {
    if (destroyed()) return;
    for (auto* b : {&left_, &right_})
        if (b->held && b->away) showReleased(*b);
    // Armed whatever the buttons' state, so the tray stops even if one still counts as held.
    armStop();
}

void GameView::showReleased(Button& b) {
    b.held = false;
    b.clip->gotoAndStop(RELEASED_FRAME);
}

void GameView::armStop() {
    // At most one stop is pending, and its delay counts from the latest release.
    pendingStop_.cancel();
    pendingStop_ = scope().delayedCall(TRAY_STOP_MS, [this] { stopTray(); });
}

void GameView::moveTray(bool right) {
    stopTray();
    const double x = tray_->x();
    const double to = right ? TRAY_MAX_X : TRAY_MIN_X;
    // Time is distance over TRAY_SPEED, so half the way takes half the time. A left move is timed
    // from TRAY_LEFT_TIMING, though its target is TRAY_MIN_X.
    const double seconds = right ? (TRAY_MAX_X - x) / TRAY_SPEED : (x - TRAY_LEFT_TIMING) / TRAY_SPEED;
    // Already there (a right press at the right end): nothing to run.
    if (seconds <= 0) {
        tray_->setX(to);
        return;
    }
    record(tray_, seconds, {{"x", to}}, linear(), nullptr);
}

void GameView::stopTray() { endTween(tray_); }

// ---- pause ----

void GameView::onStop() {
    // Both buttons show released, and are: the finger that held one lifts on the pause menu.
    for (auto* b : {&left_, &right_})
        if (b->clip) showReleased(*b);
}

// After onStop() neither button is held, so a tray move that carried on would run with nothing
// pressed.
void GameView::onResume() {
    // The tray stands until a button is pressed again.
    stopTray();
}

void GameView::onDestroy() {
    pendingStop_.cancel();
    for (auto& [key, running] : tweens_) running.tween.kill();
    tweens_.clear();
    // Catches the shrinking clocks, whose tweens were made with scope() and have no entry in
    // tweens_.
    if (thingLayer_)
        for (const auto& c : thingLayer_->children()) engine::Tween::killTweensOf(c.get());
    // The squashed clip is a child of the tray, not of the layer, so the loop above does not reach
    // it.
    if (tray_)
        if (auto th = tray_->child<engine::MovieClip>(MC_TH)) engine::Tween::killTweensOf(th.get());
}

}  // namespace zorvik::game_8
