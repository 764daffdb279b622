#pragma once
// game_1's round: a layout of chicks; each press takes a life, a chick out of lives pops and
// scores, a shell breaks one layer per press; a cleared layout adds a second and brings the next.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include "game/miniGame/game_1/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <functional>
#include <map>
#include <memory>

namespace zorvik::game_1 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_1.backMc";
    static constexpr const char* CHICK_MC = "com.game_1.chickMc";
    static constexpr const char* DEAD_MC = "com.game_1.deadMc";
    static constexpr const char* SOUND_CLICK_CHICK = "com.g1.sound_click_chick";
    static constexpr const char* SOUND_EGG_BROKEN = "com.g1.sound_egg_broken";
    // Each cleared layout adds this to the clock.
    static constexpr int ADD_TIME = 1000;
    // One idle hop is tried this often.
    static constexpr int IDLE_MS = 1000;
    // A whole shell stands this far above its chick; a half shell at the chick's place.
    static constexpr double WHOLE_SHELL_RISE = 52;
    // Chicks and shells pop in: from these scales to 1 over POP_IN_SECONDS, back-out.
    static constexpr double CHICK_FROM_SCALE = 0.3;
    static constexpr double SHELL_FROM_SCALE = 0.1;
    static constexpr double POP_IN_SECONDS = 0.35;
    // Achievements: pops (saved), pops (saved), pops in one view, presses that leave 2+ lives.
    static constexpr int ACH_POPS_A = 10001;
    static constexpr int ACH_POPS_B = 10002;
    static constexpr int ACH_POPS_ROUND = 10003;
    static constexpr int ACH_HARD_PRESS = 10004;

    // The pattern as game_1 uses it.
    static PatternSettings patternSettings();

    // For tests: the chicks on the board (children of the chick layer) and the pops of this view.
    const std::shared_ptr<engine::Sprite>& chickLayer() const { return _chickLayer; }
    int chickNum() const { return _chickNum; }
    int clickChickNum() const { return _clickChickNum; }

protected:
    void addLayers() override;
    void addThings() override;
    void startIdle() override;
    void onDestroy() override;

private:
    void showLayout();
    void onChickPress(const engine::MovieClipPtr& chick);
    void popChick(const engine::MovieClipPtr& chick);
    // Follows the break the shell's frame plays; after the last layer's break the shell goes.
    void followShell(const engine::MovieClipPtr& chick, const engine::MovieClipPtr& shell);
    void removeShell(const engine::MovieClipPtr& chick);
    void idleTick();

    int _chickNum = 0;
    int _clickChickNum = 0;
    std::shared_ptr<engine::Sprite> _chickLayer;
    std::shared_ptr<engine::Timer> _chickAnimTimer;

    // Per chick: its press, its shell's watcher and its idle watcher.
    struct ChickHooks {
        engine::Connection press;
        engine::Connection shell;
        engine::Connection idle;
    };
    std::map<const engine::DisplayObject*, ChickHooks> hooks_;
    // Waits (in the chick's `hook`, replacing what it held) for `clip` to reach its end, then calls
    // `then` with the chick if it still lives.
    void watchToEnd(const engine::MovieClipPtr& chick, engine::Connection ChickHooks::*hook,
                    const engine::MovieClipPtr& clip, std::function<void(const engine::MovieClipPtr&)> then);
};

}  // namespace zorvik::game_1
