#pragma once
// The entry class every mini-game has, written once: it hands the game's model singleton to
// AbstractMiniGame, switches the platform to touch-point input when the view's settings ask for it
// (never back), and makes a fresh view for every round and replay. A game's entry class is this
// template with its own model and view, plus its class-table name and registration.
#include <engine/Input.h>

#include "mini/AbstractMiniGame.h"

#include <memory>

namespace zorvik {

template <class Model, class View>
class MiniGame : public AbstractMiniGame {
public:
    MiniGame() : AbstractMiniGame(Model::getInstancePtr()) {
        if (View::patternSettings().touchPointMode) engine::Multitouch::setTouchPointMode();
    }

    void start() override {
        _gameView = std::make_shared<View>();
        init();
    }
};

}  // namespace zorvik
