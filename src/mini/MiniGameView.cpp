/*
 * Runs a round through a few flags: built_, _isClicked, pausedNow_ and destroyed_ gate what a call
 * may do. init() leads to build(), at once or when the view reaches the stage; startTime() creates
 * the poll timer, and poll() reads the clock until nothing remains, then pauses the view and sends
 * the result. stop() and resume() work as a pair on the clock, the pausable_ scope and the
 * time-added clip. Listeners and game hooks may destroy the view in the middle of a method, so
 * poll(), stop() and reportScore() hold a shared pointer to it and test destroyed_ before going
 * on.
 */
#include "mini/MiniGameView.h"

#include <engine/Art.h>
#include <engine/Input.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Timer.h>
#include <engine/Tween.h>

#include "ConstVar.h"
#include "events/AchCount.h"
#include "events/ActionEvent.h"
#include "events/InfoEvent.h"
#include "game/ui/OverlayKit.h"
#include "sound/SoundManager.h"
#include "view/NumUtils.h"
#include "view/TimeView.h"

#include <algorithm>

namespace zorvik {

MiniGameView::MiniGameView(std::shared_ptr<MiniGameModel> model, PatternSettings settings)
    : model_(std::move(model)), settings_(settings) {
    _delay = settings_.pollPeriod;
}

// The callbacks behind these connections capture a bare `this`, so they are cut before the members
// go.
MiniGameView::~MiniGameView() {
    timeAddFollow_.disconnect();
    stageWait_.disconnect();
    scope_.clear();
}

// ---- build ----

void MiniGameView::init() {
    if (built_ || destroyed_) return;
    if (settings_.stageWait && !onStage()) {
        stageWait_ = addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event&) {
            stageWait_.disconnect();
            build();
        });
        return;
    }
    build();
}

void MiniGameView::build() {
    if (built_ || destroyed_) return;
    // Set before buildView(), so an init() that comes back in while the pieces are being made
    // returns at once.
    built_ = true;
    // A round never starts paused, whatever the model kept from before.
    if (model_) model_->isStop = false;
    pausedNow_ = false;
    _delay = settings_.pollPeriod;
    buildView();
}

void MiniGameView::buildView() {
    // These layers must exist before the rest: addBackground() looks for _backLayer, addHud() and
    // addClock() for _mainLayer, and addTimeAddLayer() returns early when its layer is already
    // there. In the first template the order of the calls below is itself the stacking order.
    if (settings_.layout == PatternSettings::Template::Second) addTemplateLayers();
    addBackground();
    addHud();
    addLayers();
    addTimeAddLayer();
    addThings();
    addClock();
    hookClockStart();
    startIdle();
}

engine::MovieClipPtr MiniGameView::childClip(const engine::MovieClipPtr& clip, int index) {
    if (!clip || index < 0 || clip->numChildren() <= index) return nullptr;
    return std::dynamic_pointer_cast<engine::MovieClip>(clip->getChildAt(index));
}

void MiniGameView::addBackground() {
    if (!settings_.background) return;
    auto back = engine::library().make(settings_.background);
    (_backLayer ? static_cast<engine::DisplayObjectContainer&>(*_backLayer) : *this).addChild(back);
}

void MiniGameView::addTemplateLayers() {
    if (_backLayer) return;
    _backLayer = std::make_shared<engine::Sprite>();
    _elementLayer = std::make_shared<engine::Sprite>();
    _mainLayer = std::make_shared<engine::Sprite>();
    _uiLayer = std::make_shared<engine::Sprite>();
    _timeAddLayer = std::make_shared<engine::Sprite>();
    // The order in this list is the stacking order, with the back layer lowest.
    for (auto& layer : {_backLayer, _elementLayer, _mainLayer, _uiLayer, _timeAddLayer}) addChild(layer);
}

void MiniGameView::addHud() {
    const bool second = settings_.layout == PatternSettings::Template::Second && _mainLayer;
    auto back = engine::library().make(TIME_BACK_MC);
    back->setPosition(TIME_BACK_X, TIME_BACK_Y);
    back->setInputEnabled(false);
    (second ? static_cast<engine::DisplayObjectContainer&>(*_mainLayer) : *this).addChild(back);

    _stopBtn = engine::library().make(STOP_MC);
    _stopBtn->setPosition(settings_.stopButton.x, settings_.stopButton.y);
    _helpBtn = engine::library().make(HELP_MC);
    _helpBtn->setPosition(settings_.helpButton.x, settings_.helpButton.y);
    // Both templates put the buttons on the view itself; in the second they therefore lie above
    // the five layers, which were added earlier.
    addChild(_stopBtn);
    addChild(_helpBtn);
    // A paused round's buttons do nothing: no second pause menu over the first.
    scope_ += _stopBtn->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) {
        if (paused() || destroyed_) return;
        playEffect(SoundManager::SOUND_BTN_1);
        stop(false, true);
    });
    scope_ += _helpBtn->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) {
        if (paused() || destroyed_) return;
        playEffect(SoundManager::SOUND_BTN_1);
        stop(true, true);
    });
}

void MiniGameView::addTimeAddLayer() {
    if (_timeAddLayer) return;
    _timeAddLayer = std::make_shared<engine::Sprite>();
    _timeAddLayer->setPosition(settings_.timeAddPosition.x, settings_.timeAddPosition.y);
    _timeAddLayer->setInputEnabled(false);
    addChild(_timeAddLayer);
}

void MiniGameView::prepareFurniture(const engine::Matrix& layer) {
    // Made as a view makes them, on a scratch parent that is never shown.
    auto scratch = std::make_shared<engine::Sprite>();
    for (const char* linkage : {TIME_BACK_MC, STOP_MC, HELP_MC}) scratch->addChild(engine::library().make(linkage));
    engine::prepareArt(*scratch, layer);
    auto clock = std::make_shared<TimeView>(0, NumUtils::FONT_1, TimeView::POINT_MC,
                                            std::vector<std::string>{NumUtils::FONT_4, NumUtils::FONT_5});
    clock->setPosition(CLOCK_X, CLOCK_Y);
    // This clock has no parent, so its own offset is multiplied into the layer's matrix to get the
    // place where it will be shown.
    clock->prepare(layer * clock->localMatrix());
    auto timeAdd = engine::library().make(TIME_ADD_MC);
    OverlayKit::prepareTimeline(*timeAdd, layer);
}

void MiniGameView::addClock() {
    _timeView = std::make_shared<TimeView>(settings_.clockStartTime, NumUtils::FONT_1, TimeView::POINT_MC,
                                           std::vector<std::string>{NumUtils::FONT_4, NumUtils::FONT_5},
                                           TimeView::SOUND_COUNT_DOWN);
    _timeView->setPosition(CLOCK_X, CLOCK_Y);
    _timeView->setInputEnabled(false);
    if (settings_.layout == PatternSettings::Template::Second && _mainLayer) _mainLayer->addChild(_timeView);
    else addChild(_timeView);
    _timeView->prepare();
}

void MiniGameView::hookClockStart() {
    // A press on the pause or help button also reaches the view's listener; without the test,
    // opening the menu would start the clock.
    auto starter = [this](engine::Event& e) {
        if (!onButton(e)) startTime();
    };
    if (settings_.startOnClick) scope_ += addEventListener(engine::MouseEvent::CLICK, starter);
    if (settings_.startOnPointerDown) scope_ += addEventListener(engine::MouseEvent::MOUSE_DOWN, starter);
}

bool MiniGameView::onButton(const engine::Event& e) const {
    auto* target = dynamic_cast<const engine::DisplayObject*>(e.target());
    if (!target) return false;
    for (auto& button : {_stopBtn, _helpBtn})
        if (button && button->contains(target)) return true;
    return false;
}

// ---- the clock ----

void MiniGameView::startTime() {
    // A press that reaches a paused board (none should) does not start the clock under a pause.
    if (_isClicked || !built_ || destroyed_ || paused() || !_timeView) return;
    // Nothing here sets this back, so a view gets one poll timer at most and later presses return
    // above.
    _isClicked = true;
    // The moment of the first press; poll() hands this same value to the clock at each tick.
    _lastTimer = engine::getTimer();
    // _delay is read here and not earlier, so a game may still change it between build() and the
    // first press.
    _timer = scope_.timer(_delay);
    scope_ += _timer->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { poll(); });
    _timer->start();
}

void MiniGameView::poll() {
    if (destroyed_ || !_timeView) return;
    auto self = shared_from_this();  // the answer to "game_over" may end the round
    const int remaining = _timeView->start(_lastTimer, NumUtils::FONT_1);
    // With 15 ms left the tick ends here; at 0 or below, the round goes on to its end.
    if (remaining > 0) return;
    // Pauses everything without sending a pause event, so no menu is asked for while the result
    // goes out.
    stop(false, false);
    if (_timer) _timer->stop();
    lastSends();
    if (destroyed_) return;
    sendGameOver();
}

void MiniGameView::sendGameOver() { dispatchEvent(ActionEvent(ConstVar::GAME_OVER, _currentScore)); }

// ---- pause ----

void MiniGameView::stop(bool help, bool notify) {
    // The model's flag is set even when there is nothing built to pause; build() clears it again.
    if (model_) model_->isStop = true;
    if (!built_ || destroyed_) return;
    auto self = shared_from_this();
    // pausedNow_ is kept apart from the model's flag, which may already be true. A second
    // stop(true, true) during a pause still sends GAME_HELP, but returns before the things below
    // are paused twice.
    const bool pauseNow = !pausedNow_;
    if (pauseNow) {
        pausedNow_ = true;
        // The timer and clock halt before the event goes out, so its listeners meet a clock that
        // already stands still.
        if (_timer) _timer->stop();
        if (_timeView) _timeView->stop();
    }
    if (notify) {
        dispatchEvent(engine::Event(help ? ConstVar::GAME_HELP : ConstVar::GAME_STOP));
        if (destroyed_) return;
    }
    if (!pauseNow) return;
    pausable_.pause();
    onStop();
    if (destroyed_) return;
    if (_timeAdd) _timeAdd->stop();
    // timeAddIsPlay_ stays true on purpose of resume(), which reads it to play the clip on and
    // follow it again.
    timeAddFollow_.disconnect();
}

void MiniGameView::resume() {
    if (model_) model_->isStop = false;
    // The model's flag is cleared in any case, but a view that was not paused starts nothing a
    // second time.
    if (!built_ || destroyed_ || !pausedNow_) return;
    pausedNow_ = false;
    if (_timeView) _timeView->resume();
    // A round paused before its first press has no timer yet and goes on waiting for that press.
    if (_isClicked && _timer) _timer->start();
    pausable_.resume();
    onResume();
    if (destroyed_) return;
    if (timeAddIsPlay_ && _timeAdd) {
        _timeAdd->play();
        followTimeAdd();
    }
}

// ---- time added ----

void MiniGameView::addTime(int ms) {
    if (!settings_.takesTime || !built_ || destroyed_ || !_timeView) return;
    _timeView->addTime(ms, NumUtils::FONT_1, true);
    showTimeAdd(ms, settings_.timeAddPosition);
}

void MiniGameView::grantBonus() { grantBonus(settings_.bonusTime, settings_.timeAddPosition); }

void MiniGameView::grantBonus(int ms, engine::Point at) {
    if (!built_ || destroyed_ || !_timeView) return;
    _timeView->addTime(ms, NumUtils::FONT_1);
    showTimeAdd(ms, at);
}

// One clip serves all showings. A bonus that comes while it runs starts it again from frame 1 with
// the new amount: 3000 followed by 5000 shows 5000, not the sum. In the first template `at` is not
// used, as the layer itself already stands in place.
void MiniGameView::showTimeAdd(int ms, engine::Point at) {
    playEffect(SOUND_ADD_TIME);
    _timeAddLayer->removeChildren();
    if (!_timeAdd) _timeAdd = engine::library().make(TIME_ADD_MC);
    if (settings_.layout == PatternSettings::Template::Second) _timeAdd->setPosition(at.x, at.y);
    timeAddIsPlay_ = true;
    timeAddMs_ = ms;
    _timeAdd->gotoAndPlay(1);
    setTimeAddNum();
    _timeAddLayer->addChild(_timeAdd);
    // Shown under a pause (the runner's extra time comes before its resume), it waits for resume.
    if (pausedNow_) _timeAdd->stop();
    else followTimeAdd();
}

void MiniGameView::followTimeAdd() {
    timeAddFollow_.disconnect();
    // Runs in scope_, which a pause does not halt, so stop() has to cut this connection itself.
    // The number is set again on each frame, with the child looked up afresh, so no pointer to it
    // is kept.
    timeAddFollow_ = scope_.onFrame([this] {
        if (!_timeAdd) return;
        setTimeAddNum();
        if (!_timeAdd->atLastFrame()) return;
        // Cleared at the last frame, so that a later resume() does not play a finished clip again.
        timeAddIsPlay_ = false;
        _timeAdd->gotoAndStop(1);
        timeAddFollow_.disconnect();
        _timeAddLayer->removeChildren();
    });
}

void MiniGameView::setTimeAddNum() {
    // Frames count from 1, so the frame is the whole seconds plus one: 5000 ms gives 5000 / 1000 +
    // 1 = 6, and 5999 ms gives 6 as well.
    if (auto num = _timeAdd->child<engine::MovieClip>("mc_num")) num->gotoAndStop(timeAddMs_ / 1000 + 1);
}

// ---- what the game sends and plays ----

void MiniGameView::sendScore() { dispatchEvent(ActionEvent(ConstVar::GAME_SCORE_CHANGE, _currentScore)); }

void MiniGameView::sendAchCount(int code, int count, bool save) {
    dispatchEvent(InfoEvent(ConstVar::SEND_NEW_COUNT, AchCount{code, count, save}));
}

bool MiniGameView::reportScore(std::initializer_list<AchCount> counts, ScoreSent score) {
    if (destroyed_) return false;
    auto self = shared_from_this();  // a send may end the round and release the view
    if (score == ScoreSent::First) sendScore();
    for (const auto& c : counts) {
        if (destroyed_) return false;
        sendAchCount(c.code, c.count, c.save);
    }
    if (destroyed_) return false;
    if (score == ScoreSent::Last) sendScore();
    // The last send can end the round too, so the flag is read once more.
    return !destroyed_;
}

void MiniGameView::playEffect(const std::string& sound) { SoundManager::playGameMusic("", sound); }

engine::Connection MiniGameView::onPress(const engine::DisplayObjectPtr& thing,
                                         std::function<void(engine::Event&)> fn) {
    auto touch = thing->addEventListener(engine::TouchEvent::TOUCH_BEGIN, fn);
    // The first finger of a touch also sends a pointer down, after its touch begin: one press only.
    auto mouse = thing->addEventListener(engine::MouseEvent::MOUSE_DOWN, [fn](engine::Event& e) {
        // With touch points on and a finger down, the touch listener has already taken this press.
        // With no finger down, a mouse press still counts, even in touch-point mode.
        if (engine::Multitouch::touchPointMode() && engine::Runtime::current().input().touchesDown() > 0) return;
        fn(e);
    });
    // Joins the two listeners in one connection, so that the caller or the scope unhooks both at
    // once.
    engine::Connection both(std::make_shared<bool>(true), [touch, mouse]() mutable {
        touch.disconnect();
        mouse.disconnect();
    });
    scope_ += both;
    return both;
}

// ---- release ----

void MiniGameView::destroy() {
    if (destroyed_) return;
    // Set first, so a destroy() called again from onDestroy() or from a listener returns at once.
    destroyed_ = true;
    // Cutting listeners and removing children may drop the last outside reference; this one keeps
    // the members valid to the end of the method.
    auto self = shared_from_this();
    // The game's release comes while the scopes, the clock and the children are still in place, so
    // it can still reach them.
    onDestroy();
    timeAddFollow_.disconnect();
    stageWait_.disconnect();
    scope_.clear();
    if (_timer) _timer->stop();
    _timer.reset();
    // The pointer itself is kept, which is why the clock's users test destroyed_ as well as
    // _timeView.
    if (_timeView) _timeView->destroy();
    if (_timeAdd) _timeAdd->stop();
    // Ends the tweens whose target is the view itself, whichever way they were started.
    engine::Tween::killTweensOf(this);
    pausable_.clear();
    removeChildren();
}

}  // namespace zorvik
