#pragma once
// The event types a mini-game sends to the round runner. A mini-game reaches the rest of the game
// only through these events (and the shared sound, clock and digit helpers).
namespace zorvik {

class ConstVar {
public:
    ConstVar() = delete;

    // The round's clock reached zero (the view has paused itself), or the duel ended.
    static constexpr const char* GAME_OVER = "game_over";
    // The view paused for the pause menu.
    static constexpr const char* GAME_STOP = "game_stop";
    // The view paused for the help overlay.
    static constexpr const char* GAME_HELP = "game_help";
    // The score changed (never in the duel).
    static constexpr const char* GAME_SCORE_CHANGE = "game_score_change";
    // Progress towards one of the game's achievements (never in the duel).
    static constexpr const char* SEND_NEW_COUNT = "send_new_count";
};

}  // namespace zorvik
