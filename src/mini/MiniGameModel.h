#pragma once
// What every mini-game's own model holds and the shared view base reads: whether the round is
// paused, and the game's difficulty step. Each game's GameModel singleton derives from it (through
// GameModelOf) and adds its own fields; the model outlives the views, across rounds and replays.
#include "main/Singleton.h"

namespace zorvik {

struct MiniGameModel {
    virtual ~MiniGameModel() = default;
    // True exactly while the view is paused (pause menu, help, time-up, extra-time offers).
    bool isStop = false;
    // The game's difficulty step, where it has one.
    int level = 0;
};

// A game's model: the shared fields, one instance per run (`GameModel::getInstance()`).
template <class Model>
class GameModelOf : public MiniGameModel, public Singleton<Model> {};

// The model of a game from game_8 on, which keeps the extra time a caught clock adds (game_8 steps
// it ball by ball; the later games hold it and do not read it).
template <class Model>
class ExtraTimeGameModelOf : public GameModelOf<Model> {
public:
    int add_time = 5000;
};

}  // namespace zorvik
