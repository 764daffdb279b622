#include "game/module/GameModule.h"

#include <engine/DisplayObjectContainer.h>

#include "game/Game.h"
#include "game/layer/LayerManger.h"
#include "game/model/GameModel.h"
#include "game/ui/manager/UIManager.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

namespace zorvik {

void GameModule::dealModule(const engine::DisplayObjectPtr& game) {
    GameModel& model = GameModel::getInstance();
    const int index = model.currentGameCode - GlobalVars::MIN_GAME_CODE;
    const int played = model.userVo.isPlayed(index);

    module = std::dynamic_pointer_cast<IMiniGame>(game);
    gameEvents_.clear();
    if (!module) return;
    gameEvents_ += game->addEventListener("game_stop", [](engine::Event&) { UIManager::getInstance().addStopMenuUI(); });
    gameEvents_ += game->addEventListener("game_help", [](engine::Event&) { UIManager::getInstance().addHelpUI(); });

    moduleStart();

    if (played == 0) {
        Game::getInstance().userData().writePlayedArr(index, 1);
        module->stop(false, false);
        UIManager::getInstance().addHelpUI();
    }
}

void GameModule::moduleStart() {
    if (!module) return;
    GameModel::getInstance().currentStep = "game";
    SoundManager::playBgMusic("", SoundManager::SOUND_MISSION_1);
    module->start();
    GameModel::getInstance().unlockNewAch.clear();
}

void GameModule::disposModule(int type) {
    LayerManger::getInstance().gameLayer()->removeChildren();
    if (module) {
        gameEvents_.clear();
        module->dispose();
        module.reset();
    }
    UIManager::getInstance().addEndUI(GameModel::getInstance().gameScore, type);
}

// The continue countdown arrives with the extra-time flow; until then there is nothing to pause.
void GameModule::stopCountDown() {}
void GameModule::resumeCountDown() {}

}  // namespace zorvik
