/*
 * Computes and draws the countdown at each call of start, from the time since the stamp, the
 * pauses credited by resume and the bonuses added to _tt. A last-seconds tick in start and a call
 * of addTime each set one effect flag, clear the other and begin a pulse, whose end callback
 * clears the flag and redraws in the plain digits. showTime picks the digit set from these flags,
 * so they must be set before it draws.
 */
#include "view/TimeView.h"

#include <engine/Art.h>
#include <engine/Library.h>
#include <engine/Runtime.h>

#include "sound/SoundManager.h"
#include "view/NumUtils.h"
#include "view/TimeUtils.h"

#include <algorithm>

namespace zorvik {

TimeView::TimeView(int startMs, std::string digitClass, const std::string& separatorClass,
                   std::vector<std::string> effectDigitClasses, std::string tickSound)
    : _allTime(startMs),
      _tt(startMs),
      _totalTime(startMs),
      digitClass_(std::move(digitClass)),
      effects_(std::move(effectDigitClasses)),
      tickSound_(std::move(tickSound)),
      digits_(std::make_shared<engine::Sprite>()) {
    // showTime tests only whether the list is empty before it reads entry 0 or 1, so any count but
    // two is treated as none.
    if (effects_.size() != 2) effects_.clear();
    separator_ = engine::library().make(separatorClass);
    separator_->gotoAndStop(SEPARATOR_NORMAL);
    separator_->setPosition(SEPARATOR_X, SEPARATOR_Y);
    addChild(separator_);
    digits_->setInputEnabled(false);
    addChild(digits_);
    showTime(_allTime, digitClass_);
}

int TimeView::wholeSeconds(int ms) {
    const std::string text = NumUtils::toText(ms / 1000.0).substr(0, 2);
    int s = 0;
    for (char c : text) {
        // Below 10 s the cut text includes the point: 4987 gives "4." and the loop ends with 4.
        if (c < '0' || c > '9') break;
        s = s * 10 + (c - '0');
    }
    return s;
}

int TimeView::start(int64_t startStamp, const std::string& digitClass) {
    started_ = true;
    // With a stamp of 1000, the timer at 6000 and 2000 ms of credited pauses, 3000 ms have passed,
    // so a _tt of 20000 leaves 17000.
    const int64_t elapsed = engine::getTimer() - startStamp - _stopTime;
    const int remaining = static_cast<int>(std::max<int64_t>(0, _tt - elapsed));
    const int s = wholeSeconds(remaining);
    const int p = wholeSeconds(_lastTotalTime);
    // A tick needs a drop in the whole seconds, as from 5060 to 4980 (5 to 4). _lastTotalTime
    // begins at 0, so the first call never ticks, even on a clock that starts at 3 s.
    if (s <= 4 && s < p) {
        if (!tickSound_.empty()) SoundManager::playGameMusic("", tickSound_);
        setScale(1);
        separator_->gotoAndStop(SEPARATOR_LAST_SECONDS);
        _isUnderFiveEffect = true;
        _isAddEffect = false;
        pulse(&TimeView::endUnderFiveEffect);
    }
    _lastTotalTime = remaining;
    _totalTime = remaining;
    showTime(remaining, digitClass);
    return remaining;
}

void TimeView::addTime(int ms, const std::string& digitClass, bool show) {
    _tt += ms;
    // The flags change before the draw below, so the added amount appears in the added-time digits
    // when effect sets were given.
    _isAddEffect = true;
    _isUnderFiveEffect = false;
    if (show) showTime(ms, digitClass);
    separator_->gotoAndStop(SEPARATOR_ADDED);
    // A pulse cut off midway leaves the clock partly grown, so the scale goes back to 1 before the
    // next one.
    setScale(1);
    pulse(&TimeView::endAddEffect);
}

void TimeView::pulse(void (TimeView::*done)()) {
    scope_.clear();
    engine::Tween::killTweensOf(this);
    engine::TweenOptions opts;
    opts.yoyo = true;
    opts.repeat = 1;
    opts.onComplete = [this, done] { (this->*done)(); };
    // shared_from_this needs a shared_ptr that already owns the clock, so no pulse may start in
    // the constructor. The single yoyo repeat is the way back to normal size.
    scope_.tween(shared_from_this(), PULSE_SECONDS, {{"scaleX", PULSE_SCALE}, {"scaleY", PULSE_SCALE}}, opts);
}

void TimeView::endAddEffect() {
    separator_->gotoAndStop(SEPARATOR_NORMAL);
    _isAddEffect = false;
    showTime(_totalTime, digitClass_);
}

void TimeView::endUnderFiveEffect() {
    separator_->gotoAndStop(SEPARATOR_NORMAL);
    _isUnderFiveEffect = false;
    showTime(_totalTime, digitClass_);
}

void TimeView::stop() {
    _sT = engine::getTimer();
    paused_ = true;
}

void TimeView::resume() {
    if (!paused_) return;
    paused_ = false;
    // Every pause of a running clock is credited, also while bonuses have lifted it above its start.
    if (started_) _stopTime += static_cast<int>(engine::getTimer() - _sT);
}

void TimeView::showTime(int ms, const std::string& digitClass) {
    const std::string text = TimeUtils::changeFormat1(ms);
    const std::string seconds = text.substr(0, 2), hundredths = text.size() > 2 ? text.substr(2, 2) : std::string();
    std::string set = digitClass;
    if (_isAddEffect && !effects_.empty()) set = effects_[0];
    else if (_isUnderFiveEffect && !effects_.empty()) set = effects_[1];
    // The clock changes every frame: the rows on show take the new digits where they can.
    if (set == shownSet_ && digits_->numChildren() == 2) {
        auto secondsRow = std::static_pointer_cast<engine::Sprite>(digits_->getChildAt(0));
        auto hundredthsRow = std::static_pointer_cast<engine::Sprite>(digits_->getChildAt(1));
        // If either row refuses, the rebuild below discards both, including one already rewritten.
        if (NumUtils::rewrite(*secondsRow, seconds) && NumUtils::rewrite(*hundredthsRow, hundredths)) return;
    }
    digits_->removeChildren();
    shownSet_ = set;
    // Aligned right, the units digit sits at -27 and the tens at -72; the hundredths stand at 33
    // and 78.
    auto secondsRow = NumUtils::showNum(seconds, DIGIT_SPACING, set, "right", DIGIT_SCALE);
    secondsRow->setPosition(SECONDS_X, DIGITS_Y);
    digits_->addChild(secondsRow);
    auto hundredthsRow = NumUtils::showNum(hundredths, DIGIT_SPACING, set, "left", DIGIT_SCALE);
    hundredthsRow->setPosition(HUNDREDTHS_X, DIGITS_Y);
    digits_->addChild(hundredthsRow);
}

void TimeView::prepare() { prepare(concatenatedMatrix()); }

void TimeView::prepare(const engine::Matrix& at) {
    std::vector<std::string> sets = effects_;
    sets.insert(sets.begin(), digitClass_);
    for (const auto& set : sets) {
        auto row = NumUtils::showNum("0123456789", DIGIT_SPACING, set, "left", DIGIT_SCALE);
        engine::prepareArt(*row, at * row->localMatrix());
    }
    // The live separator itself is stepped through the pulse frames, so its current frame is noted
    // here and put back at the end.
    const int shown = separator_->currentFrame();
    for (int f : {SEPARATOR_ADDED, SEPARATOR_LAST_SECONDS}) {
        separator_->gotoAndStop(f);
        engine::prepareArt(*separator_, at * separator_->localMatrix());
    }
    separator_->gotoAndStop(shown);
}

void TimeView::destroy() {
    scope_.clear();
    engine::Tween::killTweensOf(this);
}

}  // namespace zorvik
