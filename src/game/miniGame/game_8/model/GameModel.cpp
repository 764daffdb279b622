#include "game/miniGame/game_8/model/GameModel.h"

#include <engine/Library.h>
#include <engine/Runtime.h>

#include <cmath>
#include <iterator>
#include <string>

namespace zorvik::game_8 {

namespace {

// The difficulty table, by the index of the ball in the round: the row holds from `first` on.
// `art` 0 is the burst's row, whose balls take their arts in turn.
struct Row {
    int first;
    int art;
    double time;
    int delayLo, delayHi;
    int clockBaseDelay;
    int addTime;
};
constexpr Row ROWS[] = {
    {0, 1, 0.3, 840, 999, 5600, 5000},    {38, 2, 0.3, 660, 839, 4600, 5000},   {105, 3, 0.28, 540, 759, 5100, 5000},
    {176, 4, 0.26, 440, 619, 5320, 5000}, {237, 5, 0.25, 320, 459, 4400, 4000}, {293, 5, 0.24, 260, 399, 3740, 3000},
    {339, 0, 0.23, 30, 30, 100000, 3000}, {344, 5, 0.22, 300, 399, 3500, 3000}, {374, 5, 0.15, 200, 299, 3000, 2000},
};
// The burst: five balls 30 ms apart, which also holds the clocks back while it lasts.
constexpr int BURST_FIRST = 339;
constexpr int BURST_ARTS[] = {5, 1, 2, 3, 4};

}  // namespace

GameModel::ThingSettings GameModel::settingsFor(int index, double draw) {
    const Row* row = &ROWS[0];
    for (const auto& r : ROWS)
        if (index >= r.first) row = &r;
    ThingSettings s;
    s.art = row->art != 0 ? row->art : BURST_ARTS[(index - BURST_FIRST) % std::size(BURST_ARTS)];
    s.time = row->time;
    s.thingDelay = row->delayLo + static_cast<int>(std::floor(draw * (row->delayHi - row->delayLo + 1)));
    s.clockBaseDelay = row->clockBaseDelay;
    s.addTime = row->addTime;
    return s;
}

engine::MovieClipPtr GameModel::getThing(int index) {
    const ThingSettings s = settingsFor(index, engine::random());
    time = s.time;
    thingDelay = s.thingDelay;
    clockBaseDelay = s.clockBaseDelay;
    add_time = s.addTime;
    return engine::library().make(THING_PREFIX + std::to_string(s.art));
}

}  // namespace zorvik::game_8
