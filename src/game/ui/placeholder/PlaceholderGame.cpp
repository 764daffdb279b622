/*
 * Plays a round without rules of its own: the view's buttons change the score, ask for a pause or
 * end the round. start() builds the view, dispose() drops it, and stop() and resume() act only
 * while it exists, sharing isStop_.
 */
#include "game/ui/placeholder/PlaceholderGame.h"

#include <engine/Event.h>
#include <engine/TextField.h>

#include "game/model/GameModel.h"
#include "game/module/GameModule.h"
#include "game/ui/placeholder/PlaceholderLabel.h"
#include "game/ui/placeholder/PlaceholderScreen.h"

namespace zorvik {

namespace {
constexpr int DUEL_CODE = 10009;
constexpr int SCORE_STEP = 10;
}  // namespace

// Code 10009 gives the name game_9.
PlaceholderGame::PlaceholderGame(int code) : code_(code) { setName("game_" + std::to_string(code - 10000)); }

void PlaceholderGame::start() {
    // Without this a second start would leave the old view on the stage.
    dispose();
    score_ = 0;
    isStop_ = false;
    std::vector<PlaceholderScreen::Action> actions = {
        {"score +10",
         [this] {
             score_ += SCORE_STEP;
             if (scoreText_) scoreText_->setText("score " + std::to_string(score_));
         }},
        {"pause", [this] { stop(false, true); }},
        {"help", [this] { stop(true, true); }},
        {"time up",
         [this] {
             // Stored first, so the model holds this round's score when the module is disposed.
             GameModel::getInstance().gameScore = score_;
             GameModule::getInstance().disposModule(code_ == DUEL_CODE ? 1 : 0);
         }},
    };
    view_ = std::make_shared<PlaceholderScreen>(name(), std::move(actions), 0x9ED9F5, false);
    scoreText_ = std::dynamic_pointer_cast<engine::TextField>(PlaceholderLabel::make("score 0", 40, 0x3B2A10));
    if (scoreText_) {
        scoreText_->setPosition(560, 330);
        view_->addChild(scoreText_);
    }
    addChild(view_);
}

void PlaceholderGame::dispose() {
    if (!view_) return;
    view_->destroy();
    view_->removeFromParent();
    view_.reset();
    scoreText_.reset();
}

void PlaceholderGame::stop(bool help, bool notify) {
    // A second stop returns here, so one pause sends at most one event.
    if (!view_ || isStop_) return;
    isStop_ = true;
    if (notify) dispatchEvent(engine::Event(help ? "game_help" : "game_stop"));
}

void PlaceholderGame::resume() {
    if (view_) isStop_ = false;
}

}  // namespace zorvik
