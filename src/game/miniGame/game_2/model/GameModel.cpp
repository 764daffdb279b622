/*
 * Slots are generated one at a time: each request raises the distance since the last clock,
 * settles whether a clock falls due, then picks water or a nest. The count set by the caller is
 * the number of the slot being made, so it must be raised after the type is asked for.
 */
#include "game/miniGame/game_2/model/GameModel.h"

#include <engine/Library.h>
#include <engine/Runtime.h>

#include <algorithm>

namespace zorvik::game_2 {

void GameModel::setCount(int count) {
    count_ = count;
    clockSpace = count < 40 ? 6 : count < 80 ? 8 : count < 120 ? 9 : count < 160 ? 10 : 40;
}

void GameModel::reset() {
    setCount(0);
    clockS = 0;
    isCreateClock = false;
}

double GameModel::draw(Draw what) { return random_ ? random_(what) : engine::random(); }

std::vector<int> GameModel::getInitType() {
    std::vector<int> types{1};
    for (int i = 1; i < START_SLOTS; ++i) {
        if (types.back() == WATER) types.push_back(1);
        else types.push_back(draw(Draw::Slot) < START_NEST_ODDS ? 1 : WATER);
    }
    clockS = START_SLOTS - 1;
    return types;
}

bool GameModel::getIsClock() {
    const int n = count_;
    // The start line leaves clockS at 4, so with spacing 6 slot 5 makes it 5 and slot 6 carries
    // the first clock.
    if ((clockSpace > 0 && clockS % clockSpace == 0) || n == CLOCK_SLOT_A || n == CLOCK_SLOT_B) {
        clockS = 0;
        isCreateClock = true;
        return true;
    }
    isCreateClock = false;
    if (n != 0 && std::find(_countArr.begin(), _countArr.end(), n) != _countArr.end()) clockS = 0;
    return false;
}

int GameModel::getNextType(int lastType, int lastLeafCount) {
    ++clockS;
    const bool clock = getIsClock();
    // A clock needs a nest to hang on, so a due clock wins over the run limit and the draw.
    if (lastType == WATER || clock) return getNext();
    if (lastLeafCount >= MAX_LEAF_RUN) return WATER;
    return draw(Draw::Slot) < NEST_ODDS ? getNext() : WATER;
}

int GameModel::getNext() const {
    int look = 0;
    // At count 85 the checkpoints 0, 40 and 80 are passed, which gives look 3.
    for (int checkpoint : _countArr)
        if (count_ >= checkpoint) ++look;
    return std::max(1, look);
}

std::string GameModel::getLeafClass(int type) {
    const int variant = draw(Draw::Variant) < 0.5 ? 1 : 2;
    return LEAF_PREFIX + std::to_string(type) + "_" + std::to_string(variant);
}

std::string GameModel::itemClassOf(double d) {
    if (d < 0.4) return ITEM_WINDOW;
    const double bounds[] = {0.52, 0.64, 0.76, 0.88};
    for (int i = 0; i < 4; ++i)
        if (d < bounds[i]) return ITEM_PREFIX + std::to_string(i + 1);
    return std::string(ITEM_PREFIX) + "5";
}

engine::MovieClipPtr GameModel::getNextItem() { return engine::library().make(itemClassOf(draw(Draw::Item))); }

}  // namespace zorvik::game_2
