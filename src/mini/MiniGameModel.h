#pragma once
// What every mini-game's own model holds and the shared view base reads: whether the round is
// paused, and the game's difficulty step. Each game's GameModel singleton derives from it and adds
// its own fields; the model outlives the views, across rounds and replays.
namespace zorvik {

struct MiniGameModel {
    virtual ~MiniGameModel() = default;
    // True exactly while the view is paused (pause menu, help, time-up, extra-time offers).
    bool isStop = false;
    // The game's difficulty step, where it has one.
    int level = 0;
};

}  // namespace zorvik
