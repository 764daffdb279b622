/*
 * Sets up the shared stage values in the constructor, then waits for ADDED_TO_STAGE before start()
 * makes and shows the game. Resizes update GlobalVars first and then call applyScale, which reads
 * the size from there. started_ links the two paths: it keeps applyScale from reaching for the
 * game too early.
 */
#include "main/ZorvikMain.h"

#include <engine/Event.h>
#include <engine/Runtime.h>
#include <engine/Tween.h>

#include "data/CommonData.h"
#include "game/Game.h"
#include "main/GlobalVars.h"

namespace zorvik {

ZorvikMain::ZorvikMain() {
    setName("ZorvikMain");
    engine::Stage& stage = engine::Runtime::current().stage();
    connections_ += stage.addEventListener(engine::Event::RESIZE, [this](engine::Event&) {
        GlobalVars::STAGE_WIDTH = GlobalVars::stage->stageWidth();
        GlobalVars::STAGE_HEIGHT = GlobalVars::stage->stageHeight();
        applyScale();
    });
    GlobalVars::stage = &stage;
    stage.setStageFocusRect(false);
    GlobalVars::STAGE_WIDTH = stage.stageWidth();
    GlobalVars::STAGE_HEIGHT = stage.stageHeight();
    CommonData::BACK_WIDTH = GlobalVars::BACK_WIDTH;
    CommonData::BACK_HEIGHT = GlobalVars::BACK_HEIGHT;
    connections_ += addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event&) { start(); });
}

ZorvikMain::~ZorvikMain() {
    // The stage goes with the run; nothing may point at it afterwards.
    GlobalVars::stage = nullptr;
}

void ZorvikMain::start() {
    // Being added to the stage again must not initialise the game or run its fade a second time.
    if (started_) return;
    started_ = true;
    auto game = Game::getInstancePtr();
    game->init();
    // Made transparent before it is added, so the fade starts from nothing.
    game->setAlpha(0);
    addChild(game);
    engine::TweenOptions opts;
    opts.ease = engine::Ease::Linear;
    engine::Tween::to(game, FADE_IN_SECONDS, {{"alpha", 1}}, opts);
    applyScale();
}

void ZorvikMain::applyScale() {
    if (!started_) return;  // a resize before the game exists only records the size
    auto& game = Game::getInstance();
    // A 1920 x 1200 stage gives 1.5 on both axes.
    game.setScaleX(static_cast<double>(GlobalVars::STAGE_WIDTH) / GlobalVars::BACK_WIDTH);
    game.setScaleY(static_cast<double>(GlobalVars::STAGE_HEIGHT) / GlobalVars::BACK_HEIGHT);
}

}  // namespace zorvik
