#include "game/miniGame/game_7/view/GameView.h"

#include <engine/Library.h>
#include <engine/Timer.h>
#include <engine/Tween.h>

#include "game/miniGame/game_7/model/GameModel.h"

#include <algorithm>
#include <tuple>

namespace zorvik::game_7 {

PatternSettings GameView::patternSettings() {
    // Paused with the view: the idle timer (made in pausable()), and in onStop the tween list and the
    // chick's child clips.
    return {
        .startOnPointerDown = true,  // a press on a tree also starts it, after being judged
        .bonusTime = ADD_TIME,       // once per wave eaten
        .background = BACK_MC,
    };
}

void GameView::addLayers() {
    _treeLayer = std::make_shared<engine::Sprite>();
    _thingLayer = std::make_shared<engine::Sprite>();
    _chickLayer = std::make_shared<engine::Sprite>();
    _thingLayer->setInputEnabled(false);
    _chickLayer->setInputEnabled(false);
    addChild(_treeLayer);
    addChild(_thingLayer);
    addChild(_chickLayer);
}

void GameView::addThings() {
    auto& model = GameModel::getInstance();
    model.level = 0;
    _chickPos = model.treePosArr.front();
    _chick = engine::library().make(CHICK_MC);
    _chick->gotoAndStop(STAND_FRAME);
    _chick->setPosition(_chickPos.x, _chickPos.y);
    _chickLayer->addChild(_chick);
    for (const auto& p : model.treePosArr) {
        auto tree = engine::library().make(TREE_MC);
        tree->setPosition(p.x, p.y);
        std::weak_ptr<engine::MovieClip> weak = tree;
        scope() += tree->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this, weak](engine::Event&) {
            if (auto t = weak.lock()) onTreePress(t);
        });
        _treeLayer->addChild(tree);
        _trees.push_back(tree);
    }
    makeWave();
}

void GameView::startIdle() {
    _idleTimer = pausable().every(
        IDLE_FIRST_MS, [this] { idleTick(); }, 1);
}

void GameView::idleTick() {
    _idleTimer = pausable().every(
        IDLE_MS, [this] { idleTick(); }, 1);
    if (_chick->currentFrame() != HOP_FRAME) _chick->gotoAndStop(LOOK_FRAME);
}

void GameView::makeWave() {
    auto& model = GameModel::getInstance();
    engine::TweenOptions backOut;
    backOut.ease = engine::Ease::BackOut;
    for (const auto& p : model.getThingPos(_chickPos)) {
        auto thing = model.getThingMc();
        thing->setPosition(p.x, p.y);
        thing->setInputEnabled(false);
        thing->setScale(0);
        _thingLayer->addChild(thing);
        _tweenList.push_back(scope().tween(thing, POP_IN_SECONDS, {{"scaleX", 1}, {"scaleY", 1}}, backOut));
    }
}

engine::MovieClipPtr GameView::hopClip() const { return childClip(_chick); }

void GameView::onTreePress(const engine::MovieClipPtr& tree) {
    if (destroyed()) return;
    auto self = shared_from_this();  // a sent event may end the round
    const engine::Point to{tree->x(), tree->y()};
    // The chick faces the tree pressed, allowed or not (its art looks to the right).
    _chick->setScaleX(to.x >= _chickPos.x ? 1 : -1);
    if (!GameModel::canHop(_chickPos, to)) {
        playEffect(SOUND_WRONG);
        showCross(to);
        return;
    }
    _chick->gotoAndStop(HOP_FRAME);
    if (auto hop = hopClip()) hop->gotoAndPlay(HOP_CLIP_FROM);
    watchHop();
    // A hop still under way ends at once where it was heading, and eats there.
    _chick->setPosition(_chickPos.x, _chickPos.y);
    eat();
    if (destroyed()) return;
    // Its landing (sound and eating) is done with: the move is killed before it ends.
    engine::Tween::killTweensOf(_chick.get());
    _chickPos = to;
    engine::TweenOptions move;
    move.onComplete = [this] {
        playEffect(SOUND_ON_TREE);
        eat();
    };
    _tweenList.push_back(scope().tween(_chick, HOP_SECONDS, {{"x", to.x}, {"y", to.y}}, move));
}

void GameView::eat() {
    auto self = shared_from_this();
    engine::MovieClipPtr insect;
    for (const auto& c : _thingLayer->children()) {
        if (c->x() == _chickPos.x && c->y() == _chickPos.y) {
            insect = std::dynamic_pointer_cast<engine::MovieClip>(c);
            if (insect) break;
        }
    }
    if (!insect) return;
    engine::Tween::killTweensOf(insect.get());
    _thingLayer->removeChild(insect);
    ++_eatNum;
    ++_currentScore;
    playEffect(SOUND_EAT_INSECTS);
    if (!reportScore({{ACH_EATEN_A, 1, true},
                      {ACH_EATEN_B, 1, true},
                      {ACH_SCORE_A, _currentScore, false},
                      {ACH_SCORE_B, _currentScore, false}}))
        return;
    auto& model = GameModel::getInstance();
    if (model.thingCount <= 0 || _eatNum % model.thingCount != 0) return;
    // The wave is eaten: what a pause stops from now on belongs to the next one.
    _tweenList.clear();
    model.level = model.levelAfter(model.level);
    grantBonus();
    makeWave();
}

void GameView::showCross(engine::Point at) {
    auto mark = engine::library().make(CHA_MC);
    mark->setPosition(at.x, at.y);
    mark->setInputEnabled(false);
    addChild(mark);
    // It plays once: gone at its last frame (or as soon as its art takes it away itself).
    scope().whenAtEnd(mark, {}, true);
}

void GameView::watchHop() {
    _hopWatch.disconnect();
    _hopWatch = scope().onFrame([this] {
        auto hop = hopClip();
        if (hop && !hop->atLastFrame()) return;
        if (hop) hop->stop();
        _hopWatch.disconnect();
        _chick->gotoAndStop(STAND_FRAME);
    });
}

void GameView::onStop() {
    _tweenList.erase(
        std::remove_if(_tweenList.begin(), _tweenList.end(), [](const engine::TweenHandle& t) { return !t.active(); }),
        _tweenList.end());
    for (auto& t : _tweenList) t.pause();
    if (_chick)
        for (const auto& c : _chick->children())
            if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c)) clip->stop();
}

void GameView::onResume() {
    for (auto& t : _tweenList) t.resume();
    if (_chick)
        for (const auto& c : _chick->children())
            if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c); clip && clip->currentFrame() != 1)
                clip->play();
}

void GameView::onDestroy() {
    _hopWatch.disconnect();
    if (_idleTimer) _idleTimer->stop();
    if (_chick) engine::Tween::killTweensOf(_chick.get());
    if (_thingLayer)
        for (const auto& c : _thingLayer->children()) engine::Tween::killTweensOf(c.get());
    _tweenList.clear();
    _trees.clear();
}

}  // namespace zorvik::game_7
