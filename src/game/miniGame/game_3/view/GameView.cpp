#include "game/miniGame/game_3/view/GameView.h"

#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Timer.h>
#include <engine/Tween.h>

#include "game/miniGame/game_3/model/GameModel.h"

#include <algorithm>
#include <cmath>

namespace zorvik::game_3 {

PatternSettings GameView::patternSettings() {
    // Paused with the view: the idle timer only (startIdle); pop-ins and splashes run to their end.
    return {
        .startOnClick = true,   // and a press on a chick (onChickPress)
        .bonusTime = ADD_TIME,  // once per cleared grid
        .stageWait = true,
        .touchPointMode = true,
        .background = BACK_MC,
    };
}

void GameView::addLayers() {
    _chickLayer = std::make_shared<engine::Sprite>();
    addChild(_chickLayer);
    _splashLayer = std::make_shared<engine::Sprite>();
    _splashLayer->setInputEnabled(false);
    addChild(_splashLayer);
}

void GameView::addThings() {
    GameModel::getInstance().level = 0;
    buildGrid();
}

void GameView::startIdle() {
    _chickAnimTimer = pausable().every(IDLE_MS, [this] { idleTick(); });
}

void GameView::buildGrid() {
    for (auto& chick : _chickArr) dropPress(chick);
    _chickArr.clear();
    presses_.clear();
    _chickLayer->removeChildren();
    _splashLayer->removeChildren();
    _chickSameCount = 0;

    auto& model = GameModel::getInstance();
    if (model.chickPosArr.empty()) return;
    model.level = std::clamp(model.level, 0, static_cast<int>(model.chickPosArr.size()) - 1);
    const auto& positions = model.chickPosArr[static_cast<size_t>(model.level)];
    const auto pair = GameModel::getChickColor();
    engine::TweenOptions backOut;
    backOut.ease = engine::Ease::BackOut;
    int countA = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        bool sideA = engine::random() < 0.5;
        // Every grid holds both colours: the last chick goes against a grid drawn all on one side.
        if (i + 1 == positions.size() && i > 0 && (sideA ? countA == static_cast<int>(i) : countA == 0)) sideA = !sideA;
        if (sideA) ++countA;
        const int color = pair[sideA ? 0 : 1];
        const int other = pair[sideA ? 1 : 0];
        auto chick = makeChick(color, other, static_cast<int>(i), positions[i]);
        _chickLayer->addChild(chick);
        _chickArr.push_back(chick);
        chick->setScale(POP_IN_FROM_SCALE);
        scope().tween(chick, POP_IN_SECONDS, {{"scaleX", 1}, {"scaleY", 1}}, backOut);
    }
    _chickSameCount = std::min(countA, static_cast<int>(positions.size()) - countA);
}

engine::MovieClipPtr GameView::makeChick(int color, int targetColor, int index, engine::Point at) {
    auto chick = engine::library().make(chickName(color));
    chick->gotoAndStop(1);
    chick->setPosition(at.x, at.y);
    chick->set("index", index);
    chick->set("color", color);
    chick->set("targetColor", targetColor);
    std::weak_ptr<engine::MovieClip> weak = chick;
    presses_[chick.get()] = onPress(chick, [this, weak](engine::Event&) {
        if (auto c = weak.lock()) onChickPress(c);
    });
    return chick;
}

void GameView::dropPress(const engine::MovieClipPtr& chick) {
    if (!chick) return;
    if (auto it = presses_.find(chick.get()); it != presses_.end()) {
        it->second.disconnect();
        presses_.erase(it);
    }
}

void GameView::onChickPress(const engine::MovieClipPtr& chick) {
    if (destroyed() || !built()) return;
    // A board under a pause (time-up, pause menu) takes no flips: the score sent at time-up stays
    // the round's score.
    if (paused()) return;
    const int index = chick->get<int>("index", -1);
    if (index < 0 || index >= static_cast<int>(_chickArr.size()) || _chickArr[static_cast<size_t>(index)] != chick)
        return;                      // a chick already replaced by an earlier press
    auto self = shared_from_this();  // a sent event may end the round

    // The chick of the other colour takes the pressed one's place, at full size at once.
    const int color = chick->get<int>("targetColor");
    const int target = chick->get<int>("color");
    const engine::Point at{chick->x(), chick->y()};
    auto flipped = makeChick(color, target, index, at);
    const int layerIndex = _chickLayer->getChildIndex(chick.get());
    dropPress(chick);
    engine::Tween::killTweensOf(chick.get());
    chick->removeFromParent();
    if (layerIndex >= 0) _chickLayer->addChildAt(flipped, layerIndex);
    else _chickLayer->addChild(flipped);
    _chickArr[static_cast<size_t>(index)] = flipped;

    playEffect(engine::random() < 0.5 ? SOUND_CLICK_CHICK : SOUND_CLICK_CHICK2);

    if (GameModel::checkAllSame(_chickArr)) {
        clearGrid();
        if (destroyed()) return;
    } else {
        showSplash(color, at);
    }
    startTime();
}

void GameView::clearGrid() {
    auto& model = GameModel::getInstance();
    model.level = model.levelAfter(model.level);
    grantBonus();
    // The grid's worth was fixed when it was built, however many presses it took.
    const int worth = _chickSameCount;
    _currentScore += worth;
    if (!reportScore({{ACH_FLIPS_A, worth, true},
                      {ACH_FLIPS_B, worth, true},
                      {ACH_SCORE_A, _currentScore, false},
                      {ACH_SCORE_B, _currentScore, false}},
                     ScoreSent::Last))
        return;
    buildGrid();
}

void GameView::showSplash(int color, engine::Point at) {
    auto splash = engine::library().make(splashName(color));
    splash->setPosition(at.x, at.y);
    splash->setInputEnabled(false);
    _splashLayer->addChild(splash);
    splash->gotoAndPlay(1);
    scope().whenAtEnd(splash, {}, true);
}

void GameView::idleTick() {
    const int n = _chickLayer->numChildren();
    if (n <= 0) return;
    const int index = std::min(n - 1, static_cast<int>(std::floor(engine::random() * n)));
    if (auto chick = std::dynamic_pointer_cast<engine::MovieClip>(_chickLayer->getChildAt(index)))
        chick->gotoAndStop(2);
}

void GameView::onDestroy() {
    for (auto& [chick, press] : presses_) press.disconnect();
    presses_.clear();
    _chickArr.clear();
    if (_chickLayer) _chickLayer->removeChildren();
    if (_splashLayer) _splashLayer->removeChildren();
}

}  // namespace zorvik::game_3
