#pragma once
// game_2's model: the slot generator that lays the line of nests and water ahead of the chick, slot
// by slot, and the pause flag. It lives for the whole run; every new view resets the generator, so
// nothing of one round's line carries over to the next.
#include <engine/MovieClip.h>

#include "mini/MiniGameModel.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvik::game_2 {

class GameModel : public GameModelOf<GameModel> {
public:
    // A slot's type: open water, or a nest of look 1 to 5.
    static constexpr int WATER = 0;
    static constexpr int START_SLOTS = 5;
    // After this many nests in a row the next slot is water (unless a clock falls due on it).
    static constexpr int MAX_LEAF_RUN = 5;
    // Below these a draw gives a nest: in the start line, and later.
    static constexpr double START_NEST_ODDS = 0.5;
    static constexpr double NEST_ODDS = 0.6;
    // Slots that carry a clock whatever the spacing says.
    static constexpr int CLOCK_SLOT_A = 180, CLOCK_SLOT_B = 220;
    static constexpr const char* LEAF_PREFIX = "com.game_2.leaf_";
    static constexpr const char* ITEM_WINDOW = "com.game_2.item_window";
    static constexpr const char* ITEM_PREFIX = "com.game_2.item_";

    // The three things a uniform draw decides; a test may script each on its own.
    enum class Draw { Slot, Variant, Item };
    using RandomSource = std::function<double(Draw)>;

    // Slots made so far in the round (the start line counts 5); setting it sets `clockSpace` too.
    int count() const { return count_; }
    void setCount(int count);
    // Slots made since the last clock or checkpoint.
    int clockS = 0;
    // The clock spacing for the current count: 6 below 40, 8 from 40, 9 from 80, 10 from 120, 40 from 160.
    int clockSpace = 6;
    // The slot just made carries a clock.
    bool isCreateClock = false;
    // The distance checkpoints: the nests take a new look there, and the clock count starts over.
    const std::vector<int> _countArr{0, 40, 80, 120, 160};

    // Back to the start of a round (before the start line is made).
    void reset();
    // The types of the five start slots: slot 0 a nest of look 1; each next one a nest or water at
    // even odds, but never water after water.
    std::vector<int> getInitType();
    // The type of the slot being made (number `count()`), given the newest slot's type and the run
    // of nests that ends at it; leaves `isCreateClock` set when the slot carries a clock.
    int getNextType(int lastType, int lastLeafCount);
    // Whether the slot being made carries a clock (called by getNextType).
    bool getIsClock();
    // The nest look for the current count: 1 below 40, then one more at each checkpoint.
    int getNext() const;
    // The nest clip class of look `type`, variant 1 or 2 at even odds.
    std::string getLeafClass(int type);
    // A new decoration clip: `item_window` four times in ten, each of `item_1`..`item_5` in the rest.
    engine::MovieClipPtr getNextItem();
    // The decoration class that a draw gives.
    static std::string itemClassOf(double draw);

    // Where the draws come from: the runtime's random source, unless a source is set (empty: back
    // to the runtime's).
    void setRandom(RandomSource source) { random_ = std::move(source); }

private:
    double draw(Draw what);
    int count_ = 0;
    RandomSource random_;
};

}  // namespace zorvik::game_2
