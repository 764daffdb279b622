#pragma once
// game_11's round: a chick on a skateboard rides at a fixed x while a three-lane road scrolls left
// past it. Two buttons move it a lane up or down. Groups of obstacles come along; one run into slows
// the road for a moment and is knocked away, one that passes counts as dodged. Every seventh group
// brings a clock (+4 s) and the group after it a speed arrow (the road runs faster for a moment).
// The score is the distance travelled, one point per 600 px.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Timer.h>
#include <engine/Tween.h>

#include "game/miniGame/game_11/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zorvik::game_11 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* FAST_1 = "com.game_11.fast_1";
    static constexpr const char* FAST_2 = "com.game_11.fast_2";
    static constexpr const char* ROAD_BACK_MC = "com.game_11.roadBackMc";
    static constexpr const char* GANG_MC = "com.game_11.gangMc";
    static constexpr const char* CHICK_MC = "com.game_11.chickMc";
    static constexpr const char* CLOCK_MC = "com.game_11.clockMc";
    static constexpr const char* ADD_SPEED_MC = "com.game_11.addSpeedMc";
    static constexpr const char* BTN_LEFT = "com.game_11.btn_left";
    static constexpr const char* BTN_RIGHT = "com.game_11.btn_right";
    static constexpr const char* SOUND_DIR_CHANGE = "com.g11.sound_dir_change";
    static constexpr const char* SOUND_SPEED_UP = "com.g11.sound_speed_up";
    // What the pool makes a road segment from when it has none to hand out.
    static constexpr const char* SEGMENT_CLASS = "com.game.miniGame.game_11.RoadSegment";

    // A clock caught adds this to the round clock; its time-added clip shows this far above it.
    static constexpr int ADD_TIME = 4000;
    static constexpr double TIME_ADD_DY = -100;
    // The move tick.
    static constexpr int MOVE_MS = 20;

    // The three lanes, top first, and the chick's place on the road.
    static constexpr std::array<double, 3> LANE_Y{377, 463, 549};
    static constexpr double LANE_STEP = 86;
    static constexpr double CHICK_X = 180;
    static constexpr double LANE_CHANGE_SECONDS = 0.2;

    // Speeds in px per move tick: road (segments, obstacles, clocks, arrows, distance), roadside
    // items, background panels; normal, boosted, slowed.
    static constexpr double ROAD_ELEMENT_NORMAL_SPEED = 35;
    static constexpr double ROAD_ELEMENT_INCREASE_SPEED = 50;
    static constexpr double ROAD_ELEMENT_DECREASE_SPEED = 20;
    static constexpr double RXD_ELEMENT_NORMAL_SPEED = 20;
    static constexpr double RXD_ELEMENT_INCREASE_SPEED = 25;
    static constexpr double RXD_ELEMENT_DECREASE_SPEED = 15;
    static constexpr double FAST_SCENE_NORMAL_SPEED = 8;
    static constexpr double FAST_SCENE_INCREASE_SPEED = 12;
    static constexpr double FAST_SCENE_DECREASE_SPEED = 6;
    // How many ticks a boost and a slow-down last.
    static constexpr int INCREASE_TICKS = 40;
    static constexpr int DECREASE_TICKS = 20;

    // The scenery: panels 1280 px wide, the road back, the segments (one every 200 px, eleven at the
    // build, their two dividers between the lanes), the roadside items' line.
    static constexpr double PANEL_WIDTH = 1280;
    static constexpr double ROAD_Y = 463;
    static constexpr double SEGMENT_STEP = 200;
    static constexpr int START_SEGMENTS = 11;
    static constexpr double NEXT_SEGMENT_AT = 1080;
    static constexpr double GANG_X = 69, GANG_UPPER_Y = -44, GANG_LOWER_Y = 42;
    static constexpr double ITEM_X = 1330, ITEM_Y = 288;
    static constexpr double NEXT_ITEM_AT = 430;
    // A new group comes in at the right edge plus the road speed, once the newest element has come
    // this far from there.
    static constexpr double ENTRY_X = 1280;
    static constexpr double GROUP_SPACE = 950;
    // Score: one point per this many px.
    static constexpr double PX_PER_POINT = 600;
    // From this distance on a group blocks a second lane with these odds.
    static constexpr double SECOND_OBSTACLE_FROM = 45000;
    static constexpr double SECOND_OBSTACLE_ODDS = 0.2;
    // The groups that bring a clock and an arrow (the count goes back to 1 at the arrow's).
    static constexpr int CLOCK_GROUP = 7;
    static constexpr int ARROW_GROUP = 8;
    // A knocked obstacle's flight.
    static constexpr double KNOCK_X = 20, KNOCK_Y = 50;
    static constexpr double KNOCK_SECONDS = 0.5;
    // Achievements: dodged (saved), dodged (saved), dodged in the round, hits (saved).
    static constexpr int ACH_DODGED_A = 110001;
    static constexpr int ACH_DODGED_B = 110002;
    static constexpr int ACH_DODGED_ROUND = 110003;
    static constexpr int ACH_HIT = 110004;

    enum class RoadState { Normal, Boosted, Slowed };
    struct Speeds {
        double road, roadside, panels;
        int lasts;  // ticks; 0 for the normal state, which lasts
    };
    static Speeds speedsOf(RoadState state);

    // What one group holds: lanes (0 top .. 2 bottom) a, b and c, what comes in lane b, and whether
    // lane c gets a second obstacle; `count` is the number of groups made once it is made (the
    // count goes back to 1 with the arrow).
    enum class Extra { None, Clock, Arrow };
    struct GroupPlan {
        int laneA = 0, laneB = 0, laneC = 0;
        Extra extra = Extra::None;
        bool second = false;
        int count = 0;
    };
    // `made`: groups made before this one; `drawA`, `drawB`, `drawSecond`: uniform draws in [0, 1).
    static GroupPlan planGroup(int made, double distance, double drawA, double drawB, double drawSecond);
    // The obstacle made at a distance, and the roadside item of a uniform draw.
    static std::string obstacleFor(double distance);
    static std::string roadsideFor(double draw);
    // A thing on the road touches the chick when their boxes overlap and it stands in the chick's
    // lane exactly (a chick between lanes touches nothing).
    static bool touches(const engine::DisplayObject& chick, const engine::DisplayObject& thing);

    // The pattern as game_11 uses it.
    static PatternSettings patternSettings();

    // For tests and the scripted player.
    const std::shared_ptr<engine::Sprite>& segmentLayer() const { return segmentLayer_; }
    const std::shared_ptr<engine::Sprite>& itemLayer() const { return itemLayer_; }
    const std::shared_ptr<engine::Sprite>& arrowLayer() const { return arrowLayer_; }
    const std::shared_ptr<engine::Sprite>& roadLayer() const { return roadLayer_; }
    const std::vector<engine::MovieClipPtr>& roadElements() const { return roadElements_; }
    const engine::MovieClipPtr& chick() const { return chick_; }
    const engine::MovieClipPtr& leftButton() const { return btnLeft_; }
    const engine::MovieClipPtr& rightButton() const { return btnRight_; }
    const engine::MovieClipPtr& fast1() const { return fast1_; }
    const engine::MovieClipPtr& fast2() const { return fast2_; }
    const std::shared_ptr<engine::Timer>& moveTimer() const { return moveTimer_; }
    double distance() const { return distance_; }
    int groupCount() const { return groupCount_; }
    int dodgedCount() const { return dodgedCount_; }
    RoadState roadState() const { return state_; }
    int stateTicks() const { return stateTicks_; }
    double roadSpeed() const { return roadSpeed_; }
    double roadsideSpeed() const { return rxdSpeed_; }
    double panelSpeed() const { return fastSpeed_; }
    // The lane the chick rides in or is heading for.
    double chickTargetY() const { return chickTargetY_; }
    bool changingLane() const { return laneTween_.active(); }
    static bool isClock(const engine::DisplayObjectPtr& thing);
    static bool isObstacle(const engine::DisplayObjectPtr& thing);

protected:
    void addBackground() override;
    void addLayers() override;
    void addThings() override;
    void startIdle() override;
    void onStop() override;
    void onDestroy() override;

private:
    // The chick's own animation (its first child, one per frame) pauses with the view.
    void holdChickAnimation();
    void pressLane(const engine::MovieClipPtr& button, int direction);
    void releaseButtons();
    void layRoadSegment(double x);
    void makeRoadsideItem();
    void makeGroup(double x);
    engine::MovieClipPtr putOnRoad(const std::string& linkage, int lane, double x,
                                   const std::shared_ptr<engine::Sprite>& layer);
    void setRoadState(RoadState state);
    void moveTick();
    bool moveRoadElements();
    void movePanels();
    void touchRoad();
    void knock(const engine::MovieClipPtr& obstacle);
    void catchClock(const engine::MovieClipPtr& clock);
    void sortRoadLayer();

    double distance_ = 0;
    int groupCount_ = 0;
    int dodgedCount_ = 0;
    RoadState state_ = RoadState::Normal;
    int stateTicks_ = 0;
    int stateLength_ = 0;
    double roadSpeed_ = ROAD_ELEMENT_NORMAL_SPEED;
    double rxdSpeed_ = RXD_ELEMENT_NORMAL_SPEED;
    double fastSpeed_ = FAST_SCENE_NORMAL_SPEED;
    double lastSegmentX_ = 0;
    double lastElementX_ = 0;
    double lastItemX_ = 0;
    double chickTargetY_ = LANE_Y[1];

    std::shared_ptr<engine::Sprite> segmentLayer_, itemLayer_, arrowLayer_, roadLayer_;
    std::vector<engine::MovieClipPtr> roadElements_;
    engine::MovieClipPtr chick_, btnLeft_, btnRight_, fast1_, fast2_;
    std::shared_ptr<engine::Timer> moveTimer_;
    engine::TweenHandle laneTween_;
};

}  // namespace zorvik::game_11
