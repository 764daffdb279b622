/*
 * Flips a sound setting in the running sound manager and in the model, then has the user data
 * store it.
 */
#include "game/ui/SoundSwitches.h"

#include "game/Game.h"
#include "game/model/GameModel.h"
#include "sound/SoundManager.h"

namespace zorvik {

void SoundSwitches::flipMusic() {
    GameModel& model = GameModel::getInstance();
    // Read before the state changes; turning music on then resumes from the track and position
    // that the manager remembers.
    const bool on = !SoundManager::bgMusicState();
    model.setBgMusicState = !model.setBgMusicState;
    // Turning the state off stops the track and remembers where it was.
    SoundManager::setBgMusicState(on);
    if (on) SoundManager::playBgMusic("", SoundManager::lastDeClazz(), SoundManager::lastDePosition());
    Game::getInstance().userData().setSoundLuck();
}

void SoundSwitches::flipEffects() {
    GameModel& model = GameModel::getInstance();
    SoundManager::setGameMusicState(!SoundManager::gameMusicState());
    model.setGameMusicState = !model.setGameMusicState;
    Game::getInstance().userData().setSoundLuck();
}

}  // namespace zorvik
