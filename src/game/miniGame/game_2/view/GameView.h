#pragma once
// game_2's round: a line of slots 145 px apart, each a nest or open water, runs through the chick's
// place in the middle of the stage. The two buttons hop one or two slots forward and the whole line
// slides left under the chick; a hop onto a nest scores the slots hopped, a hop into water splashes,
// slides the line back one slot and the chick climbs onto the nest before the water (one point
// less). Clocks on some nests add two seconds. Decorations above the water slide with the line.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Tween.h>

#include "game/miniGame/game_2/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvik::game_2 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_2.backMc";
    static constexpr const char* NEXT_ONE_BTN = "com.game_2.next_one_btn";
    static constexpr const char* NEXT_TWO_BTN = "com.game_2.next_two_btn";
    static constexpr const char* CHICK_MC = "com.game_2.chickMc";
    static constexpr const char* CLOCK_MC = "com.game_2.clockMc";
    static constexpr const char* DROP_WAVE_MC = "com.game_2.dropWaveMc";
    static constexpr const char* SOUND_ON_HENHOUSE = "com.g2.sound_on_henhouse";
    static constexpr const char* SOUND_DROP = "com.g2.sound_drop";

    // The line: the chick's slot at CHICK_X, the slot k ahead at CHICK_X + SPACING * k.
    static constexpr int SPACING = 145;
    static constexpr int CHICK_X = 640;
    // Nests, the chick and the splash all stand at this y in their own layers.
    static constexpr int LINE_Y = 400;
    static constexpr double NEST_LAYER_Y = 95, CHICK_LAYER_Y = 115, SPLASH_LAYER_Y = 165;
    static constexpr double ONE_BTN_X = 200, TWO_BTN_X = 1060, BTN_Y = 665;
    // What passes out on the left is dropped: slots and nests here or further left, and decorations.
    static constexpr int SLOT_GONE_X = -290;
    static constexpr int ITEM_GONE_X = -600;
    // Decorations: offered at these places at the build, then at ITEM_OFFER_X on every hop.
    static constexpr int ITEM_SPACING = 300;
    static constexpr int ITEM_FIRST_X = 20, ITEM_BUILD_COUNT = 5;
    static constexpr int ITEM_OFFER_X = ITEM_FIRST_X + ITEM_BUILD_COUNT * ITEM_SPACING;  // 1520
    static constexpr double ITEM_WINDOW_Y = 135, ITEM_1_Y = 307, ITEM_Y = 197;
    // The chick's frames: at rest, at the round's start, the jump, the climb out of the water. Its
    // inner clip's frame LANDING_FRAME is the moment of landing.
    static constexpr int REST_FRAME = 1, START_FRAME = 2, JUMP_FRAME = 3, CLIMB_FRAME = 4;
    static constexpr int LANDING_FRAME = 5;
    // A button's looks.
    static constexpr int BTN_UP = 1, BTN_HELD = 2;
    static constexpr double SLIDE_SECONDS = 0.15;
    // A nest's bounce as the chick lands on it: down and back up.
    static constexpr double BOUNCE_SECONDS = 0.05, BOUNCE_DY = 5;
    // A clock nest adds this.
    static constexpr int ADD_TIME = 2000;
    // Achievements: nests landed on (saved, twice), the round's score, falls into the water (saved).
    static constexpr int ACH_LANDED_A = 20001;
    static constexpr int ACH_LANDED_B = 20002;
    static constexpr int ACH_SCORE = 20003;
    static constexpr int ACH_FALLS = 20004;

    // One slot of the line: its x in the nest layer and its type (0 water, 1..5 a nest's look).
    struct Slot {
        int x = 0;
        int type = 0;
    };

    // The pattern as game_2 uses it.
    static PatternSettings patternSettings();

    // For tests and a player's eye.
    const std::vector<Slot>& posArr() const { return _posArr; }
    // The type of the slot `k` places ahead of the chick (-1 when the line holds none there).
    int typeAhead(int k) const;
    bool canDown() const { return _canDown; }
    bool chickAnCom() const { return _chickAnCom; }
    bool moveCom() const { return _moveCom; }
    bool isDrop() const { return _isDrop; }
    bool isAdd() const { return _isAdd; }
    int lastX() const { return _lastX; }
    size_t tweenTableSize() const;
    const engine::MovieClipPtr& chick() const { return chick_; }
    // The chick's inner clip (its first child), if it shows one.
    engine::MovieClipPtr chickClip() const;
    const engine::MovieClipPtr& oneButton() const { return nextOneBtn_; }
    const engine::MovieClipPtr& twoButton() const { return nextTwoBtn_; }
    const std::shared_ptr<engine::Sprite>& itemLayer() const { return itemLayer_; }
    const std::shared_ptr<engine::Sprite>& leafLayer() const { return leafLayer_; }
    const std::shared_ptr<engine::Sprite>& splashLayer() const { return splashLayer_; }

protected:
    void buildView() override;
    void onStop() override;
    void onResume() override;
    void onDestroy() override;

private:
    void addButtons();
    void addSceneLayers();
    void makeStartLine();
    engine::MovieClipPtr makeLeaf(int type, int x);
    void addNextLeaf(int k);
    void createItem(int x);
    void hookButtonLooks();

    void onHopPress(int step, const engine::MovieClipPtr& button);
    // Starts the slide of every decoration and nest by `dx` (forward: negative), and moves the slots.
    void slide(int dx);
    void onLeafSlideEnd(engine::DisplayObject* leaf);
    void onItemSlideEnd(engine::DisplayObject* item);
    void onSlideEnd();
    void landingCheck();
    void chickJump(int frame);
    void watchChick();
    void startSplash();
    void onSplashEnd(const engine::MovieClipPtr& splash);
    // Ends the running slide tweens at their end values, their completions run (in layer order).
    void completeSlides();
    void showButtonsUp();
    void dropEndedTweens();

    std::vector<Slot> _posArr;
    bool _canDown = true;
    bool _isAdd = false;
    int _step = 0;
    bool _isDrop = false;
    bool _chickAnCom = true;
    bool _moveCom = false;
    int _lastType = 0;
    int _lastLeafCount = 0;
    int _lastX = 0;
    int _itemSpacing = ITEM_SPACING;
    // The slide tween of every nest and decoration that is sliding, by the object.
    std::map<const engine::DisplayObject*, engine::TweenHandle> tweenTable_;

    engine::MovieClipPtr nextOneBtn_, nextTwoBtn_, chick_;
    std::shared_ptr<engine::Sprite> itemLayer_, leafLayer_, chickLayer_, splashLayer_;
    engine::Connection chickWatch_;
    int chickClipFrame_ = 0;  // the inner clip's frame the watch saw last
};

}  // namespace zorvik::game_2
