#pragma once
// game_3's round: a grid of chicks in two colours; a press turns a chick into the other colour, and
// a grid that shows one colour is cleared: it scores its chicks of the rarer colour, adds a second
// to the clock and the next grid pops in.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include "game/miniGame/game_3/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvik::game_3 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_3.backMc";
    // The chick of colour c is CHICK_PREFIX + (c + 1); its splash SPLASH_PREFIX + (c + 1).
    static constexpr const char* CHICK_PREFIX = "com.game_3.chick_";
    static constexpr const char* SPLASH_PREFIX = "com.game_3.color_";
    static constexpr const char* SOUND_CLICK_CHICK = "com.g3.sound_click_chick";
    static constexpr const char* SOUND_CLICK_CHICK2 = "com.g3.sound_click_chick2";
    // Each cleared grid adds this to the clock.
    static constexpr int ADD_TIME = 1000;
    // One chick takes its idle look this often.
    static constexpr int IDLE_MS = 1000;
    // A new grid's chicks pop in from this scale to 1, back-out.
    static constexpr double POP_IN_FROM_SCALE = 0.1;
    static constexpr double POP_IN_SECONDS = 0.35;
    // Achievements: rarer-colour chicks of cleared grids (saved, two tiers); the round's score (two tiers).
    static constexpr int ACH_FLIPS_A = 30001;
    static constexpr int ACH_FLIPS_B = 30002;
    static constexpr int ACH_SCORE_A = 30003;
    static constexpr int ACH_SCORE_B = 30004;

    static std::string chickName(int color) { return CHICK_PREFIX + std::to_string(color + 1); }
    static std::string splashName(int color) { return SPLASH_PREFIX + std::to_string(color + 1); }

    // The pattern as game_3 uses it.
    static PatternSettings patternSettings();

    // For tests: the grid's chicks by their place in the layout, the layers, and the grid's worth.
    const std::vector<engine::MovieClipPtr>& chickArr() const { return _chickArr; }
    const std::shared_ptr<engine::Sprite>& chickLayer() const { return _chickLayer; }
    const std::shared_ptr<engine::Sprite>& splashLayer() const { return _splashLayer; }
    int chickSameCount() const { return _chickSameCount; }

protected:
    void addLayers() override;
    void addThings() override;
    void startIdle() override;
    void onDestroy() override;

private:
    void buildGrid();
    engine::MovieClipPtr makeChick(int color, int targetColor, int index, engine::Point at);
    void onChickPress(const engine::MovieClipPtr& chick);
    void clearGrid();
    void showSplash(int color, engine::Point at);
    void idleTick();
    void dropPress(const engine::MovieClipPtr& chick);

    int _chickSameCount = 0;
    std::vector<engine::MovieClipPtr> _chickArr;
    std::shared_ptr<engine::Sprite> _chickLayer;
    std::shared_ptr<engine::Sprite> _splashLayer;
    std::shared_ptr<engine::Timer> _chickAnimTimer;
    // Each chick's press listener, dropped when the chick leaves the board.
    std::map<const engine::DisplayObject*, engine::Connection> presses_;
};

}  // namespace zorvik::game_3
