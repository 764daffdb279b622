#include "main/BenchMemoryWalk.h"

#include <engine/Art.h>

#include "game/Game.h"
#include "game/model/GameModel.h"
#include "game/model/xml/GameXml.h"
#include "game/ui/ChoseGameUI.h"
#include "game/ui/StartBgUI.h"
#include "main/BenchWalk.h"
#include "main/players/RoundPlayer.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace zorvik {
namespace {

class MemoryWalk : BenchWalk {
public:
    static constexpr int SETTLE_FRAMES = 20;  // a screen comes in before it is touched
    static constexpr int PLAY_FRAMES = 150;   // each round is played 2.5 s
    static constexpr int READ_FRAMES = 90;    // standing still for the memory reading after a pass
    static constexpr int HEARTS = 5;          // topped up before each round: a long walk never runs out

    MemoryWalk(engine::Runtime& runtime, int passes) : BenchWalk(runtime, SETTLE_FRAMES), passes_(passes) {
        for (auto g : GameXml::getInstance().getXml().children("game"))
            if (std::string(g.attribute("source").as_string()) != "null")
                codes_.push_back(g.attribute("code").as_int());
    }

    void frame() {
        bool changed = false;
        const std::string step = beginFrame(changed);
        if (changed && left_ == "game") {
            ++next_;  // the round is left, one way or the other
            if (player_) player_->letGo();
            player_.reset();
        }
        if (changed) left_ = step;
        if (changed && step == "game") roundFrames_ = 0;
        if (done_ || waiting() || codes_.empty()) return;
        auto top = topScreen();
        if (step == "game") {
            round(top.get());
            return;
        }
        if (!top) return;
        if (step == "animView") {
            tapOn(*top);  // the intro is skipped by a tap on it
        } else if (step == "startView") {
            if (auto start = dynamic_cast<StartBgUI*>(top.get()); start && !claimReward(*start)) startScreen(*start);
        } else if (step == "endView" || (step == "choseGameView" && leaving_)) {
            // A round that ended by itself (a fall, a lost duel): back to the start screen.
            leaving_ = step == "endView";
            backKey();
        } else if (step == "choseGameView") {
            if (auto chose = std::dynamic_pointer_cast<ChoseGameUI>(top))
                if (auto card = chose->card(GameModel::getInstance().choseGamePage)) tapOn(*card);
        }
    }

private:
    void startScreen(StartBgUI& start) {
        if (next_ == codes_.size()) {  // a pass is over
            next_ = 0;
            std::fprintf(stderr, "bench: pass %d rasters %.1f MiB\n", ++pass_,
                         static_cast<double>(engine::SvgArt::keptBytes()) / 1048576.0);
            if (pass_ >= passes_) {
                std::fprintf(stderr, "bench: walk over\n");
                done_ = true;
            }
            waitFrames(READ_FRAMES);
            return;
        }
        Game::getInstance().userData().writeCanPlayCount(HEARTS);
        toCard(start, codes_[next_]);
    }

    void round(Screen* top) {
        const std::string name = top ? top->name() : "";
        if (name == "help") {
            tapOn(*top);
            return;
        }
        if (name == "stopMenu") {
            // Played long enough: to the start screen, which ends the round; else a press that
            // landed on the pause button, and back to the round.
            onPauseMenu(*top, roundFrames_ >= PLAY_FRAMES);
            return;
        }
        if (top) return;  // an overlay of the round's own (time added, say) plays out
        if (++roundFrames_ >= PLAY_FRAMES) {
            if (player_) player_->letGo();
            backKey();  // the pause menu
            return;
        }
        // The game's scripted player, the one its scenario test plays with.
        if (!player_) player_ = players::makeRoundPlayer(runtime_, codes_[next_]);
        if (player_) player_->frame();
    }

    const int passes_;
    std::vector<int> codes_;
    size_t next_ = 0;
    int pass_ = 0;
    bool done_ = false, leaving_ = false;
    std::string left_ = "(start)";
    uint64_t roundFrames_ = 0;
    std::unique_ptr<players::RoundPlayer> player_;
};

}  // namespace

void startMemoryWalk(engine::Runtime& runtime, int passes) {
    auto walk = std::make_shared<MemoryWalk>(runtime, passes);
    // The hook lives as long as the runtime, and the walk with it.
    runtime.onFrame([walk] { walk->frame(); });
}

}  // namespace zorvik
