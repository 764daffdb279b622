#include "game/miniGame/game_15/view/GameView.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Runtime.h>

#include "game/miniGame/game_15/model/GameModel.h"
#include "view/NumUtils.h"

namespace zorvik::game_15 {

PatternSettings GameView::patternSettings() {
    // The first pointer down anywhere but on the pause and help buttons; it also shows the first
    // sum (onFirstPress) and is never judged as an answer.
    // Paused with the view: the ready prompt's blink (startIdle) and the chicks' reactions (held in
    // pausable() as they start).
    return {
        .startOnPointerDown = true,
        .bonusTime = ADD_TIME,  // every fifth right answer in a row
        .touchPointMode = true,
        .layout = PatternSettings::Template::Second,
        .background = BACK_MC,
    };
}

void GameView::addLayers() {
    _chickLayer = std::make_shared<engine::Sprite>();
    _sumLayer = std::make_shared<engine::Sprite>();
    _buttonLayer = std::make_shared<engine::Sprite>();
    _scoreLayer = std::make_shared<engine::Sprite>();
    for (auto& layer : {_chickLayer, _sumLayer, _buttonLayer, _scoreLayer}) _elementLayer->addChild(layer);
    // Only the answer buttons take presses of their own; everything else lets them reach the view.
    for (auto& layer : {_chickLayer, _sumLayer, _scoreLayer}) layer->setMouseChildren(false);
}

void GameView::addThings() {
    _chicks = {engine::library().make(CHICK_1), engine::library().make(CHICK_2)};
    _chicks[0]->setPosition(CHICK_1_X, CHICK_Y);
    _chicks[1]->setPosition(CHICK_2_X, CHICK_Y);
    for (auto& chick : _chicks) {
        chick->gotoAndStop(1);
        _chickLayer->addChild(chick);
    }

    // Question marks in the three number places until the first press.
    for (int place : {0, 2, 4}) {
        auto wen = engine::library().make(WEN_MC);
        wen->setPosition(ROW_X + place * ROW_STEP, ROW_Y);
        _sumLayer->addChild(wen);
    }
    addSigns();

    _gouMc = engine::library().make(GOU_MC);
    _gouMc->setPosition(CHICK_1_X, BUTTON_Y);
    _chaMc = engine::library().make(CHA_MC);
    _chaMc->setPosition(CHICK_2_X, BUTTON_Y);
    for (auto& [button, saysRight] : {std::pair{_gouMc, true}, std::pair{_chaMc, false}}) {
        button->gotoAndStop(1);
        _buttonLayer->addChild(button);
        hookButton(button, saysRight);
    }

    showScore();

    _readyTxt = engine::library().make(READY_TXT_MC);
    _readyTxt->setPosition(READY_X, READY_Y);
    _readyTxt->setInputEnabled(false);
    _buttonLayer->addChild(_readyTxt);
    _correctTxt = engine::library().make(CORRECT_TXT_MC);
    _correctTxt->setPosition(LABEL_X, SCORE_Y);
    _correctTxt->setInputEnabled(false);
    _buttonLayer->addChild(_correctTxt);
}

void GameView::startIdle() {
    engine::TweenOptions blink;
    blink.repeat = -1;
    blink.yoyo = true;
    _blink = scope().tween(_readyTxt, BLINK_SECONDS, {{"alpha", 0}}, blink);
    pauseWithView(_blink);
    // Hooked after the pattern's own clock start, so by the time this runs a first press that
    // counts (none on the pause or help buttons, none under a pause) has started the clock.
    scope() += addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) {
        if (_isOnce && _isClicked) onFirstPress();
    });
}

void GameView::hookButton(const engine::MovieClipPtr& button, bool saysRight) {
    std::weak_ptr<engine::MovieClip> weak = button;
    // The press reaches the button before the view: the round's first press finds _isOnce still set
    // and is not judged.
    scope() += button->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this, weak, saysRight](engine::Event&) {
        auto b = weak.lock();
        // A paused round (time-up included) judges nothing: its score has gone to the runner.
        if (!b || _isOnce || paused() || destroyed()) return;
        b->gotoAndStop(2);
        onAnswer(saysRight);
    });
    // Up again on release over it, and also when the pointer slides off it, so a button never
    // stays pressed-looking after a press that ended elsewhere.
    for (const char* type : {engine::MouseEvent::MOUSE_UP, engine::MouseEvent::MOUSE_OUT}) {
        scope() += button->addEventListener(type, [weak](engine::Event&) {
            if (auto b = weak.lock()) b->gotoAndStop(1);
        });
    }
}

void GameView::onFirstPress() {
    _isOnce = false;
    _blink.kill();
    if (_readyTxt) _readyTxt->removeFromParent();
    makeSum();
}

void GameView::onAnswer(bool saysRight) {
    auto self = shared_from_this();  // a sent event may end the round
    const bool right = saysRight == (_guestNum == _result);
    if (right) {
        playEffect(SOUND_CORRECT);
        ++_correctNum;
        ++_correctCount;
        if (_correctCount % STREAK_FOR_BONUS == 0) grantBonus();
        sendAchCount(ACH_RIGHT_A, 1, true);
        if (destroyed()) return;
        sendAchCount(ACH_RIGHT_B, 1, true);
        if (destroyed()) return;
        sendAchCount(ACH_SCORE_A, _currentScore + 1, false);
        if (destroyed()) return;
        sendAchCount(ACH_SCORE_B, _currentScore + 1, false);
        if (destroyed()) return;
    } else {
        playEffect(SOUND_WRONG);
        --_correctNum;
        _correctCount = 0;
    }
    react(saysRight ? 0 : 1);
    if (_correctNum < 0) _correctNum = 0;
    _currentScore = _correctNum;
    sendScore();
    if (destroyed()) return;
    showScore();
    makeSum();
}

void GameView::addSigns() {
    auto plus = engine::library().make(ADDITION_MC);
    plus->setPosition(ROW_X + ROW_STEP, ROW_Y);
    auto equal = engine::library().make(EQUAL_MC);
    equal->setPosition(ROW_X + 3 * ROW_STEP, ROW_Y);
    _sumLayer->addChild(plus);
    _sumLayer->addChild(equal);
}

void GameView::makeSum() {
    auto& model = GameModel::getInstance();
    _sumLayer->removeChildren();
    _num1 = model.getNum(NUM_MIN, NUM_MAX);
    _num2 = model.getNum(NUM_MIN, NUM_MAX);
    _result = model.checkAddResult(_num1, _num2);
    if (engine::random() < RIGHT_PROPOSAL_ODDS)
        _guestNum = model.getRandNotCotainNum(_result, _result - 1, _result + 1);
    else _guestNum = _result;

    const int numbers[] = {_num1, _num2, _guestNum};
    for (int i = 0; i < 3; ++i) {
        auto row = NumUtils::showNum(numbers[i], DIGIT_SPACING, NumUtils::FONT_1, "center");
        row->setPosition(ROW_X + 2 * i * ROW_STEP, ROW_Y);
        _sumLayer->addChild(row);
    }
    addSigns();
}

void GameView::showScore() {
    _scoreLayer->removeChildren();
    auto row = NumUtils::showNum(_currentScore, DIGIT_SPACING, NumUtils::FONT_1, "center");
    row->setPosition(SCORE_X, SCORE_Y);
    _scoreLayer->addChild(row);
}

engine::MovieClipPtr GameView::reactionOf(const engine::MovieClipPtr& chick) { return childClip(chick, 1); }

void GameView::react(size_t i) {
    auto& chick = _chicks[i];
    chick->gotoAndStop(2);
    if (auto clip = reactionOf(chick)) {
        clip->gotoAndPlay(1);
        pausable().hold(clip);
    }
    if (_chickWatch[i].connected()) return;
    std::weak_ptr<engine::MovieClip> weak = chick;
    _chickWatch[i] = scope().onFrame([weak] {
        auto c = weak.lock();
        auto clip = reactionOf(c);
        if (!clip || !clip->atLastFrame()) return;
        clip->stop();
        c->gotoAndStop(1);
    });
}

void GameView::onDestroy() {
    for (auto& watch : _chickWatch) watch.disconnect();
    _blink.kill();
}

}  // namespace zorvik::game_15
