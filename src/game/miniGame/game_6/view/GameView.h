#pragma once
// game_6's round: a belt of five eggs at the top, a belt of boxes below it and five colour buttons.
// The button of the front egg's colour sends that egg hopping into the waiting box; the egg belt
// moves on by one, the box belt carries the filled box away, and the landed egg scores. Every
// tenth boxed egg, then every eleventh more, twelfth more ..., adds three seconds.
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Tween.h>

#include "game/miniGame/game_6/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <memory>
#include <vector>

namespace zorvik::game_6 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_6.backMc";
    static constexpr const char* BOX_MC = "com.game_6.boxMc";
    static constexpr const char* BUTTON_PREFIX = "com.game_6.fruit_click_";
    static constexpr const char* SOUND_EGG_TO_BOX = "com.g6.sound_egg_to_box";

    // Each time bonus adds this to the clock.
    static constexpr int ADD_TIME = 3000;
    // Boxed eggs the first bonus needs; each later bonus needs one more.
    static constexpr int FIRST_CLOCK_SPACE = 10;

    // The egg belt: FRUIT_COUNT eggs from FRUIT_X, FRUIT_GAP apart; a new egg comes in one gap
    // beyond the last.
    static constexpr int FRUIT_COUNT = 5;
    static constexpr double FRUIT_X = 550, FRUIT_GAP = 180, FRUIT_Y = 197;
    // The box belt: BOX_COUNT boxes from BOX_X, BOX_GAP apart; the box at BOX_X takes the egg.
    static constexpr int BOX_COUNT = 3;
    static constexpr double BOX_X = 276, BOX_GAP = 400, BOX_Y = 523;
    // The front egg's hop: through (its x + HOP_VIA_DX, its y + HOP_VIA_DY) to the landing point.
    static constexpr double HOP_VIA_DX = -130, HOP_VIA_DY = 20;
    static constexpr double LAND_X = 273, LAND_Y = 478;
    // The colour buttons: button i (type i + 1) at BUTTON_X + i * BUTTON_GAP.
    static constexpr double BUTTON_X = 155, BUTTON_GAP = 240, BUTTON_Y = 702;
    // Belt moves, linear: eggs and boxes one place on; the boxed egg rides away a little slower.
    static constexpr double MOVE_SECONDS = 0.15;
    static constexpr double BOXED_FRUIT_SECONDS = 0.2;

    // Achievements: boxed eggs (saved), boxed eggs (saved), the round's score, the round's score.
    static constexpr int ACH_BOXED_A = 60001;
    static constexpr int ACH_BOXED_B = 60002;
    static constexpr int ACH_SCORE_A = 60003;
    static constexpr int ACH_SCORE_B = 60004;

    // The pattern as game_6 uses it.
    static PatternSettings patternSettings();

    // For tests: the layers (the front egg is the egg layer's first child), a colour button, and
    // the round state.
    const std::shared_ptr<engine::Sprite>& buttonLayer() const { return _btnLayer; }
    const std::shared_ptr<engine::Sprite>& fruitLayer() const { return _fruitLayer; }
    const std::shared_ptr<engine::Sprite>& boxLayer() const { return _boxLayer; }
    engine::MovieClipPtr button(int type) const;
    bool canDown() const { return _canDown; }
    int clockSpace() const { return _clockSpace; }
    int sinceBonus() const { return _c; }
    int lastFruitType() const { return _lastFruitType; }

protected:
    void addLayers() override;
    void addThings() override;
    void onDestroy() override;

private:
    void addButton(int type);
    engine::MovieClipPtr addFruit(double x);
    engine::MovieClipPtr addBox(double x);
    void onButtonDown(const engine::MovieClipPtr& button);
    // A right press: the eggs move on and the front egg hops into the waiting box.
    void startStep(const engine::MovieClipPtr& front);
    // The hop ended: the egg is in its box.
    void fruitBoxed();
    void fruitMoved();
    // All egg moves ended: the box belt carries the filled box away.
    void moveBoxes();
    void boxMoved(const engine::MovieClipPtr& box);
    // A belt tween of the current step: paused with the view, killed when the view goes.
    engine::TweenHandle stepTween(const engine::DisplayObjectPtr& target, double seconds, engine::PropertyList to,
                                  engine::TweenOptions options);

    bool _canDown = true;
    int _lastFruitType = 0;
    engine::MovieClipPtr _frontFruit;
    int _c = 0;
    int _clockSpace = FIRST_CLOCK_SPACE;
    int _fruitMoveCount = 0, _boxMoveCount = 0;
    // How many egg moves and box slides the current step started.
    int fruitMoves_ = 0, boxMoves_ = 0;
    std::vector<engine::TweenHandle> _tweens;

    std::shared_ptr<engine::Sprite> _btnLayer, _fruitLayer, _boxLayer;
    std::vector<engine::MovieClipPtr> buttons_;
};

}  // namespace zorvik::game_6
