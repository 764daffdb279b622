#include "main/BenchPlayer.h"

#include "game/model/GameModel.h"
#include "game/ui/ChoseGameUI.h"
#include "game/ui/StartBgUI.h"
#include "main/BenchCounts.h"
#include "main/BenchMemoryWalk.h"
#include "main/BenchWalk.h"
#include "main/players/RoundPlayer.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zorvik {
namespace {

class BenchPlayer : BenchWalk {
public:
    // Frames a screen is left to come in before it is touched, and between two touches on the way.
    static constexpr int SETTLE_FRAMES = 45;

    BenchPlayer(engine::Runtime& runtime, int code) : BenchWalk(runtime, SETTLE_FRAMES), code_(code) {}

    void frame() {
        bool changed = false;
        const std::string step = beginFrame(changed);
        if (code_ == 0 || waiting()) return;
        auto top = topScreen();
        if (step == "game") {
            round(top.get());  // no screen over the round while it runs
            return;
        }
        if (!top) return;
        if (step == "animView") {
            tapOn(*top);  // the intro is skipped by a tap on it
        } else if (step == "startView") {
            if (auto start = dynamic_cast<StartBgUI*>(top.get()); start && !claimReward(*start)) toCard(*start, code_);
        } else if (step == "choseGameView") {
            if (auto chose = std::dynamic_pointer_cast<ChoseGameUI>(top))
                if (auto card = chose->card(GameModel::getInstance().choseGamePage)) tapOn(*card);
        }
    }

private:
    void round(Screen* top) {
        const std::string name = top ? top->name() : "";
        if (name == "help") {
            tapOn(*top);
            return;
        }
        if (name == "stopMenu") {  // a press that landed on the pause button: back to the round
            onPauseMenu(*top, false);
            return;
        }
        if (top) {  // the time-up and what follows it
            if (player_) player_->letGo();
            if (announced_ && !over_)
                std::fprintf(stderr, "bench: round over, score %d\n", GameModel::getInstance().gameScore);
            over_ = true;
            return;
        }
        if (over_) return;
        if (!player_) player_ = players::makeRoundPlayer(runtime_, code_);
        if (!player_) return;
        if (!announced_) {
            announced_ = true;
            std::fprintf(stderr, "bench: round\n");
        }
        // The game's scripted player, the one its scenario test plays with.
        player_->frame();
    }

    const int code_;
    bool announced_ = false, over_ = false;
    std::unique_ptr<players::RoundPlayer> player_;
};

}  // namespace

void startBenchPlayer(engine::Runtime& runtime, const std::string& what) {
    reportFrameCounts(runtime);
    if (what.rfind("memory:", 0) == 0) return startMemoryWalk(runtime, std::atoi(what.c_str() + 7));
    const int code = what == "watch" ? 0 : std::atoi(what.c_str());
    auto player = std::make_shared<BenchPlayer>(runtime, code);
    // The hook lives as long as the runtime, and the player with it.
    runtime.onFrame([player] { player->frame(); });
}

}  // namespace zorvik
