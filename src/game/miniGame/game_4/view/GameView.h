#pragma once
// game_4's round: a chick climbs a lattice of clouds. Two buttons hop it diagonally up-left or
// up-right onto the cloud there; with every hop the lattice slides down a row, so the chick stays at
// one height, and the next row of the repeating layout comes in at the top. A whole cloud scores a
// point; a broken one drops the chick, which comes back a second later on a whole cloud beside it.
// Clocks on two clouds of the layout add time; flyers and small clouds drift across the sky.
#include <engine/Connection.h>
#include <engine/Geometry.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Timer.h>
#include <engine/Tween.h>

#include "game/miniGame/game_4/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvik::game_4 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_4.backMc";
    static constexpr const char* LAND_MC = "com.game_4.s_land";
    static constexpr const char* CHICK_MC = "com.game_4.chickMc";
    static constexpr const char* CLOCK_MC = "com.game_4.clockMc";
    static constexpr const char* BTN_LEFT = "com.game_4.btn_left";
    static constexpr const char* BTN_RIGHT = "com.game_4.btn_right";
    // Flyers are item_1 .. item_3, the drifting cloud item_4.
    static constexpr const char* ITEM_PREFIX = "com.game_4.item_";
    static constexpr const char* SOUND_ON_CLOUD = "com.g4.sound_on_cloud";
    static constexpr const char* SOUND_DROP_CLOUD = "com.g4.sound_drop_cloud";

    // The lattice: rows Y_SPACE apart, clouds X_SPACE apart in a row, a hop half a gap sideways and
    // one row up. The chick stands a row below MAX_SHOW_Y; new rows come in INIT_ROW rows above it.
    static constexpr double X_SPACE = 320, Y_SPACE = 220;
    static constexpr double MAX_SHOW_Y = 400;
    static constexpr int INIT_ROW = 2;
    static constexpr double CHICK_X = 640, CHICK_Y = MAX_SHOW_Y + Y_SPACE;
    static constexpr double NEW_ROW_Y = MAX_SHOW_Y - INIT_ROW * Y_SPACE;
    // What slid below this leaves.
    static constexpr double BOTTOM = 800;
    static constexpr double LAND_X = 640, LAND_Y = 800;
    static constexpr double LEFT_X = 200, RIGHT_X = 1060, BUTTON_Y = 705;
    // Buttons: frame 1 released, frame 2 held. The chick: frame 1 at rest, frame 3 the hop, whose
    // first child plays from its frame 2.
    static constexpr int RELEASED = 1, HELD = 2;
    static constexpr int REST_FRAME = 1, HOP_FRAME = 3, HOP_CLIP_FROM = 2;
    // A clock on a cloud adds this.
    static constexpr int ADD_TIME = 2000;
    // Every LOOK_ROWS rows made, the clouds take the next look.
    static constexpr int LOOK_ROWS = 40;
    // Timings, in seconds: the slide of a hop, the chick's sideways move and its rise (there and
    // back), the broken cloud's and the chick's falls, the fade-in of the return; and the wait
    // between the end of the fall and the return, in ms.
    static constexpr double SLIDE_SECONDS = 0.2, SIDE_SECONDS = 0.1, RISE = 100;
    static constexpr double CLOUD_FALL_SECONDS = 0.15, CHICK_FALL_SECONDS = 0.25;
    static constexpr double CHICK_FALL = Y_SPACE + 150;
    static constexpr double FADE_IN_SECONDS = 0.2;
    static constexpr int RECOVER_MS = 1000;
    // Decorations: flyers fly at FLYER_Y, drifting clouds at DRIFT_Y.
    static constexpr double FLYER_Y = 60, DRIFT_Y = 100;
    // Achievements: whole clouds (saved, twice), the round's score, broken clouds (saved).
    static constexpr int ACH_WHOLE_A = 40001, ACH_WHOLE_B = 40002, ACH_SCORE = 40003, ACH_BROKEN = 40004;

    // The pattern as game_4 uses it.
    static PatternSettings patternSettings();

    // For tests: the layers, the chick, the buttons and the round's state.
    const std::shared_ptr<engine::Sprite>& cloudLayer() const { return _cloudLayer; }
    const std::shared_ptr<engine::Sprite>& sceneryLayer() const { return _sceneryLayer; }
    const engine::MovieClipPtr& chick() const { return _chick; }
    const engine::MovieClipPtr& leftButton() const { return _btnLeft; }
    const engine::MovieClipPtr& rightButton() const { return _btnRight; }
    bool canDown() const { return _canDown; }
    bool isRecoverDelay() const { return _isRecoverDelay; }
    int currentIndex() const { return _currentIndex; }
    int hasTree() const { return _hasTree; }
    // Tweens still running in the hop's list and in the drift table.
    size_t hopTweenCount() const { return _hopTweens.size(); }
    size_t driftTweenCount() const { return _driftTweens.size(); }
    // The cloud standing exactly at (x, y), or none.
    engine::MovieClipPtr cloudAt(double x, double y) const;

protected:
    void buildView() override;
    void onDestroy() override;

private:
    void makeRow(int index, double y);
    void hop(const engine::MovieClipPtr& button, int side);
    void cloudSlideEnd(int hopId);
    void chickMoveEnd(int hopId);
    void land();
    void takeClock(const engine::MovieClipPtr& cloud);
    void recover();
    void playHop();
    void makeFlyer();
    void makeDriftCloud();
    void drift(const engine::DisplayObjectPtr& deco, double seconds, double toX);
    void dropDecoration(const engine::DisplayObject* deco);
    void releaseButtons();
    engine::MovieClipPtr hopClip() const;
    // A tween of this round that a pause holds, kept in `table` under `key` until it ends.
    template <class Key>
    engine::TweenHandle tween(std::map<Key, engine::TweenHandle>& table, Key key, engine::DisplayObjectPtr target,
                              double seconds, engine::PropertyList to, engine::TweenOptions opts);
    engine::TweenHandle hopTween(engine::DisplayObjectPtr target, double seconds, engine::PropertyList to,
                                 engine::TweenOptions opts);

    std::shared_ptr<engine::Sprite> _sceneryLayer, _cloudLayer, _chickLayer;
    engine::MovieClipPtr _chick, _btnLeft, _btnRight;

    bool _canDown = true;
    int _currentIndex = INIT_ROW;
    int _hasTree = INIT_ROW;
    engine::MovieClipPtr _currentTree;
    bool _isDrop = false;
    bool _chickMoveCom = false;
    bool _treeMoveCom = false;
    bool _isRecoverDelay = false;
    // The tweens of the running hop (slides, the chick's moves, the falls, the fade-in), by the order
    // they started in; emptied at each hop.
    std::map<int, engine::TweenHandle> _hopTweens;
    int _hopTweenKey = 0;
    // The drift of every decoration still drifting; an entry goes when its drift ends.
    std::map<const engine::DisplayObject*, engine::TweenHandle> _driftTweens;
    std::shared_ptr<engine::Timer> _recoverTimer;
    engine::Connection _hopWatch;
    // The hop whose slides are running, and how many of its clouds have yet to end their slide: the
    // landing waits for exactly the slides this hop started.
    int _hopId = 0;
    int _slidesLeft = 0;
};

}  // namespace zorvik::game_4
