#pragma once
// game_5's round: a set of slowly turning numbered circles around a chick, pressed in ascending
// order. A right press takes the circle and scores; a wrong one throws the set away and the same
// size comes again; a cleared set adds time, and every third one makes the sets larger, the numbers
// higher and the circles another look. While the round is paused the numbers hide and nothing turns.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Timer.h>

#include "game/miniGame/game_5/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvik::game_5 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_5.backMc";
    static constexpr const char* CHICK_MC = "com.game_5.chickMc";
    static constexpr const char* CIRCLE_MC = "com.game_5.circleMc";
    static constexpr const char* GOU_MC = "com.game_5.gouMc";
    static constexpr const char* CHA_MC = "com.game_5.chaMc";
    static constexpr const char* SOUND_CORRECT = "com.g5.sound_correct";
    static constexpr const char* SOUND_WRONG = "com.g5.sound_wrong";
    // A cleared set adds this to the clock.
    static constexpr int ADD_TIME = 3000;
    // The wait between a cleared or failed set and the next.
    static constexpr int NEXT_SET_MS = 500;
    static constexpr double CHICK_X = 640, CHICK_Y = 400;
    // Numbers of the first sets run from 1 to START_NUM; every step up adds NUM_STEP, up to MAX_NUM.
    static constexpr int START_NUM = 30;
    static constexpr int NUM_STEP = 30;
    static constexpr int MAX_NUM = 99;
    // Every this many cleared sets the game steps up.
    static constexpr int SETS_PER_STEP = 3;
    // A circle turns between -MAX_SPEED and +MAX_SPEED degrees per frame.
    static constexpr double MAX_SPEED = 1.5;
    // Circles pop in from this scale over POP_IN_SECONDS.
    static constexpr double POP_IN_FROM = 0.1;
    static constexpr double POP_IN_SECONDS = 0.35;
    // The digit row of a circle's number.
    static constexpr int NUM_SPACING = 35;
    // Achievements: right presses (saved, two counters), right presses in this round (two).
    static constexpr int ACH_RIGHT_A = 50001;
    static constexpr int ACH_RIGHT_B = 50002;
    static constexpr int ACH_ROUND_A = 50003;
    static constexpr int ACH_ROUND_B = 50004;

    // The pattern as game_5 uses it.
    static PatternSettings patternSettings();

    // For tests: the circles on the board (children of the circle layer), the numbers still on it,
    // the sets cleared, the highest number that may come, the wait for the next set.
    const std::shared_ptr<engine::Sprite>& circleLayer() const { return _circleLayer; }
    std::vector<engine::MovieClipPtr> circles() const;
    const std::vector<int>& numArr() const { return _numArr; }
    int count() const { return _count; }
    int totalNum() const { return _totalNum; }
    bool isShowChickDelay() const { return _isShowChickDelay; }
    const engine::MovieClipPtr& chick() const { return _chickMc; }

protected:
    void addBackground() override;
    void addLayers() override;
    void addThings() override;
    void startIdle() override;
    void onStop() override;
    void onResume() override;
    void onDestroy() override;

private:
    void showChick();
    void makeCircle(const engine::MovieClipPtr& circle, double x, double y, int num);
    void onCirclePress(const engine::MovieClipPtr& circle);
    void removeCircle(const engine::MovieClipPtr& circle);
    void clearCircles();
    void stepUp();
    void startNextSetWait();
    void putMark(const char* linkage, double x, double y);
    void turnCircles();
    void showNumbers(bool shown);

    int _count = 0;
    int _totalNum = START_NUM;
    std::vector<int> _numArr;
    bool _isShowChickDelay = false;
    std::shared_ptr<engine::Sprite> _circleLayer;
    engine::MovieClipPtr _chickMc;
    std::shared_ptr<engine::Timer> _delayTimer;
    // Each circle's press.
    std::map<const engine::DisplayObject*, engine::Connection> presses_;
};

}  // namespace zorvik::game_5
