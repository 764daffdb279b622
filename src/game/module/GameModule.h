#pragma once
// The round runner: it holds the mini-game of the current round from the loader's hand-over until the
// round is disposed, starts the round and answers the game's pause and help requests.
#include <engine/Connection.h>
#include <engine/DisplayObject.h>

#include "interfaces/IMiniGame.h"
#include "main/Singleton.h"

#include <memory>

namespace zorvik {

class GameModule : public Singleton<GameModule> {
public:
    GameModule() = default;

    // The game of the current round; null before the first round and after it is disposed.
    std::shared_ptr<IMiniGame> module;

    // Takes over the game handed over by the loader and starts its round; at a game's first play the
    // round waits paused under the help overlay.
    void dealModule(const engine::DisplayObjectPtr& game);
    // Starts (or restarts) the round of the held game.
    void moduleStart();
    // Ends the round and opens the end screen: `type` 0 the result page, 1 the duel's page.
    void disposModule(int type = 0);
    // The continue countdown of the extra-time flow, paused while the application is away.
    void stopCountDown();
    void resumeCountDown();

private:
    engine::Connections gameEvents_;
};

}  // namespace zorvik
