#pragma once
// A real mini-game for driving the round runner: an AbstractMiniGame entry class and a view that
// follows the view pattern in miniature. The view is a full-stage board with a clock and pause and
// help buttons; a press on the board starts the clock, scores `scorePerPress` and sends whatever
// achievement counts the test scripted; the clock's run-out pauses the view and sends "game_over".
// A duel variant ends with ActionEvent2 when the test says so.
#include <engine/Event.h>
#include <engine/Runtime.h>
#include <engine/Sprite.h>
#include <engine/Time.h>

#include "ConstVar.h"
#include "events/AchCount.h"
#include "events/ActionEvent.h"
#include "events/ActionEvent2.h"
#include "events/InfoEvent.h"
#include "mini/AbstractMiniGame.h"
#include "view/NumUtils.h"
#include "view/TimeView.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvik::testing {

struct TestGameModel {
    bool isStop = false;
};

class TestGameView : public engine::Sprite, public IMiniGameView {
public:
    static constexpr int POLL_MS = 20;
    static constexpr double STOP_X = 1118, STOP_Y = 18, HELP_X = 962, HELP_Y = 18, BUTTON_SIZE = 100;

    TestGameView(std::shared_ptr<TestGameModel> model, int startMs) : model_(std::move(model)), startMs_(startMs) {}

    // What the test scripts.
    int scorePerPress = 1;
    std::function<std::vector<AchCount>(int score)> achOnPress;
    std::function<void()> onStop;  // called inside stop(), after the flag is set
    int inits = 0;
    int destroys = 0;

    void init() override {
        ++inits;
        model_->isStop = false;
        auto board = std::make_shared<engine::Sprite>();
        board->setName("board");
        board->graphics().beginFill(0xBFE8FF);
        board->graphics().drawRect(0, 0, 1280, 800);
        addChild(board);
        clock_ = std::make_shared<TimeView>(startMs_, NumUtils::FONT_1, TimeView::POINT_MC,
                                            std::vector<std::string>{NumUtils::FONT_4, NumUtils::FONT_5},
                                            TimeView::SOUND_COUNT_DOWN);
        clock_->setPosition(134, 67);
        addChild(clock_);
        stopBtn_ = button("stopMc", STOP_X, STOP_Y, 0xFF5A5F);
        helpBtn_ = button("helpMc", HELP_X, HELP_Y, 0x4FB3FF);
        scope_ += stopBtn_->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) { stop(); });
        scope_ += helpBtn_->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) { stop(true); });
        scope_ += addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event& e) { onPress(e); });
    }

    void stop(bool help = false, bool notify = true) override {
        model_->isStop = true;
        if (onStop) onStop();
        if (poll_) poll_->stop();
        if (clock_) clock_->stop();
        if (notify) dispatchEvent(engine::Event(help ? ConstVar::GAME_HELP : ConstVar::GAME_STOP));
    }
    void resume() override {
        model_->isStop = false;
        if (clock_) clock_->resume();
        if (clicked_ && poll_) poll_->start();
    }
    void addTime(int ms) override {
        if (clock_) clock_->addTime(ms, NumUtils::FONT_1, true);
    }
    void destroy() override {
        ++destroys;
        scope_.clear();
        poll_.reset();
        if (clock_) clock_->destroy();
        removeChildren();
    }

    // Sets the score and sends it, as a game does after each change.
    void setScore(int score) {
        score_ = score;
        dispatchEvent(ActionEvent(ConstVar::GAME_SCORE_CHANGE, score_));
    }
    // The duel's ending.
    void endDuel(int result, int state) {
        stop(false, false);
        dispatchEvent(ActionEvent2(ConstVar::GAME_OVER, result, state));
    }
    int score() const { return score_; }
    bool clicked() const { return clicked_; }
    int remaining() const { return clock_ ? clock_->totalTime() : 0; }
    const std::shared_ptr<TimeView>& clock() const { return clock_; }

private:
    std::shared_ptr<engine::Sprite> button(const char* name, double x, double y, uint32_t color) {
        auto b = std::make_shared<engine::Sprite>();
        b->setName(name);
        b->graphics().beginFill(color);
        b->graphics().drawRect(0, 0, BUTTON_SIZE, BUTTON_SIZE);
        b->setPosition(x, y);
        addChild(b);
        return b;
    }
    void onPress(engine::Event& e) {
        if (model_->isStop) return;
        if (e.target() == stopBtn_.get() || e.target() == helpBtn_.get()) return;
        if (!clicked_) {
            clicked_ = true;
            startStamp_ = engine::getTimer();
            poll_ = scope_.timer(POLL_MS);
            scope_ += poll_->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { tick(); });
            poll_->start();
        }
        score_ += scorePerPress;
        dispatchEvent(ActionEvent(ConstVar::GAME_SCORE_CHANGE, score_));
        if (achOnPress)
            for (auto& a : achOnPress(score_)) dispatchEvent(InfoEvent(ConstVar::SEND_NEW_COUNT, a));
    }
    void tick() {
        if (clock_->start(startStamp_, NumUtils::FONT_1) > 0) return;
        stop(false, false);
        dispatchEvent(ActionEvent(ConstVar::GAME_OVER, score_));
    }

    std::shared_ptr<TestGameModel> model_;
    int startMs_;
    int score_ = 0;
    bool clicked_ = false;
    int64_t startStamp_ = 0;
    std::shared_ptr<TimeView> clock_;
    std::shared_ptr<engine::Sprite> stopBtn_, helpBtn_;
    std::shared_ptr<engine::Timer> poll_;
    engine::Scope scope_;
};

class TestMiniGame : public AbstractMiniGame {
public:
    explicit TestMiniGame(std::shared_ptr<TestGameModel> model, int startMs = 20000)
        : AbstractMiniGame(model), model_(model), startMs_(startMs) {}

    // Set up each new view before it is built.
    std::function<void(TestGameView&)> configure;
    int starts = 0;

    void start() override {
        ++starts;
        auto view = std::make_shared<TestGameView>(model_, startMs_);
        if (configure) configure(*view);
        _gameView = view;
        init();
    }
    std::shared_ptr<TestGameView> view() const { return std::dynamic_pointer_cast<TestGameView>(_gameView); }
    const std::shared_ptr<TestGameModel>& model() const { return model_; }

private:
    std::shared_ptr<TestGameModel> model_;
    int startMs_;
};

}  // namespace zorvik::testing
