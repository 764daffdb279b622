#pragma once
// game_10's round: a chick with two jets stands near the bottom of the stage while the world
// scrolls down past it. Each press on a jet button pushes the world's speeds and slides the chick
// 200 px away from the jet that fires; friction then slows everything. Bubbles come down in the
// fixed pattern of the model's ConfigXml, every thirtieth entry a clock; the chick catches at most
// one of them per tick, the newest it touches. Clouds at two depths and, high up, balloons drift by.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Timer.h>

#include "game/miniGame/game_10/model/Flight.h"
#include "game/miniGame/game_10/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <memory>

namespace zorvik::game_10 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_10.backMc";
    static constexpr const char* LAND_MC = "com.game_10.s_land";
    static constexpr const char* NEAR_CLOUD_MC = "com.game_10.cloud_1";
    static constexpr const char* FAR_CLOUD_MC = "com.game_10.cloud_2";
    static constexpr const char* BALLOON_1_MC = "com.game_10.item_1";
    static constexpr const char* BALLOON_2_MC = "com.game_10.item_2";
    // Made through the pool by this class name.
    static constexpr const char* BUBBLE_MC = "com.game_10.bubbleMc";
    static constexpr const char* CLOCK_MC = "com.game_10.clockMc";
    static constexpr const char* CHICK_MC = "com.game_10.chickMc";
    static constexpr const char* BTN_LEFT = "com.game_10.btn_left";
    static constexpr const char* BTN_RIGHT = "com.game_10.btn_right";
    static constexpr const char* SOUND_HIT_BUBBLE = "com.g11.sound_hit_bubble";

    // A clock caught adds this to the round clock.
    static constexpr int ADD_TIME = 2000;
    // The world moves on this timer, from the build on.
    static constexpr int MOVE_MS = 20;

    static constexpr double CHICK_X = 640, CHICK_Y = 700;
    // A jet press slides the chick this far over this time, unless that would take it to the edge
    // (at or beyond SLIDE_MIN or SLIDE_MAX): then it goes as far the other way.
    static constexpr double SLIDE = 200;
    static constexpr double SLIDE_MIN = 50, SLIDE_MAX = 1230;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double LEFT_X = 172, RIGHT_X = 1110, BUTTON_Y = 700;
    static constexpr double GROUND_X = 640, GROUND_Y = 798;
    // Items leave once they have come down past these lines.
    static constexpr double ENTRY_OUT_Y = 840, CLOUD_OUT_Y = 800, BALLOON_OUT_Y = 1000, GROUND_OUT_Y = 1300;
    // New scenery stands at its low x plus a uniform share of its span.
    static constexpr double NEAR_X = 100, NEAR_SPAN = 1080;
    static constexpr double FAR_X = 50, FAR_SPAN = 1180;
    static constexpr double BALLOON_X = 100, BALLOON_SPAN = 1080;

    // Achievements: bubbles caught (saved), bubbles caught (saved), score in the round, score at
    // time-out.
    static constexpr int ACH_BUBBLES_A = 100001;
    static constexpr int ACH_BUBBLES_B = 100002;
    static constexpr int ACH_SCORE_ROUND = 100003;
    static constexpr int ACH_SCORE_END = 100004;

    // Where a slide from x ends: 200 px to the side of the jet that does not fire, or 200 px the
    // other way when that would reach an edge.
    static double slideTarget(double x, bool left);

    // The pattern as game_10 uses it.
    static PatternSettings patternSettings();

    // For tests and the scripted player.
    const Flight& flight() const { return _flight; }
    const std::shared_ptr<engine::Timer>& moveTimer() const { return _moveTimer; }
    // Bubbles and clocks, newest on top.
    const std::shared_ptr<engine::Sprite>& itemLayer() const { return _itemLayer; }
    const std::shared_ptr<engine::Sprite>& nearCloudLayer() const { return _nearCloudLayer; }
    const std::shared_ptr<engine::Sprite>& farCloudLayer() const { return _farCloudLayer; }
    const std::shared_ptr<engine::Sprite>& balloonLayer() const { return _balloonLayer; }
    const engine::MovieClipPtr& chick() const { return _chick; }
    const engine::MovieClipPtr& ground() const { return _ground; }
    const engine::MovieClipPtr& leftButton() const { return _btnLeft; }
    const engine::MovieClipPtr& rightButton() const { return _btnRight; }
    static bool isClock(const engine::DisplayObjectPtr& item);

protected:
    void addBackground() override;
    void addThings() override;
    void startIdle() override;
    void onStop() override;
    void lastSends() override;
    void onDestroy() override;

private:
    void jet(const engine::MovieClipPtr& button, bool left);
    void moveTick();
    // Scrolls one layer's items down by `speed`; those past `outY` leave (bubbles into the pool).
    void scroll(const std::shared_ptr<engine::Sprite>& layer, double speed, double outY);
    void makeEntry();
    void makeScenery(const std::shared_ptr<engine::Sprite>& layer, const char* linkage, double x, double y);
    void catchOne();
    void catchBubble();
    void releaseButtons();

    Flight _flight;
    std::shared_ptr<engine::Timer> _moveTimer;
    std::shared_ptr<engine::Sprite> _farCloudLayer, _balloonLayer, _nearCloudLayer, _itemLayer, _chickLayer;
    engine::MovieClipPtr _chick, _ground, _btnLeft, _btnRight;
};

}  // namespace zorvik::game_10
