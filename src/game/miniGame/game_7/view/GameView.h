#pragma once
// game_7's round: twelve trees, a chick on one of them and a wave of three insects on others. A
// press on the chick's tree or one next to it (diagonals included) makes the chick hop there and
// eat the insect it finds; a press farther away is refused with a cross. Each wave eaten adds a
// second and brings three insects of the next kind.
#include <engine/Connection.h>
#include <engine/Geometry.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Tween.h>

#include "game/miniGame/game_7/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <memory>
#include <vector>

namespace zorvik::game_7 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_7.backMc";
    static constexpr const char* TREE_MC = "com.game_7.treeMc";
    static constexpr const char* CHICK_MC = "com.game_7.chickMc";
    // The refused press's cross is game_5's mark.
    static constexpr const char* CHA_MC = "com.game_5.chaMc";
    static constexpr const char* SOUND_ON_TREE = "com.g7.sound_on_tree";
    static constexpr const char* SOUND_EAT_INSECTS = "com.g7.sound_eat_insects";
    static constexpr const char* SOUND_WRONG = "com.g7.sound_wrong";
    // The chick's frames: standing, the idle look, the hop (whose first child plays from its frame 2).
    static constexpr int STAND_FRAME = 1, LOOK_FRAME = 2, HOP_FRAME = 3;
    static constexpr int HOP_CLIP_FROM = 2;
    // Each wave eaten adds this to the clock.
    static constexpr int ADD_TIME = 1000;
    // The idle look: first this long after the build, then every IDLE_MS.
    static constexpr int IDLE_FIRST_MS = 1000;
    static constexpr int IDLE_MS = 4000;
    // A wave's insects pop in from scale 0 (back-out); a hop takes HOP_SECONDS (default easing).
    static constexpr double POP_IN_SECONDS = 0.5;
    static constexpr double HOP_SECONDS = 0.15;
    // Achievements: insects eaten (saved, twice), the round's score (twice).
    static constexpr int ACH_EATEN_A = 70001;
    static constexpr int ACH_EATEN_B = 70002;
    static constexpr int ACH_SCORE_A = 70003;
    static constexpr int ACH_SCORE_B = 70004;

    // The pattern as game_7 uses it.
    static PatternSettings patternSettings();

    // For tests: the trees in the model's order, the insects (children of the insect layer), the
    // chick, its logical spot, the insects eaten in this view and the tweens a pause stops.
    const std::vector<engine::MovieClipPtr>& trees() const { return _trees; }
    const std::shared_ptr<engine::Sprite>& thingLayer() const { return _thingLayer; }
    const engine::MovieClipPtr& chick() const { return _chick; }
    engine::Point chickPos() const { return _chickPos; }
    int eatNum() const { return _eatNum; }
    size_t tweenListSize() const { return _tweenList.size(); }

protected:
    void addLayers() override;
    void addThings() override;
    void startIdle() override;
    void onStop() override;
    void onResume() override;
    void onDestroy() override;

private:
    void makeWave();
    void onTreePress(const engine::MovieClipPtr& tree);
    // Eats the insect at the chick's logical spot, if one stands there.
    void eat();
    void showCross(engine::Point at);
    void watchHop();
    void idleTick();
    engine::MovieClipPtr hopClip() const;

    int _eatNum = 0;
    engine::Point _chickPos;
    std::vector<engine::MovieClipPtr> _trees;
    std::shared_ptr<engine::Sprite> _treeLayer, _thingLayer, _chickLayer;
    engine::MovieClipPtr _chick;
    // The tweens a pause stops: the current wave's pop-ins and the chick's moves since it came.
    std::vector<engine::TweenHandle> _tweenList;
    // The idle timer now counting (each one fires once and starts the next).
    std::shared_ptr<engine::Timer> _idleTimer;
    engine::Connection _hopWatch;
};

}  // namespace zorvik::game_7
