#pragma once
// The base of every mini-game's entry class. It holds the round's view, forwards the runner's
// operations to it and relays the view's events to the runner as new events sent from the game
// object, which is what the runner listens to. A pause request while the game's model says it is
// already paused is ignored, so no second pause menu ever opens.
#include <engine/Connection.h>
#include <engine/Sprite.h>

#include "interfaces/IMiniGame.h"
#include "interfaces/IMiniGameView.h"

#include <functional>
#include <memory>

namespace zorvik {

class AbstractMiniGame : public engine::Sprite, public IMiniGame {
public:
    // Keeps the game's own model; only its `isStop` is read.
    template <class Model>
    explicit AbstractMiniGame(std::shared_ptr<Model> gameModel)
        : gameModel_(gameModel), isStop_([m = gameModel.get()] { return m && m->isStop; }) {}
    ~AbstractMiniGame() override;

    // Does nothing here: an entry class makes a fresh view into _gameView and calls init().
    void start() override {}
    void dispose() override;
    void stop(bool help = false, bool notify = true) override;
    void addTime(int ms) override;
    void resume() override;

    const std::shared_ptr<IMiniGameView>& gameView() const { return _gameView; }

protected:
    // Listens to the view's five events, builds it and adds it as a child (the runner's star meters,
    // added later, lie above it).
    void init();

    // The current view; none before the first start and after dispose().
    std::shared_ptr<IMiniGameView> _gameView;

private:
    void relay(engine::Event& e);

    std::shared_ptr<void> gameModel_;
    std::function<bool()> isStop_;
    engine::Connections viewEvents_;
};

}  // namespace zorvik
