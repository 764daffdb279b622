#pragma once
// A stand-in mini-game for a game that is not built yet: it shows the game's name and plays a round
// from labelled buttons (raise the score, pause, help, time up), so rounds can be walked through.
#include <engine/Sprite.h>

#include "interfaces/IMiniGame.h"

#include <memory>
#include <string>

namespace engine {
class TextField;
}

namespace zorvik {

class PlaceholderScreen;

class PlaceholderGame : public engine::Sprite, public IMiniGame {
public:
    explicit PlaceholderGame(int code);

    void addTime(int ms) override {}
    void start() override;
    void dispose() override;
    void stop(bool help = false, bool notify = true) override;
    void resume() override;

    bool isStop() const { return isStop_; }
    int score() const { return score_; }
    int code() const { return code_; }

private:
    int code_;
    int score_ = 0;
    bool isStop_ = false;
    std::shared_ptr<PlaceholderScreen> view_;
    std::shared_ptr<engine::TextField> scoreText_;
};

}  // namespace zorvik
