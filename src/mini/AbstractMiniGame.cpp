/*
 * Carries a round from build to release: init() hooks the view's events, builds the view and shows
 * it, relay() sends those events on, and dispose() takes it all down. The shared state is
 * _gameView, which the forwarding calls test first. It is emptied before the view is destroyed, so
 * a call that comes back in during the teardown finds no view.
 */
#include "mini/AbstractMiniGame.h"

#include "ConstVar.h"
#include "events/ActionEvent.h"
#include "events/ActionEvent2.h"
#include "events/InfoEvent.h"

namespace zorvik {

AbstractMiniGame::~AbstractMiniGame() { viewEvents_.clear(); }

void AbstractMiniGame::init() {
    auto view = _gameView;
    if (!view) return;
    viewEvents_.clear();
    auto object = std::dynamic_pointer_cast<engine::DisplayObject>(view);
    if (object) {
        // Hooked before the view is built, so an event it sends while building is relayed too.
        for (const char* type : {ConstVar::GAME_STOP, ConstVar::GAME_OVER, ConstVar::GAME_HELP,
                                 ConstVar::GAME_SCORE_CHANGE, ConstVar::SEND_NEW_COUNT})
            viewEvents_ += object->addEventListener(type, [this](engine::Event& e) { relay(e); });
    }
    view->init();
    // The round may have been disposed while the view built itself.
    if (object && _gameView == view) addChild(object);
}

void AbstractMiniGame::relay(engine::Event& e) {
    const std::string& type = e.type();
    if (type == ConstVar::SEND_NEW_COUNT) {
        auto* info = e.as<InfoEvent>();
        dispatchEvent(InfoEvent(type, info ? info->obj : std::any()));
    } else if (type == ConstVar::GAME_SCORE_CHANGE) {
        auto* action = e.as<ActionEvent>();
        dispatchEvent(ActionEvent(type, action ? action->score : 0));
    } else if (type == ConstVar::GAME_OVER) {
        // The event with a state is tried first, so its state travels with the score; an event of
        // neither kind goes out with score 0.
        if (auto* duel = e.as<ActionEvent2>()) dispatchEvent(ActionEvent2(type, duel->score, duel->state));
        else if (auto* action = e.as<ActionEvent>()) dispatchEvent(ActionEvent(type, action->score));
        else dispatchEvent(ActionEvent(type, 0));
    } else {
        dispatchEvent(engine::Event(type));
    }
}

void AbstractMiniGame::dispose() {
    if (!_gameView) return;
    viewEvents_.clear();
    // Held here until the end: dispose may run inside one of the view's own handlers.
    auto view = std::move(_gameView);
    _gameView.reset();
    view->destroy();
    // A view disposed during its own init() was not yet added here, hence the parent test.
    if (auto object = std::dynamic_pointer_cast<engine::DisplayObject>(view); object && object->parent() == this)
        removeChild(object);
}

void AbstractMiniGame::stop(bool help, bool notify) {
    if (_gameView && !isStop_()) _gameView->stop(help, notify);
}

void AbstractMiniGame::addTime(int ms) {
    if (_gameView) _gameView->addTime(ms);
}

void AbstractMiniGame::resume() {
    if (_gameView) _gameView->resume();
}

}  // namespace zorvik
