/*
 * Runs the round as a loop of sets: showChick fills the board, onCirclePress judges the presses,
 * and a cleared or failed set leads through startNextSetWait to the timer that calls showChick
 * again. _numArr mirrors the numbers on the board, so circles and numbers have to come and go
 * together. The size and look of the sets live in the shared GameModel, the number range and the
 * count of cleared sets in the view. addLayers must run before addThings, which shows the first
 * set at once.
 */
#include "game/miniGame/game_5/view/GameView.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Tween.h>

#include "game/miniGame/game_5/model/GameModel.h"
#include "view/NumUtils.h"

#include <algorithm>
#include <cmath>

namespace zorvik::game_5 {

PatternSettings GameView::patternSettings() {
    // Paused with the view: the wait for the next set, the chick and the turning (onStop); pop-ins
    // and marks run on.
    return {
        .startOnClick = true,   // and a press on a circle (onCirclePress)
        .bonusTime = ADD_TIME,  // once per cleared set
    };
}

// Returns a list of its own, so a caller can take circles off the layer while looping over it.
std::vector<engine::MovieClipPtr> GameView::circles() const {
    std::vector<engine::MovieClipPtr> out;
    if (!_circleLayer) return out;
    for (auto& c : _circleLayer->children())
        if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c)) out.push_back(clip);
    return out;
}

// ---- build ----

void GameView::addBackground() {
    addChild(engine::library().make(BACK_MC));
    _chickMc = engine::library().make(CHICK_MC);
    _chickMc->setPosition(CHICK_X, CHICK_Y);
    _chickMc->setInputEnabled(false);
    addChild(_chickMc);
    pauseWithView(_chickMc);
}

void GameView::addLayers() {
    _circleLayer = std::make_shared<engine::Sprite>();
    addChild(_circleLayer);
}

void GameView::addThings() {
    auto& model = GameModel::getInstance();
    // The model outlives the view; without this reset a new round would begin at the last round's
    // size and look.
    model.level = 0;
    model.currentType = 1;
    _delayTimer = scope().timer(NEXT_SET_MS, 1);
    scope() += _delayTimer->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) {
        _isShowChickDelay = false;
        showChick();
    });
    showChick();
}

void GameView::startIdle() {
    scope().onFrame([this] { turnCircles(); });
}

// ---- a set ----

void GameView::showChick() {
    if (destroyed()) return;
    clearCircles();
    auto& model = GameModel::getInstance();
    const auto places = model.getChickPos(model.level);
    // The pool of numbers: a number drawn leaves it, so the numbers of a set all differ.
    std::vector<int> pool;
    for (int n = 1; n <= _totalNum; ++n) pool.push_back(n);
    for (const auto& place : places) {
        // Ends the set early if the numbers run out, since size() - 1 on an empty pool would wrap
        // round.
        if (pool.empty()) break;
        const size_t i = std::min(pool.size() - 1,
                                  static_cast<size_t>(std::floor(engine::random() * static_cast<double>(pool.size()))));
        const int num = pool[i];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
        _numArr.push_back(num);
        makeCircle(engine::library().make(CIRCLE_MC), place.x, place.y, num);
    }
}

void GameView::makeCircle(const engine::MovieClipPtr& circle, double x, double y, int num) {
    circle->gotoAndStop(GameModel::getInstance().currentType);
    circle->setPosition(x, y);
    circle->set("num", num);
    // Spread evenly between the limits: a random value of 0.75 gives -1.5 + 3 * 0.75 = 0.75
    // degrees per frame, and 0.25 gives -0.75.
    circle->set("speed", -MAX_SPEED + 2 * MAX_SPEED * engine::random());
    // Pressed as a whole: the number is part of the circle.
    circle->setMouseChildren(false);
    // The circle turns and pops in as one picture, digits included.
    circle->setCacheAsBitmap(true);
    auto numSp = NumUtils::showNum(num, NUM_SPACING, NumUtils::FONT_2, "center", 1);
    // showNumbers reaches only circles already on the board, so one made during a pause has to
    // start hidden.
    numSp->setVisible(!paused());
    circle->addChild(numSp);
    circle->set("numSp", numSp);
    // A strong pointer in the listener would make the circle keep itself alive.
    std::weak_ptr<engine::MovieClip> weak = circle;
    auto press = circle->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this, weak](engine::Event&) {
        if (auto c = weak.lock()) onCirclePress(c);
    });
    scope() += press;
    presses_[circle.get()] = press;
    _circleLayer->addChild(circle);
    circle->setScale(POP_IN_FROM);
    scope().tween(circle, POP_IN_SECONDS, {{"scaleX", 1}, {"scaleY", 1}});
}

void GameView::onCirclePress(const engine::MovieClipPtr& circle) {
    // A paused board shows no numbers: nothing on it can be chosen.
    if (destroyed() || paused() || circle->parent() != _circleLayer.get()) return;
    auto self = shared_from_this();  // a sent event may end the round
    const int num = circle->get<int>("num");
    const double x = circle->x(), y = circle->y();
    // The pressed number is still in _numArr, but checkIsMin compares strictly, so it does not
    // rule itself out. With 7, 12 and 31 left, only 7 passes.
    if (GameModel::getInstance().checkIsMin(_numArr, num)) {
        playEffect(SOUND_CORRECT);
        putMark(GOU_MC, x, y);
        removeCircle(circle);
        _numArr.erase(std::remove(_numArr.begin(), _numArr.end(), num), _numArr.end());
        ++_currentScore;
        sendAchCount(ACH_RIGHT_A, 1, true);
        if (destroyed()) return;
        sendAchCount(ACH_RIGHT_B, 1, true);
        if (destroyed()) return;
        // The two counts above go out as steps of one, these two as the round's running total.
        sendAchCount(ACH_ROUND_A, _currentScore, false);
        if (destroyed()) return;
        sendAchCount(ACH_ROUND_B, _currentScore, false);
        if (destroyed()) return;
        if (_numArr.empty()) {
            ++_count;
            sendScore();
            if (destroyed()) return;
            grantBonus();
            // Steps up after cleared sets 3, 6, 9 and so on; a failed set neither counts nor
            // resets the count.
            if (_count % SETS_PER_STEP == 0) stepUp();
            startNextSetWait();
        }
    } else {
        playEffect(SOUND_WRONG);
        putMark(CHA_MC, x, y);
        // With the whole set gone, no second press can restart the wait.
        clearCircles();
        startNextSetWait();
    }
    startTime();
}

void GameView::stepUp() {
    auto& model = GameModel::getInstance();
    ++model.level;
    ++model.currentType;
    // Runs 30, 60, 90, then 99, where it stays.
    _totalNum = std::min(MAX_NUM, _totalNum + NUM_STEP);
    // One place always stays free: at most every place but one holds a circle.
    const int top = std::max(0, static_cast<int>(model.chickPosArr.size()) - GameModel::SET_BASE - 1);
    // With 20 places top is 16, so the largest set has 16 + 3 = 19 circles.
    if (model.level > top) model.level = top;
    if (model.currentType > model.totalType) model.currentType = 1;
}

void GameView::startNextSetWait() {
    // Set even while paused, when the timer is not started: onResume reads the flag and starts the
    // wait then.
    _isShowChickDelay = true;
    _delayTimer->reset();
    if (!paused()) _delayTimer->start();
}

void GameView::removeCircle(const engine::MovieClipPtr& circle) {
    if (auto it = presses_.find(circle.get()); it != presses_.end()) {
        it->second.disconnect();
        presses_.erase(it);
    }
    // A circle pressed early may still be popping in.
    engine::Tween::killTweensOf(circle.get());
    if (auto numSp = circle->get<std::shared_ptr<engine::Sprite>>("numSp")) numSp->removeFromParent();
    circle->set("numSp", std::shared_ptr<engine::Sprite>());
    circle->removeFromParent();
}

void GameView::clearCircles() {
    for (auto& c : circles()) removeCircle(c);
    _numArr.clear();
}

// The mark is a child of the view, not of the circle layer, so the clearCircles call after a wrong
// press leaves it in place. With input off it does not catch presses meant for circles beneath it.
void GameView::putMark(const char* linkage, double x, double y) {
    // Marks play once and take themselves off at their last frame.
    auto mark = engine::library().make(linkage);
    mark->setPosition(x, y);
    mark->setInputEnabled(false);
    addChild(mark);
}

// ---- turning and pausing ----

void GameView::turnCircles() {
    if (paused() || !_circleLayer) return;
    for (auto& c : _circleLayer->children()) c->setRotation(c->rotation() + c->get<double>("speed"));
}

void GameView::showNumbers(bool shown) {
    for (auto& c : circles())
        if (auto numSp = c->get<std::shared_ptr<engine::Sprite>>("numSp")) numSp->setVisible(shown);
}

void GameView::onStop() {
    // _isShowChickDelay stays as it is, which tells onResume whether a wait was cut short.
    if (_delayTimer) _delayTimer->stop();
    showNumbers(false);
}

void GameView::onResume() {
    if (_isShowChickDelay && _delayTimer) {
        // The wait starts again from its full length.
        _delayTimer->reset();
        _delayTimer->start();
    }
    showNumbers(true);
}

void GameView::onDestroy() {
    if (_delayTimer) _delayTimer->stop();
    // Keeps a later onResume from starting the timer again.
    _isShowChickDelay = false;
    for (auto& [circle, press] : presses_) press.disconnect();
    presses_.clear();
    if (_circleLayer) _circleLayer->removeChildren();
}

}  // namespace zorvik::game_5
