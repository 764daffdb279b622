#pragma once
// game_9's match: two players share the device, one pressing the left chick, the other the right.
// After a 3-2-1 countdown each press steps the pressed chick towards the other; when the chicks
// touch, it also shoves the other back. A chick found on or past its edge of the ring at a press
// falls off and loses; when the 10-second clock runs out first, the chick nearer the centre line
// wins. The match keeps no score: it ends with one "game_over" that carries the result and how the
// match ended.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Timer.h>

#include "game/miniGame/game_9/model/GameModel.h"
#include "main/GlobalVars.h"
#include "mini/MiniGameView.h"

#include <memory>

namespace zorvik::game_9 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_9.backMc";
    static constexpr const char* CHICK_1_MC = "com.game_9.chick_1_Mc";
    static constexpr const char* CHICK_2_MC = "com.game_9.chick_2_Mc";
    static constexpr const char* START_MC = "com.game_9.startMC";
    // Each chick's box that touches the other chick.
    static constexpr const char* MC_HIT = "mc_hit";
    static constexpr const char* SOUND_SUMO_1 = "com.g9.sound_sumo_1";
    static constexpr const char* SOUND_SUMO_2 = "com.g9.sound_sumo_2";
    static constexpr const char* SOUND_TIME_UP = "com.c.sound_timeUp";

    // "game_over"'s state: the clock ran out, or a chick fell off the ring.
    static constexpr int ENDED_BY_CLOCK = 0, ENDED_BY_RING_OUT = 1;

    // Where the chicks stand at the start; the ring's edges lie EDGE in from the sides of the stage
    // and the centre line halfway.
    static constexpr double CHICK_1_X = 250, CHICK_2_X = 1030, CHICK_Y = 505;
    static constexpr double EDGE = 90;
    static constexpr double CENTRE = GlobalVars::BACK_WIDTH / 2.0;
    // A chick at rest, and from its first press on.
    static constexpr int REST_FRAME = 1, PRESSED_FRAME = 2;
    // A step and a shove: SPEED px in STEP_SECONDS. The fall: FALL_OUT px further out and FALL_DOWN
    // px down, linear, in FALL_SECONDS.
    static constexpr int SPEED = 45;
    static constexpr double STEP_SECONDS = 0.2;
    static constexpr double FALL_OUT = 15, FALL_DOWN = 350, FALL_SECONDS = 0.2;
    // The countdown: from 3, a number a second, each fading out after a moment, over a dark layer.
    static constexpr int COUNT_FROM = 3, COUNT_MS = 1000;
    static constexpr int COUNT_SPACING = 25;
    static constexpr double FADE_DELAY = 0.2, FADE_SECONDS = 0.5;
    static constexpr double DARK_ALPHA = 0.5;

    static PatternSettings patternSettings();

    // For tests: the chicks, the countdown's state, its layers (null once it has ended), the last
    // result and whether the match has ended.
    const engine::MovieClipPtr& chick1() const { return _chick1; }
    const engine::MovieClipPtr& chick2() const { return _chick2; }
    int prepareTimeCount() const { return _prepareTimeCount; }
    bool isStart() const { return _isStart; }
    const std::shared_ptr<engine::Sprite>& darkLayer() const { return darkLayer_; }
    const std::shared_ptr<engine::Sprite>& numberLayer() const { return numberLayer_; }
    int result() const { return _result; }
    bool ended() const { return ended_; }
    bool chick1IsAdd() const { return _chick1IsAdd; }
    bool chick2IsAdd() const { return _chick2IsAdd; }

protected:
    void buildView() override;
    void sendGameOver() override;
    // destroy() needs nothing of its own: the presses, the countdown and every movement belong to
    // the view's scopes.

private:
    void addChicks();
    void buildCountdown();
    void showNumber(int n);
    void countdownTick();
    void endCountdown();
    void press(bool left);
    bool touching() const;
    void ringOut();

    engine::MovieClipPtr _chick1, _chick2;
    engine::Connection press1_, press2_;
    // The chick's last movement was its own step, and it has not been shoved since.
    bool _chick1IsAdd = false, _chick2IsAdd = false;
    int _speed = SPEED;
    // The ring's edges.
    double _chick1x = EDGE;
    double _chick2x = GlobalVars::BACK_WIDTH - EDGE;
    int _prepareTimeCount = COUNT_FROM;
    // The start signal has come: the clock runs and the chicks take presses.
    bool _isStart = false;
    int _result = 0;
    // A chick has fallen, or the clock has run out: the match is over, whatever comes after.
    bool ended_ = false;
    std::shared_ptr<engine::Timer> prepareTimer_;
    std::shared_ptr<engine::Sprite> darkLayer_, numberLayer_;
};

}  // namespace zorvik::game_9
