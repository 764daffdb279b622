#pragma once
// What the round runner calls on a mini-game. The object is also a display container and an event
// source: the runner listens to it for "game_over", "game_stop", "game_help", "game_score_change"
// and "send_new_count".
namespace zorvik {

class IMiniGame {
public:
    virtual ~IMiniGame() = default;
    // Gives the round `ms` more milliseconds of clock.
    virtual void addTime(int ms) = 0;
    // Builds a fresh view and starts the round.
    virtual void start() = 0;
    // Ends the round's view for good.
    virtual void dispose() = 0;
    // Pauses: `help` for the help overlay rather than the pause menu; `notify` announces it by event.
    virtual void stop(bool help = false, bool notify = true) = 0;
    virtual void resume() = 0;
};

}  // namespace zorvik
