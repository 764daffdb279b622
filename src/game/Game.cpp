/*
 * Starts the game's parts in order and ties sound, saving and the round's countdown to the
 * application's life cycle. init() loads the save before the model and the UI use it, then
 * subscribes to the carrier and the application. Two sets of sound switches work together: the
 * model holds what is wanted and SoundManager what applies now. Deactivation silences only the
 * latter, so activation can restore it from the former.
 */
#include "game/Game.h"

#include <engine/Carrier.h>
#include <engine/Event.h>
#include <engine/Runtime.h>
#include <engine/StatusEvent.h>
#include <engine/Store.h>

#include "game/define/Define.h"
#include "game/layer/LayerManger.h"
#include "game/model/GameModel.h"
#include "game/module/GameModule.h"
#include "game/ui/manager/UIManager.h"
#include "sound/SoundManager.h"

namespace zorvik {

namespace {
void soundOff() {
    SoundManager::setBgMusicState(false);
    SoundManager::setGameMusicState(false);
}
}  // namespace

Game::Game() : userData_(std::make_unique<UserData>()) { setName("Game"); }

void Game::init() {
    GameModel& model = GameModel::getInstance();
    Define::init();
    userData_->initData(engine::LocalStore::open(UserData::STORE_NAME, UserData::STORE_PATH));

    // Silent until the carrier says whether sound is wanted, whatever the save holds.
    soundOff();
    // Cleared here as well, so an activation before the carrier has answered does not turn the
    // sound on.
    model.setBgMusicState = false;
    model.setGameMusicState = false;

    model.checkUnlockNextLevel();
    LayerManger::getInstance().initLayer(*this);
    UIManager::getInstance().init();

    // The flag is dropped as soon as the animated opening has been added, without waiting for it
    // to finish.
    if (model.userVo.isOnce) {
        UIManager::getInstance().addAnimUI();
        userData_->changeOnce(false);
    } else {
        UIManager::getInstance().addStartBg();
    }

    auto& carrier = engine::carrier();
    carrier.init("", "");
    // Subscribed before querySound(), so an answer that comes at once is not missed.
    connections_ += carrier.addEventListener(engine::StatusEvent::STATUS, [this](engine::Event& e) {
        if (auto* status = e.as<engine::StatusEvent>()) onCarrierStatus(status->code, status->level);
    });
    carrier.querySound(SOUND_QUERY_CODE);

    auto& app = engine::Runtime::current().application();
    connections_ += app.addEventListener(engine::Event::EXITING, [this](engine::Event&) { onExiting(); });
    connections_ += app.addEventListener(engine::Event::DEACTIVATE, [this](engine::Event&) { onDeactivate(); });
    connections_ += app.addEventListener(engine::Event::ACTIVATE, [this](engine::Event&) { onActivate(); });
}

void Game::onCarrierStatus(const std::string& code, const std::string& level) {
    // Other requests' statuses arrive through the same listener and must not touch the sound.
    if (code != SOUND_QUERY_CODE) return;
    // The answer decides music and effects together for this run; the saved switches stay as they are.
    const bool on = level == std::string(SOUND_QUERY_CODE) + engine::CarrierExtension::YES;
    SoundManager::setBgMusicState(on);
    SoundManager::setGameMusicState(on);
    GameModel::getInstance().setBgMusicState = on;
    GameModel::getInstance().setGameMusicState = on;
}

void Game::quit() {
    SoundManager::stopBgMusic();
    userData_->flush();
    engine::Runtime::current().requestQuit();
}

void Game::onExiting() {
    SoundManager::stopBgMusic();
    // Closing the window must lose nothing: the bookkeeping written without a flush goes out now.
    userData_->flush();
}

void Game::onDeactivate() {
    SoundManager::stopBgMusic();
    // There may be no mini-game loaded.
    if (auto& m = GameModule::getInstance().module) m->stop();
    GameModule::getInstance().stopCountDown();
    // The model's switches stay untouched for onActivate() to read.
    soundOff();
    userData_->flush();
}

void Game::onActivate() {
    GameModel& model = GameModel::getInstance();
    std::string cls = SoundManager::lastDeClazz();
    // With no track remembered, the default background music is chosen and recorded as the last
    // one.
    if (cls.empty()) {
        cls = SoundManager::SOUND_BG;
        SoundManager::setLastDeClazz(cls);
    }
    SoundManager::playBgMusic("", cls, SoundManager::lastDePosition());
    GameModule::getInstance().resumeCountDown();
    // Only switching on is needed, because soundOff() has already left both off.
    if (model.setBgMusicState) SoundManager::setBgMusicState(true);
    if (model.setGameMusicState) SoundManager::setGameMusicState(true);
}

}  // namespace zorvik
