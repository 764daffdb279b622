#pragma once
// game_8's round: balls are thrown one after another from the upper left and fly in two curved legs
// to a landing point on the floor line; the player slides a tray with two held buttons (one finger
// each, several at once). A ball landing on the tray bounces into the pipe on the right and scores
// when it gets there; a missed ball falls away. Now and then a clock falls from the top: touching it
// with the tray adds time. The model's table sets the pace ball by ball.
#include <engine/Connection.h>
#include <engine/Event.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Time.h>
#include <engine/Tween.h>

#include "game/miniGame/game_8/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace zorvik::game_8 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_8.backMc";
    static constexpr const char* TRAY_MC = "com.game_8.trayMc";
    static constexpr const char* PIPE_MC = "com.game_8.pipeMc";
    static constexpr const char* BTN_LEFT = "com.game_8.btn_left";
    static constexpr const char* BTN_RIGHT = "com.game_8.btn_right";
    static constexpr const char* CLOCK_MC = "com.game_8.clockMc";
    // The tray's catching surface, its squashed part, and the clock's touch box.
    static constexpr const char* GY = "gy";
    static constexpr const char* MC_TH = "mc_th";
    static constexpr const char* SOUND_BALL_HIT_TH = "com.g6.sound_ball_hit_th";
    // Button frames.
    static constexpr int RELEASED_FRAME = 1, HELD_FRAME = 2;

    // The scene.
    static constexpr double TRAY_X = 640, TRAY_Y = 590;
    static constexpr double PIPE_X = 1047, PIPE_Y = 350;
    static constexpr double LEFT_X = 172, LEFT_Y = 700;
    static constexpr double RIGHT_X = 1110, RIGHT_Y = 700;
    // The tray runs between these at TRAY_SPEED px/s; a left move is timed from TRAY_LEFT_TIMING,
    // so it is a little slower and a left press at the end still takes a moment.
    static constexpr double TRAY_MIN_X = 400, TRAY_MAX_X = 886;
    static constexpr double TRAY_LEFT_TIMING = 380;
    static constexpr double TRAY_SPEED = 486;
    // The tray runs on this long after the last button is let go.
    static constexpr int TRAY_STOP_MS = 100;
    // The throw: from START through FIRST_VIA to FIRST_END, turned to FIRST_TURN + up to
    // FIRST_TURN_SPREAD degrees, in time x FIRST_LEG_FACTOR s.
    static constexpr double START_X = -10, START_Y = 180;
    static constexpr double FIRST_VIA_X = 50, FIRST_VIA_Y = 250;
    static constexpr double FIRST_END_X = 100, FIRST_END_Y = 310;
    static constexpr double FIRST_TURN = 45, FIRST_TURN_SPREAD = 90;
    static constexpr double FIRST_LEG_FACTOR = 0.8;
    // The second leg to the floor line at FLOOR_Y, at 210 / time px/s over its extent, over a top
    // ARC_RISE of the way across above its start; a further SECOND_TURN + up to SECOND_TURN_SPREAD
    // degrees.
    static constexpr double FLOOR_Y = 590;
    static constexpr double ARC_RISE = 0.2;
    static constexpr double SECOND_LEG_SPEED = 210;
    static constexpr double SECOND_TURN = 90, SECOND_TURN_SPREAD = 60;
    // Landing points: the first reference drawn from FIRST_LAST_X + up to FIRST_LAST_SPREAD; each next
    // one STEP + up to STEP_SPREAD to the left or right of the last, redrawn near the edges.
    static constexpr int FIRST_LAST_X = 540, FIRST_LAST_SPREAD = 200;
    static constexpr int STEP = 100, STEP_SPREAD = 150;
    static constexpr int RIGHT_LIMIT = 890, RIGHT_REDRAW = 970, LEFT_LIMIT = 290, LEFT_REDRAW = 320;
    static constexpr int REDRAW_SPREAD = 100;
    // A caught ball flies to the pipe's mouth in PIPE_FLIGHT_SECONDS s, up over a top 300 + up to 200 px above
    // the floor line, turning a further 90 + up to 90 degrees.
    static constexpr double PIPE_IN_X = 1180, PIPE_IN_Y = 345;
    static constexpr double PIPE_FLIGHT_SECONDS = 1.2;
    static constexpr double PIPE_RISE = 300, PIPE_RISE_SPREAD = 200;
    static constexpr double LATE_TURN = 90, LATE_TURN_SPREAD = 90;
    // A missed ball falls out of the stage at 315 / time px/s, drifting on by FALL_DRIFT of its way
    // across, through FALL_VIA_Y at 1 / FALL_VIA_SHARE of that drift.
    static constexpr double FALL_Y = 900, FALL_VIA_Y = 790;
    static constexpr double FALL_DRIFT = 0.2, FALL_VIA_SHARE = 1.5;
    static constexpr double FALL_SPEED = 315;
    // The tray's squash at a catch.
    static constexpr double SQUASH_SCALE = 0.6, SQUASH_SECONDS = 0.06;
    // Falling clocks: x from CLOCK_X + up to CLOCK_X_SPREAD, from CLOCK_TOP to CLOCK_BOTTOM in
    // CLOCK_FALL_SECONDS s; a caught one shrinks away in CLOCK_SHRINK_SECONDS s.
    static constexpr double CLOCK_X = 290, CLOCK_X_SPREAD = 680;
    static constexpr double CLOCK_TOP = -10, CLOCK_BOTTOM = 820;
    static constexpr double CLOCK_FALL_SECONDS = 2, CLOCK_SHRINK_SECONDS = 0.4;
    // Achievements: balls caught (saved, twice), the round's score (twice).
    static constexpr int ACH_CAUGHT_A = 80001;
    static constexpr int ACH_CAUGHT_B = 80002;
    static constexpr int ACH_SCORE_A = 80003;
    static constexpr int ACH_SCORE_B = 80004;

    // The pattern as game_8 uses it.
    static PatternSettings patternSettings();

    // The first landing reference of a round, for a draw in [0, 1).
    static int firstLastX(double draw);
    // The landing point after `lastX`: `side` below 0.5 goes left, else right, by STEP plus `spread`
    // of STEP_SPREAD; past the edges it is drawn again with `redraw`. All draws in [0, 1).
    static int landingPoint(int lastX, double side, double spread, double redraw);

    // For tests and the scripted player.
    const engine::MovieClipPtr& tray() const { return tray_; }
    engine::DisplayObjectPtr trayGy() const;
    const std::shared_ptr<engine::Sprite>& thingLayer() const { return thingLayer_; }
    const engine::MovieClipPtr& leftButton() const { return left_.clip; }
    const engine::MovieClipPtr& rightButton() const { return right_.clip; }
    bool held(bool right) const { return (right ? right_ : left_).held; }
    bool away(bool right) const { return (right ? right_ : left_).away; }
    int thrown() const { return thrown_; }
    int lastX() const { return lastX_; }
    // The tweens of the round now running, and whether one moves `thing`.
    size_t runningTweens() const { return tweens_.size(); }
    bool moving(const engine::DisplayObject* thing) const;

protected:
    void buildView() override;
    void addLayers() override;
    void addThings() override;
    void startIdle() override;
    void onStop() override;
    void onResume() override;
    void onDestroy() override;

private:
    struct Button {
        engine::MovieClipPtr clip;
        bool held = false;
        bool away = true;
    };
    struct Running {
        engine::TweenHandle tween;
        uint64_t id = 0;
    };
    using TweenTable = std::map<std::weak_ptr<engine::DisplayObject>, Running, std::owner_less<>>;

    // The round's tweens (paused with the view), kept under what they move until they end.
    void record(const engine::DisplayObjectPtr& thing, double seconds, engine::PropertyList to,
                engine::TweenOptions opts, std::function<void()> done);
    // Kills the tween that moves `thing` and forgets it.
    void endTween(const engine::DisplayObjectPtr& thing);

    // The poll ticks' own work, around the pattern's reading of the clock.
    void hookTicks();
    void throwTick();
    void clockTick();

    void throwBall();
    void secondLeg(const engine::MovieClipPtr& ball);
    void land(const engine::MovieClipPtr& ball);
    void catchBall(const engine::MovieClipPtr& ball, int landing);
    void missBall(const engine::MovieClipPtr& ball, int landing);
    void score();
    void dropClock();
    void watchClock(const engine::MovieClipPtr& clock);

    void hookButton(Button& b, bool right);
    void pressButton(Button& b, bool right);
    void releaseButton(Button& b);
    void releaseAnywhere();
    void leaveStage();
    void showReleased(Button& b);
    void armStop();
    void moveTray(bool right);
    void stopTray();

    std::shared_ptr<engine::Sprite> thingLayer_;
    engine::MovieClipPtr tray_, pipe_;
    Button left_, right_;
    int thrown_ = 0;
    int lastX_ = 0;
    int64_t lastThrow_ = 0;
    int64_t lastClockPlay_ = 0;
    bool ticking_ = false;
    engine::DelayedCall pendingStop_;
    TweenTable tweens_;
    uint64_t nextTweenId_ = 0;
};

}  // namespace zorvik::game_8
