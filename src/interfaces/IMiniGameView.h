#pragma once
// What a mini-game's entry class calls on its view. The view plays the round; it is also a display
// object and an event source for the types of ConstVar, which the entry class relays to the runner.
namespace zorvik {

class IMiniGameView {
public:
    virtual ~IMiniGameView() = default;
    // Stops the view's timers, tweens and listeners and removes its children.
    virtual void destroy() = 0;
    // Builds the round (some views wait until they are on the stage).
    virtual void init() = 0;
    // Sets the model's isStop, pauses timers, clock and animations, and with `notify` sends
    // "game_help" (help) or "game_stop" (not help).
    virtual void stop(bool help = false, bool notify = true) = 0;
    // Clears isStop and continues what stop paused.
    virtual void resume() = 0;
    // Lengthens the clock by `ms` and shows the time-added effect.
    virtual void addTime(int ms) = 0;
};

}  // namespace zorvik
