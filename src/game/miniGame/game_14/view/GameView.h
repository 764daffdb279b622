#pragma once
// game_14's round: a chick hangs at a fixed x while pairs of pillars scroll in from the right on a
// 30 ms world tick; every press flaps it upward and gravity pulls it down between presses. Each pair
// passed scores a point, every third pair carries a clock in its gap worth five seconds. A pillar or
// the ground stops the world: the chick drops to the ground, is set back into the nearest gap (or to
// its start height), blinks, and flies on from rest. The round clock runs on through a crash.
#include <engine/Connection.h>
#include <engine/Geometry.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Timer.h>
#include <engine/Tween.h>

#include "game/miniGame/game_14/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <array>
#include <memory>

namespace zorvik::game_14 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_14.backMc";
    static constexpr const char* MOUNTAIN_MC = "com.game_14.mountainMC";
    static constexpr const char* ROAD_MC = "com.game_14.roadMc";
    static constexpr const char* PILLAR_MC = "com.game_14.pillarMc";
    static constexpr const char* CLOCK_MC = "com.game_14.clockMc";
    static constexpr const char* CHICK_MC = "com.game_14.chickMc";
    static constexpr const char* HIT_BOX = "mc_hit";
    static constexpr const char* SOUND_SFX_POINT = "com.g11.sound_sfx_point";
    static constexpr const char* SOUND_SFX_HIT = "com.g11.sound_sfx_hit";
    static constexpr const char* SOUND_DROP = "com.g2.sound_drop";

    // A clock taken adds this to the round clock; the time-added clip shows here for it.
    static constexpr int ADD_TIME = 5000;
    static constexpr double TIME_ADD_X = 600, TIME_ADD_Y = 120;
    // The chick's x for the whole round, and its start height.
    static constexpr double CHICK_X = 439, CHICK_Y = 411;
    // The world: its tick, the scroll per tick, and the ground line.
    static constexpr int WORLD_MS = 30;
    static constexpr int PILLAR_MOVE_SPEED = 8;
    static constexpr double GROUND_Y = 640;
    // Pairs: one every PILLAR_X_SPACE ticks, the count starting at START_X_COUNT (so the first comes
    // on the 10th tick), made at ENTRY_X (design width + 100); the upper pillar's y is drawn from
    // [UPPER_Y_MIN, UPPER_Y_MIN + UPPER_Y_RANGE); a clock in the gap of every CLOCK_EVERY-th pair.
    static constexpr int PILLAR_X_SPACE = 60;
    static constexpr int START_X_COUNT = 50;
    static constexpr double ENTRY_X = 1380;
    static constexpr double UPPER_Y_MIN = -460, UPPER_Y_RANGE = 250;
    static constexpr double PILLAR_Y_SPACE = 450;
    static constexpr int CLOCK_EVERY = 3;
    // Flight: gravity per tick, a flap's lift, the height above which a flap only stops the chick,
    // the downward turn per px of fall speed (at most MAX_TURN) and the turn back up while rising.
    static constexpr int GRAVITY = 4;
    static constexpr int FLAP_SPEED = 32;
    static constexpr double TOP_LIMIT = 50;
    static constexpr double TURN_PER_SPEED = 0.3;
    static constexpr double MAX_TURN = 90;
    static constexpr double TURN_BACK_SECONDS = 0.1;
    // A crash: the drop sound after a pillar crash, the flash, the ticks lying on the ground, the
    // reach within which a pillar's gap takes the chick back, and the blink (one leg, extra legs).
    static constexpr int DROP_SOUND_MS = 250;
    static constexpr double FLASH_SECONDS = 0.1;
    static constexpr int RECOVER_COUNT = 5;
    static constexpr double SET_BACK_REACH = 140;
    static constexpr double BLINK_SECONDS = 0.12;
    static constexpr int BLINK_REPEATS = 5;
    // The road: two pieces of this width side by side.
    static constexpr double ROAD_WIDTH = 1280;
    // Achievements: pairs passed (saved, twice), the score in the round, pillar crashes (saved).
    static constexpr int ACH_PASS_A = 140001;
    static constexpr int ACH_PASS_B = 140002;
    static constexpr int ACH_SCORE_ROUND = 140003;
    static constexpr int ACH_CRASH = 140004;

    // The pattern as game_14 uses it.
    static PatternSettings patternSettings();

    // ---- for tests and the scripted player ----
    const engine::MovieClipPtr& chick() const { return _chick; }
    engine::DisplayObjectPtr hitBox() const;
    const std::shared_ptr<engine::Sprite>& pillarLayer() const { return _pillarLayer; }
    const std::shared_ptr<engine::Sprite>& clockLayer() const { return _clockLayer; }
    const std::shared_ptr<engine::Sprite>& roadLayer() const { return _roadLayer; }
    const std::shared_ptr<engine::Sprite>& flashLayer() const { return _uiLayer; }
    const std::shared_ptr<engine::Sprite>& mainLayer() const { return _mainLayer; }
    const std::shared_ptr<engine::Timer>& worldTimer() const { return _worldTimer; }
    // The chick's vertical speed at its next move (px per tick, positive downward).
    int chickSpeed() const { return _chickAy + _chickMouseDownAy; }
    int chickAy() const { return _chickAy; }
    int pillarCount() const { return _pillarCount; }
    int pillarXCount() const { return _pillar_x_count; }
    bool canClick() const { return _canClick; }
    bool isHit() const { return _isHit; }
    bool isChickStartDrop() const { return _isChickStartDrop; }
    bool isRecover() const { return _isReocver; }
    int recoverCount() const { return _recoverCount; }
    bool blinking() const { return _blink.active(); }
    static bool isScored(const engine::DisplayObjectPtr& pillar) { return pillar && pillar->get<bool>("isSocred"); }

protected:
    void buildView() override;
    void onDestroy() override;

private:
    void flap(engine::Event& e);
    void worldTick();
    // Makes a pair at ENTRY_X; returns its upper pillar.
    engine::MovieClipPtr makePair();
    engine::MovieClipPtr takePillar(double y, bool upper);
    void makeClock(const engine::MovieClipPtr& upper);
    void movePillars();
    // True when the chick reached the ground in this move.
    bool moveChick();
    void moveRoad();
    void moveClocks();
    // `hits`: whether pillars are tested against the chick (not in a tick it landed on the ground).
    void scoreAndHits(bool hits);
    void pass(const engine::MovieClipPtr& upper);
    void crash();
    void takeClocks();
    void flash();
    void setChickBack();
    void startBlink();

    engine::Point _chickPos{CHICK_X, CHICK_Y};
    int _pillarMoveSpeed = PILLAR_MOVE_SPEED;
    int _pillar_x_count = START_X_COUNT;
    int _pillarCount = 0;
    double _pillarYSpace = PILLAR_Y_SPACE;
    int _gravity = GRAVITY;
    int _chickAy = 0;
    int _chickMouseDownAy = 0;
    bool _canClick = true;
    bool _isHit = false;
    bool _isChickStartDrop = false;
    bool _isReocver = false;
    int _recoverCount = 0;

    std::shared_ptr<engine::Sprite> _pillarLayer, _clockLayer, _roadLayer, _chickLayer;
    engine::MovieClipPtr _chick, _mountain;
    std::array<engine::MovieClipPtr, 2> _roads;
    std::shared_ptr<engine::Timer> _worldTimer;
    engine::TweenHandle _turnBack, _blink;
};

}  // namespace zorvik::game_14
