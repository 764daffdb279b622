#include "game/miniGame/game_9/view/GameView.h"

#include <engine/Library.h>
#include <engine/Tween.h>

#include "ConstVar.h"
#include "events/ActionEvent2.h"
#include "game/layer/BlackCover.h"
#include "game/miniGame/game_9/model/GameModel.h"
#include "view/NumUtils.h"

namespace zorvik::game_9 {

PatternSettings GameView::patternSettings() {
    // The countdown's start signal starts the clock; presses never do. No bonus, no extra time.
    // Paused with the view (pausable()): the countdown's timer and its fades. The chicks' steps,
    // shoves and falls (scope()) run on.
    return {
        .clockStartTime = 10000,
        .touchPointMode = true,  // two fingers, two chicks
        .takesTime = false,
    };
}

void GameView::buildView() {
    _chick1x = EDGE;
    _chick2x = GlobalVars::BACK_WIDTH - EDGE;
    _prepareTimeCount = COUNT_FROM;
    addChild(engine::library().make(BACK_MC));
    addChicks();
    buildCountdown();
    // The buttons lie above the dark layer: they work during the countdown.
    addHud();
    addClock();
}

void GameView::addChicks() {
    _chick1 = engine::library().make(CHICK_1_MC);
    _chick2 = engine::library().make(CHICK_2_MC);
    for (auto& [chick, x] : {std::pair{_chick1, CHICK_1_X}, std::pair{_chick2, CHICK_2_X}}) {
        chick->gotoAndStop(REST_FRAME);
        chick->setPosition(x, CHICK_Y);
        addChild(chick);
    }
    press1_ = onPress(_chick1, [this](engine::Event&) { press(true); });
    press2_ = onPress(_chick2, [this](engine::Event&) { press(false); });
}

// ---- the countdown ----

void GameView::buildCountdown() {
    // It takes every press until the start signal, so no chick moves before it.
    darkLayer_ = std::make_shared<engine::Sprite>();
    darkLayer_->addChild(std::make_shared<BlackCover>(DARK_ALPHA));
    numberLayer_ = std::make_shared<engine::Sprite>();
    numberLayer_->setInputEnabled(false);
    addChild(darkLayer_);
    addChild(numberLayer_);
    showNumber(_prepareTimeCount);
    // Paused with the view, it waits a full second again after a resume.
    prepareTimer_ = pausable().every(COUNT_MS, [this] { countdownTick(); });
}

void GameView::showNumber(int n) {
    numberLayer_->removeChildren();
    engine::DisplayObjectPtr shown;
    if (n > 0) shown = NumUtils::showNum(n, COUNT_SPACING, NumUtils::FONT_1, "center");
    else shown = engine::library().make(START_MC);
    shown->setPosition(CENTRE, GlobalVars::BACK_HEIGHT / 2.0);
    numberLayer_->addChild(shown);
    engine::TweenOptions fade;
    fade.delay = FADE_DELAY;
    // Paused with the view, as the countdown is.
    pausable().tween(shown, FADE_SECONDS, {{"alpha", 0}}, fade);
}

void GameView::countdownTick() {
    --_prepareTimeCount;
    if (_prepareTimeCount > 0) {
        showNumber(_prepareTimeCount);
    } else if (_prepareTimeCount == 0) {
        showNumber(0);
        _isStart = true;
        startTime();
        darkLayer_->removeChildren();
    } else {
        endCountdown();
    }
}

void GameView::endCountdown() {
    if (prepareTimer_) prepareTimer_->stop();
    prepareTimer_.reset();
    for (auto* layer : {&numberLayer_, &darkLayer_}) {
        if (*layer) (*layer)->removeFromParent();
        layer->reset();
    }
}

// ---- presses ----

bool GameView::touching() const {
    auto hit1 = _chick1->getChildByName(MC_HIT);
    auto hit2 = _chick2->getChildByName(MC_HIT);
    return hit1 && hit2 && hit1->hitTestObject(*hit2);
}

void GameView::press(bool left) {
    // The chicks stay hooked after the clock has run out, under the runner's time-up overlay.
    if (destroyed() || ended_) return;
    const auto& me = left ? _chick1 : _chick2;
    const auto& other = left ? _chick2 : _chick1;
    bool& meIsAdd = left ? _chick1IsAdd : _chick2IsAdd;
    bool& otherIsAdd = left ? _chick2IsAdd : _chick1IsAdd;
    const double towards = left ? 1 : -1;
    // The ring-out test reads where the chicks stand at the press, before this press moves them.
    const double leftX = _chick1->x(), rightX = _chick2->x();

    playEffect(left ? SOUND_SUMO_1 : SOUND_SUMO_2);
    meIsAdd = true;
    // The other chick's own step, if it is still under way, stops where it is.
    if (otherIsAdd) engine::Tween::killTweensOf(other.get());
    scope().tween(me, STEP_SECONDS, {{"x", me->x() + towards * _speed}});
    me->gotoAndStop(PRESSED_FRAME);
    if (touching()) {
        scope().tween(other, STEP_SECONDS, {{"x", other->x() + towards * _speed}});
        otherIsAdd = false;
    }
    _result = GameModel::getInstance().checkResult(leftX, rightX, CENTRE, false, _chick1x, _chick2x);
    if (_result != GameModel::GOES_ON) ringOut();
}

void GameView::ringOut() {
    ended_ = true;
    stop(false, false);
    press1_.disconnect();
    press2_.disconnect();
    playEffect(SOUND_TIME_UP);
    const bool leftOut = _result == GameModel::RIGHT_WINS;
    const auto& out = leftOut ? _chick1 : _chick2;
    engine::TweenOptions fall;
    fall.ease = engine::Ease::Linear;
    // Not paused with the view: the match is over, and its end follows the fall whatever happens.
    fall.onComplete = [this] {
        // The runner ends the round (and this view) at once.
        auto self = shared_from_this();
        dispatchEvent(ActionEvent2(ConstVar::GAME_OVER, _result, ENDED_BY_RING_OUT));
    };
    scope().tween(out, FALL_SECONDS, {{"x", out->x() + (leftOut ? -FALL_OUT : FALL_OUT)}, {"y", out->y() + FALL_DOWN}},
                  fall);
}

// ---- the end of the clock ----

void GameView::sendGameOver() {
    ended_ = true;
    _result = GameModel::getInstance().checkResult(_chick1->x(), _chick2->x(), CENTRE, true, _chick1x, _chick2x);
    dispatchEvent(ActionEvent2(ConstVar::GAME_OVER, _result, ENDED_BY_CLOCK));
}

}  // namespace zorvik::game_9
