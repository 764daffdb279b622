/*
 * Moves the belts in steps, one for each right press, and keeps _canDown false until the step is
 * over. startStep adds an egg and a box and starts the egg moves; when the last of these ends,
 * fruitMoved calls moveBoxes, and boxMoved opens the buttons again after the last box slide. Both
 * phases compare completions with the number of moves started, so a move counted wrongly would
 * stall the step or end it early. The front egg is the first child of its layer, which relies on
 * new eggs being appended and the boxed one being removed before the next press.
 */
#include "game/miniGame/game_6/view/GameView.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Tween.h>

#include "game/miniGame/game_6/model/GameModel.h"

#include <string>
#include <tuple>

namespace zorvik::game_6 {

PatternSettings GameView::patternSettings() {
    // Paused with the view: the belt tweens of a running step (stepTween).
    return {
        .startOnPointerDown = true,  // a press on a colour button starts it too, and is judged
        .bonusTime = ADD_TIME,       // after 10 boxed eggs, then 11 more, 12 more ...
        .background = BACK_MC,
    };
}

engine::MovieClipPtr GameView::button(int type) const {
    // Relies on addThings adding the buttons in the order 1 to 5: type 3 stands at index 2.
    return type >= 1 && type <= static_cast<int>(buttons_.size()) ? buttons_[type - 1] : nullptr;
}

void GameView::addLayers() {
    // Bottom to top: buttons, eggs, boxes (a landed egg stands behind its box).
    _btnLayer = std::make_shared<engine::Sprite>();
    _fruitLayer = std::make_shared<engine::Sprite>();
    _boxLayer = std::make_shared<engine::Sprite>();
    addChild(_btnLayer);
    addChild(_fruitLayer);
    addChild(_boxLayer);
}

void GameView::addThings() {
    for (int type : GameModel::types()) addButton(type);
    // Front egg first, at x 550, 730, 910, 1090 and 1270, so child order is belt order.
    for (int i = 0; i < FRUIT_COUNT; ++i) addFruit(FRUIT_X + FRUIT_GAP * i);
    for (int i = 0; i < BOX_COUNT; ++i) addBox(BOX_X + BOX_GAP * i);
}

void GameView::addButton(int type) {
    auto btn = engine::library().make(BUTTON_PREFIX + std::to_string(type));
    btn->gotoAndStop(1);
    btn->setPosition(BUTTON_X + BUTTON_GAP * (type - 1), BUTTON_Y);
    btn->set("type", type);
    btn->setCacheAsBitmap(true);
    btn->setMouseChildren(false);
    _btnLayer->addChild(btn);
    buttons_.push_back(btn);
    // The listeners hold the button weakly, so it does not keep itself alive through them.
    std::weak_ptr<engine::MovieClip> weak = btn;
    scope() += btn->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this, weak](engine::Event&) {
        if (auto b = weak.lock()) onButtonDown(b);
    });
    auto up = [weak](engine::Event&) {
        if (auto b = weak.lock()) b->gotoAndStop(1);
    };
    scope() += btn->addEventListener(engine::MouseEvent::MOUSE_UP, up);
    scope() += btn->addEventListener(engine::MouseEvent::MOUSE_OUT, up);
}

engine::MovieClipPtr GameView::addFruit(double x) {
    auto& model = GameModel::getInstance();
    const int type = model.getNextType(_lastFruitType);
    // Remembers the egg at the back of the belt, the one the next egg will stand beside.
    _lastFruitType = type;
    auto fruit = engine::library().make(model.getFruitClazz(type));
    fruit->set("type", type);
    fruit->setPosition(x, FRUIT_Y);
    _fruitLayer->addChild(fruit);
    return fruit;
}

engine::MovieClipPtr GameView::addBox(double x) {
    auto box = engine::library().make(BOX_MC);
    box->gotoAndStop(1);
    box->setPosition(x, BOX_Y);
    _boxLayer->addChild(box);
    return box;
}

void GameView::onButtonDown(const engine::MovieClipPtr& button) {
    // A step still running, or a paused board: the buttons do nothing, not even look pressed.
    if (!_canDown || paused() || destroyed()) return;
    // A wrong colour looks pressed too; the up and out listeners set the frame back.
    button->gotoAndStop(2);
    if (_fruitLayer->numChildren() == 0) return;
    auto front = std::dynamic_pointer_cast<engine::MovieClip>(_fruitLayer->getChildAt(0));
    if (front && front->get<int>("type") == button->get<int>("type")) startStep(front);
    // Another colour: nothing else happens.
}

engine::TweenHandle GameView::stepTween(const engine::DisplayObjectPtr& target, double seconds, engine::PropertyList to,
                                        engine::TweenOptions options) {
    options.ease = engine::Ease::Linear;
    auto tween = scope().tween(target, seconds, std::move(to), std::move(options));
    pauseWithView(tween);
    // Kept so that onDestroy can kill whatever is still running.
    _tweens.push_back(tween);
    return tween;
}

void GameView::startStep(const engine::MovieClipPtr& front) {
    _canDown = false;
    _fruitMoveCount = 0;
    _boxMoveCount = 0;
    fruitMoves_ = 0;
    boxMoves_ = 0;
    // Added before the children are read below, so the new egg slides in with the rest, from 550 +
    // 5 * 180 = 1450 to 1270.
    addFruit(FRUIT_X + FRUIT_GAP * FRUIT_COUNT);
    _frontFruit = front;
    // The rest of the belt moves one place on.
    const auto eggs = _fruitLayer->children();
    for (auto& egg : eggs) {
        if (egg == front) continue;
        engine::TweenOptions slide;
        slide.onComplete = [this] { fruitMoved(); };
        stepTween(egg, MOVE_SECONDS, {{"x", egg->x() - FRUIT_GAP}}, slide);
        ++fruitMoves_;
    }
    // The front egg hops over into the waiting box, upright all the way.
    engine::TweenOptions hop;
    hop.path = {{{"x", front->x() + HOP_VIA_DX}, {"y", front->y() + HOP_VIA_DY}}};
    // Scoring comes first, and if a sent event ends the round, fruitMoved is skipped so that no
    // box slide starts on a destroyed view.
    hop.onComplete = [this] {
        auto self = shared_from_this();  // a sent event may end the round
        fruitBoxed();
        if (destroyed()) return;
        fruitMoved();
    };
    stepTween(front, MOVE_SECONDS, {{"x", LAND_X}, {"y", LAND_Y}}, hop);
    // With the belt of five, that makes five slides and one hop: six moves to wait for.
    ++fruitMoves_;
    // The new box waits at 276 + 3 * 400 = 1476 until moveBoxes brings it on to 1076.
    addBox(BOX_X + BOX_GAP * BOX_COUNT);
}

void GameView::fruitBoxed() {
    playEffect(SOUND_EGG_TO_BOX);
    ++_currentScore;
    if (!reportScore({{ACH_BOXED_A, 1, true},
                      {ACH_BOXED_B, 1, true},
                      {ACH_SCORE_A, _currentScore, false},
                      {ACH_SCORE_B, _currentScore, false}}))
        return;
    // The space grows by one after each bonus, so bonuses fall at 10, 21 and 33 boxed eggs in all.
    if (++_c >= _clockSpace) {
        grantBonus();
        ++_clockSpace;
        _c = 0;
    }
}

void GameView::fruitMoved() {
    if (++_fruitMoveCount == fruitMoves_) moveBoxes();
}

void GameView::moveBoxes() {
    const auto boxes = _boxLayer->children();
    if (boxes.empty()) {
        _canDown = true;
        _tweens.clear();
        return;
    }
    if (auto filled = std::dynamic_pointer_cast<engine::MovieClip>(boxes.front())) filled->gotoAndStop(2);
    boxMoves_ = static_cast<int>(boxes.size());
    for (auto& b : boxes) {
        std::weak_ptr<engine::MovieClip> weak = std::dynamic_pointer_cast<engine::MovieClip>(b);
        engine::TweenOptions slide;
        slide.onComplete = [this, weak] {
            if (auto box = weak.lock()) boxMoved(box);
        };
        stepTween(b, MOVE_SECONDS, {{"x", b->x() - BOX_GAP}}, slide);
    }
    // Not counted in boxMoves_. It needs 0.2 seconds against the boxes' 0.15, so the egg is only
    // near 273 - 300 = -27 when the box arrives, and boxMoved cuts the ride short.
    if (_frontFruit) stepTween(_frontFruit, BOXED_FRUIT_SECONDS, {{"x", _frontFruit->x() - BOX_GAP}}, {});
}

void GameView::boxMoved(const engine::MovieClipPtr& box) {
    // Only the filled box ends below 0, at 276 - 400 = -124; the next one stops at 276, ready for
    // an egg.
    if (box->x() < 0) {
        // The filled box has left the board, and its egg with it.
        box->removeFromParent();
        if (_frontFruit) {
            engine::Tween::killTweensOf(_frontFruit.get());
            _frontFruit->removeFromParent();
        }
    }
    if (++_boxMoveCount == boxMoves_) {
        // By now the boxed egg has left its layer, so the first child is the new front egg.
        _canDown = true;
        _tweens.clear();
    }
}

void GameView::onDestroy() {
    // Killed before the layers are emptied, so that no completion callback carries the step on.
    for (auto& t : _tweens) t.kill();
    _tweens.clear();
    buttons_.clear();
    _frontFruit.reset();
    for (auto& layer : {_btnLayer, _fruitLayer, _boxLayer})
        if (layer) layer->removeChildren();
}

}  // namespace zorvik::game_6
