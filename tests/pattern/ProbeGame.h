#pragma once
// A small game of the second template, for the pattern's own suite: a square on the element layer
// that scores on every press and earns a bonus every third one; its clock starts at a pointer
// down anywhere. It exercises the settings game_1 does not use: no stage wait, the pointer-down
// trigger, the five layers and a bonus placed where it was earned.
#include <engine/Sprite.h>

#include "main/Singleton.h"
#include "mini/AbstractMiniGame.h"
#include "mini/MiniGameModel.h"
#include "mini/MiniGameView.h"

#include <memory>

namespace zorvik::testing {

struct ProbeModel : MiniGameModel, Singleton<ProbeModel> {};

class ProbeView : public MiniGameView {
public:
    static constexpr int BONUS = 2000;
    static constexpr double SQUARE_X = 560, SQUARE_Y = 360, SQUARE_SIZE = 160;

    static PatternSettings patternSettings() {
        PatternSettings s;
        s.layout = PatternSettings::Template::Second;
        s.startOnPointerDown = true;
        s.bonusTime = BONUS;
        s.timeAddPosition = {0, 0};
        return s;
    }
    ProbeView() : MiniGameView(ProbeModel::getInstancePtr(), patternSettings()) {}

    std::shared_ptr<engine::Sprite> square;

protected:
    void addBackground() override {
        auto back = std::make_shared<engine::Sprite>();
        back->graphics().beginFill(0xCDEBFF);
        back->graphics().drawRect(0, 0, 1280, 800);
        _backLayer->addChild(back);
    }
    void addThings() override {
        square = std::make_shared<engine::Sprite>();
        square->graphics().beginFill(0xFF9F1C);
        square->graphics().drawRect(0, 0, SQUARE_SIZE, SQUARE_SIZE);
        square->setPosition(SQUARE_X, SQUARE_Y);
        _elementLayer->addChild(square);
        onPress(square, [this](engine::Event&) {
            ++_currentScore;
            sendScore();
            if (_currentScore % 3 == 0) grantBonus(BONUS, {SQUARE_X, SQUARE_Y});
            startTime();
        });
    }
};

class ProbeGame : public AbstractMiniGame {
public:
    ProbeGame() : AbstractMiniGame(ProbeModel::getInstancePtr()) {}
    void start() override {
        _gameView = std::make_shared<ProbeView>();
        init();
    }
};

}  // namespace zorvik::testing
