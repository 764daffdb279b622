#pragma once
// The root container of the game: it runs the start-up order, owns the save writer and answers the
// application's activate, deactivate and exiting notices for the whole run.
#include <engine/Connection.h>
#include <engine/Sprite.h>

#include "game/model/data/UserData.h"
#include "main/Singleton.h"

#include <memory>

namespace zorvik {

class Game : public engine::Sprite, public Singleton<Game> {
public:
    Game();

    // The start-up order; called once by the main object.
    void init();
    UserData& userData() { return *userData_; }

private:
    void onExiting();
    void onDeactivate();
    void onActivate();

    std::unique_ptr<UserData> userData_;
    engine::Connections connections_;
};

}  // namespace zorvik
