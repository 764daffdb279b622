#pragma once
// game_12's round: a hook carries a row of bricks back and forth across the stage; a press drops
// the row, and every brick that overlaps the top of the tower by 10 px or more lands on it (one
// point each) while the others fall away. The next row has as many bricks as just landed. From the
// second landed row on the tower sinks one brick after each row, so its top stays where it is; every
// fifth row adds two seconds and speeds up the sweep.
#include <engine/Event.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Tween.h>

#include <memory>
#include <string>
#include <vector>

#include "game/miniGame/game_12/model/GameModel.h"
#include "mini/MiniGameView.h"

namespace zorvik::game_12 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_12.backMc";
    static constexpr const char* LAND_MC = "com.game_12.s_land";
    static constexpr const char* CLOUD_MC = "com.game_12.cloud_1";
    static constexpr const char* HOOK_MC = "com.game_12.gzMc";
    static constexpr const char* GRID_PREFIX = "com.game_12.grid_";
    static constexpr int GRID_KINDS = 10;
    static constexpr const char* DUST_MC = "com.game_12.dustMc";
    static constexpr const char* SOUND_DROP = "com.g2.sound_drop";

    // A brick is GRID_WIDTH square, its x at its centre.
    static constexpr double GRID_WIDTH = 87;
    static constexpr double HALF_GRID = GRID_WIDTH / 2;
    // A brick lands when it overlaps the top row by this much.
    static constexpr double MIN_OVERLAP = 10;
    // Where the first landed row stops (on the base row), and every later one (the top of the
    // tower once it sinks a brick per row).
    static constexpr double HIT_HEIGHT = 800 - 2 * GRID_WIDTH + 20;
    static constexpr double UPPER_HIT_HEIGHT = HIT_HEIGHT - GRID_WIDTH;
    static constexpr double BASE_Y = 800 - GRID_WIDTH + 20;
    static constexpr double BASE_X = 640;
    static constexpr int BASE_COUNT = 8;
    // The hook's height, and the row's under it.
    static constexpr double GZ_Y = 0;
    static constexpr double ROW_Y = 230;
    // The sweep: one leg crosses the whole width; it starts at 2 s and loses 0.1 s every fifth row,
    // down to 0.8 s.
    static constexpr double SWEEP = 1280;
    static constexpr double X_TIME = 2;
    static constexpr double X_TIME_STEP = 0.1;
    static constexpr double X_TIME_FLOOR = 0.8;
    static constexpr int ROWS_PER_BONUS = 5;
    // A drop: the hook rises out of sight, the bricks fall (quad-in) towards FALL_Y; one that
    // misses is gone once it passes OUT_Y.
    static constexpr double HOOK_RISE = -500;
    static constexpr double HOOK_RISE_S = 0.3;
    static constexpr double FALL_Y = 800 + 2 * GRID_WIDTH;
    static constexpr double FALL_S = 0.4;
    static constexpr double OUT_Y = 800 + GRID_WIDTH;
    // The scroll after a row: the tower a brick down, the ground with it, the clouds half as far.
    static constexpr double SCROLL_S = 0.5;
    static constexpr double GROUND_X = 640, GROUND_Y = 798;
    static constexpr double GROUND_SCROLL_S = 0.4;
    static constexpr double GROUND_OUT_Y = 1126;
    static constexpr double CLOUD_STEP = GRID_WIDTH / 2;
    static constexpr double CLOUD_SCROLL_S = 0.4;
    static constexpr double CLOUD_SPACE = 200;
    static constexpr double CLOUD_OUT_Y = 875;
    static constexpr double NEW_CLOUD_Y = -45;
    static constexpr double CLOUD_X = 100, CLOUD_X_SPREAD = 1080;
    // Two seconds every fifth row.
    static constexpr int ADD_TIME = 2000;
    // Achievements: bricks landed (saved), bricks landed (saved), score in the round, score in the round.
    static constexpr int ACH_BRICKS_A = 120001;
    static constexpr int ACH_BRICKS_B = 120002;
    static constexpr int ACH_SCORE_A = 120003;
    static constexpr int ACH_SCORE_B = 120004;

    // The x of brick i (from 0) of a row of n centred on cx.
    static double brickX(int n, double cx, int i);
    // Whether a brick at x lands on a tower whose landing region is xMin to xMax.
    static bool lands(double x, double xMin, double xMax);
    // The sweep leg's time after it lost one step, never below its floor.
    static double fasterSweep(double xTime);

    // The pattern as game_12 uses it.
    static PatternSettings patternSettings();

    // For tests and the scripted player.
    bool canClick() const { return _canClick; }
    double xTime() const { return _xTime; }
    int createGridNum() const { return _createGridNum; }
    int dir() const { return _dir; }
    double heightHit() const { return _heightHit; }
    double xMinRegion() const { return _xMinRegion; }
    double xMaxRegion() const { return _xMaxRegion; }
    int num() const { return _num; }
    int addNum() const { return _addNum; }
    int needDropCount() const { return _needDropCount; }
    int allDropCount() const { return _allDropCount; }
    double lastCloudY() const { return _lastCloudY; }
    const std::vector<engine::MovieClipPtr>& willDropGridVec() const { return _willDropGridVec; }
    const std::vector<engine::MovieClipPtr>& hasDropAllGridVec() const { return _hasDropAllGridVec; }
    const engine::MovieClipPtr& hook() const { return _gz; }
    const engine::MovieClipPtr& ground() const { return _land; }
    const std::shared_ptr<engine::Sprite>& cloudLayer() const { return _cloudLayer; }
    const std::shared_ptr<engine::Sprite>& gridLayer() const { return _gridLayer; }

protected:
    void addBackground() override;
    void addThings() override;
    void onDestroy() override;

private:
    // The landings of one drop, shared by its bricks: the row is complete when the last of them has
    // landed, whatever a new row did to the view's own count in between.
    struct Drop {
        int need = 0;
        int landed = 0;
    };

    std::vector<engine::MovieClipPtr> createBrick(int n, double cx, double y);
    void initPos();
    void sweep(double toX);
    void turnSweep();
    void drop(engine::Event& e);
    void fallStep(const engine::MovieClipPtr& brick, const std::shared_ptr<Drop>& drop);
    void landBrick(const engine::MovieClipPtr& brick, const std::shared_ptr<Drop>& drop);
    void completeRow();
    void moveScene();
    void makeCloud(double y);

    bool _canClick = true;
    double _xTime = X_TIME;
    int _createGridNum = BASE_COUNT;
    int _dir = 1;
    double _heightHit = HIT_HEIGHT;
    double _xMinRegion = 0, _xMaxRegion = 0;
    int _num = 0;
    int _addNum = 0;
    int _needDropCount = 0;
    int _allDropCount = 0;
    double _lastCloudY = 0;
    std::vector<engine::MovieClipPtr> _willDropGridVec;
    std::vector<engine::MovieClipPtr> _hasDropAllGridVec;

    std::shared_ptr<engine::Sprite> _cloudLayer, _gzLayer, _gridLayer;
    engine::MovieClipPtr _gz, _land;
};

}  // namespace zorvik::game_12
