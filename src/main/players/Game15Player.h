#pragma once
// game_15: a press on the board shows the first sum; then each sum is read and judged in ANSWER_MS,
// every seventh answer a slip.
#include "game/miniGame/game_15/view/GameView.h"
#include "main/players/RoundPlayer.h"

namespace zorvik::players {

class Game15Player : public PlayerOf<game_15::GameView> {
public:
    static constexpr int ANSWER_MS = 700;
    static constexpr int SLIP_EVERY = 7;
    using PlayerOf::PlayerOf;

    int answers() const { return answers_; }
    int slips() const { return slips_; }

protected:
    int look(game_15::GameView& b) override {
        if (!b.isClicked()) {
            hands().tap(Hands::onStage(b, 1000, 560));
            return ANSWER_MS;
        }
        const bool slip = ++answers_ % SLIP_EVERY == 0;
        slips_ += slip;
        hands().tap(Hands::place(*(b.proposalIsRight() != slip ? b.gouButton() : b.chaButton())));
        return ANSWER_MS;
    }

private:
    int answers_ = 0, slips_ = 0;
};

}  // namespace zorvik::players
