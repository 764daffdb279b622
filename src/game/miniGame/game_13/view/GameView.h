#pragma once
// game_13's round: eggs ride a belt from right to left, with a clock now and then among them; a press
// throws a hammer from the bottom edge at the press's x, which flies up, turns, shrinks and falls
// back, and on coming down to the belt breaks the newest egg (or takes the newest clock) it
// overlaps. One hammer at a time; every fifteen items the belt runs faster and the items come closer.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Timer.h>

#include "game/miniGame/game_13/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <memory>
#include <string>

namespace zorvik::game_13 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_13.backMc";
    static constexpr const char* CLOCK_MC = "com.game_13.clockMc";
    static constexpr const char* HAMMER_MC = "com.game_13.hammerMc";
    static constexpr const char* EGG_PREFIX = "com.game_13.egg_";
    static constexpr const char* SOUND_EGG_BROKEN = "com.g1.sound_egg_broken";

    // A clock item taken adds this to the round clock.
    static constexpr int ADD_TIME = 4000;
    // Where the time-added clip shows for a taken clock, from the clock's place.
    static constexpr double TIME_ADD_DX = -100, TIME_ADD_DY = -50;
    // The belt: its line, its tick, and where new items come in (design width + 50).
    static constexpr double BELT_Y = 550;
    static constexpr int BELT_MS = 30;
    static constexpr double ENTRY_X = 1330;
    static constexpr int START_SPEED = 15;
    static constexpr int START_SPACE = 25;
    static constexpr int START_COUNT = 15;
    // Each new band adds this to the belt's speed.
    static constexpr int SPEED_STEP = 3;
    // The hammer: thrown from the bottom edge upwards, pulled back by gravity each tick, a little
    // smaller and more turned each tick; it meets the belt once it falls below this line.
    static constexpr double HAMMER_START_Y = 800;
    static constexpr double HAMMER_Y_UP_SPEED = -100;
    static constexpr double GRAVITY = 8;
    static constexpr double HAMMER_SHRINK = 0.02;
    static constexpr double HAMMER_TURN = 30;
    static constexpr double LANDING_Y = 530;
    // Achievements: eggs broken (saved), eggs broken (saved), score in the round, score at time-out.
    static constexpr int ACH_EGGS_A = 130001;
    static constexpr int ACH_EGGS_B = 130002;
    static constexpr int ACH_SCORE_ROUND = 130003;
    static constexpr int ACH_SCORE_END = 130004;

    // What the n-th item of a round is (n from 1) and what making it does to the belt.
    struct ItemPlan {
        std::string linkage;  // CLOCK_MC or an egg of the band
        bool faster = false;  // this item opens a band: the belt runs SPEED_STEP faster
        int space = 0;        // with faster: the belt ticks between items from this one on
    };
    static ItemPlan planFor(int n);

    // The pattern as game_13 uses it.
    static PatternSettings patternSettings();

    // For tests and the scripted player.
    const std::shared_ptr<engine::Sprite>& itemLayer() const { return _itemLayer; }
    const std::shared_ptr<engine::Sprite>& hammerLayer() const { return _hammerLayer; }
    const engine::MovieClipPtr& hammer() const { return _hammer; }
    const std::shared_ptr<engine::Timer>& beltTimer() const { return _beltTimer; }
    int moveSpeed() const { return _moveSpeed; }
    int currentEggSpace() const { return _currentEggSpace; }
    int eggTotalCount() const { return _eggTotalCount; }
    bool canCreateHammer() const { return _canCreateHammer; }
    double hammerSpeed() const { return _ay; }
    static bool isHit(const engine::DisplayObjectPtr& item);
    static bool isClock(const engine::DisplayObjectPtr& item);

protected:
    void addThings() override;
    void startIdle() override;
    void lastSends() override;
    void onDestroy() override;

private:
    void makeItem(double x);
    void beltTick();
    void moveHammer();
    void throwHammer(engine::Event& e);
    void landHammer();
    void breakEgg(const engine::MovieClipPtr& egg);
    void takeClock(const engine::MovieClipPtr& clock);

    int _moveSpeed = START_SPEED;
    int _currentEggSpace = START_SPACE;
    int _lastEggX = START_COUNT;
    int _eggTotalCount = 0;
    bool _canCreateHammer = true;
    double _ay = 0;
    double _gravity = GRAVITY;

    std::shared_ptr<engine::Sprite> _itemLayer, _hammerLayer;
    engine::MovieClipPtr _hammer;
    std::shared_ptr<engine::Timer> _beltTimer;
};

}  // namespace zorvik::game_13
