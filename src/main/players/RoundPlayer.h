#pragma once
// Scripted players of the rounds: the headless scenarios play with them, and so do the frame
// benchmarks and the window benchmark (which starts one only when ZORVIK_BENCH_PLAYER asks for it).
// Each looks at its board as a player sees it, at a human pace, and plays with the input the
// window's mouse and touch events become: a finger goes down, stays a moment or is held, and lifts.
// Input is queued on the runtime like the window's own events, so it runs at the start of the next
// loop turn whether the loop is the window's or a headless test's.
#include <engine/DisplayObject.h>
#include <engine/Geometry.h>
#include <engine/Runtime.h>

#include "game/module/GameModule.h"
#include "mini/AbstractMiniGame.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace zorvik::players {

// A player's fingers: the pointer (a mouse, or the first finger) and numbered touch points, at stage
// coordinates.
class Hands {
public:
    // A tap: the finger down for about this long.
    static constexpr int TAP_MS = 60;

    explicit Hands(engine::Runtime& runtime) : runtime_(runtime) {}
    engine::Runtime& runtime() { return runtime_; }
    int64_t now() const { return runtime_.now(); }

    // The pointer down at `at`, lifted `holdMs` later; one still down is lifted first.
    void tap(engine::Point at, int holdMs = TAP_MS);
    // The pointer held down until up().
    void down(engine::Point at);
    void up();
    // A touch point `id` down at `at`, lifted `holdMs` later (or held until touchUp() with -1).
    void touch(int id, engine::Point at, int holdMs = TAP_MS);
    void touchUp(int id);
    // When the pointer or a finger last went down (-1: never).
    int64_t lastDownAt() const { return lastDownAt_; }

    // Lifts what is due; called every frame.
    void frame();
    // Every finger lifted.
    void letGo();

    // The middle of an object as the stage shows it (a button's face).
    engine::Point middle(const engine::DisplayObject& o);
    // An object's registration point on the stage.
    static engine::Point place(const engine::DisplayObject& o);
    // A point of `space` (a board) on the stage.
    static engine::Point onStage(const engine::DisplayObject& space, double x, double y) {
        return space.localToGlobal({x, y});
    }

private:
    struct Finger {
        engine::Point at;
        int64_t upAt;  // -1: held until lifted
    };
    engine::Runtime& runtime_;
    std::optional<Finger> pointer_;
    std::map<int, Finger> touches_;
    int64_t lastDownAt_ = -1;
};

class RoundPlayer {
public:
    explicit RoundPlayer(engine::Runtime& runtime) : hands_(runtime) {}
    virtual ~RoundPlayer() = default;
    RoundPlayer(const RoundPlayer&) = delete;
    RoundPlayer& operator=(const RoundPlayer&) = delete;

    // One frame of play: fingers due to lift lifted, and a look at the board when one is due.
    void frame();
    // Every finger lifted (the round is over, or the player stops).
    void letGo() { hands_.letGo(); }
    Hands& hands() { return hands_; }

protected:
    // A look at the round's board and what the player does about it; gives the ms until the next
    // look (0: the next frame). Not called while the runner holds no board of the player's game.
    virtual int look() = 0;

private:
    Hands hands_;
    int64_t nextLook_ = 0;
};

// A player of the game whose board is a `View`.
template <class View>
class PlayerOf : public RoundPlayer {
public:
    using RoundPlayer::RoundPlayer;

    // The board of the round the runner holds, when it is one of this game.
    static std::shared_ptr<View> board() {
        auto game = std::dynamic_pointer_cast<AbstractMiniGame>(GameModule::getInstance().module);
        return game ? std::dynamic_pointer_cast<View>(game->gameView()) : nullptr;
    }

protected:
    int look() final {
        auto b = board();
        return b ? look(*b) : 0;
    }
    virtual int look(View& board) = 0;
};

// The scripted player of the game `code` (one of the codes with a card), or none.
std::unique_ptr<RoundPlayer> makeRoundPlayer(engine::Runtime& runtime, int code);

}  // namespace zorvik::players
