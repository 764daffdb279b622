#pragma once
// game_8's model: the pace of the round, set ball by ball from the difficulty table (the art of the
// ball, how fast it flies, the wait before the next one, the spacing of the falling clocks and what
// a caught clock adds), and the pause flag. It lives for the whole run and is never reset between
// rounds, so the first ball of a round waits what the last ball of the round before set.
#include <engine/MovieClip.h>

#include "mini/MiniGameModel.h"

namespace zorvik::game_8 {

class GameModel : public ExtraTimeGameModelOf<GameModel> {
public:
    // The balls: "com.game_8.thing_1" ... "thing_5".
    static constexpr const char* THING_PREFIX = "com.game_8.thing_";

    // What one row of the difficulty table gives the ball at an index, for one draw.
    struct ThingSettings {
        int art = 1;  // thing_<art>
        double time = 0;
        int thingDelay = 0;
        int clockBaseDelay = 0;
        int addTime = 0;
    };

    // `add_time` (held by the base): the milliseconds a caught clock adds, set ball by ball.
    // Milliseconds to wait after a ball before the next one is thrown.
    int thingDelay = 80;
    // Milliseconds of play between two falling clocks.
    int clockBaseDelay = 6600;
    // Flight-time factor of the newest ball (0 until the first ball of the run).
    double time = 0;

    // The row holding ball `index` (0-based in the round), with its ranges drawn by `draw` (0 <= draw
    // < 1): a range lo-hi gives lo + the whole part of draw x (hi - lo + 1), so both ends can come.
    static ThingSettings settingsFor(int index, double draw);
    // Sets the four values from the row of ball `index` (one fresh draw) and makes its ball clip.
    engine::MovieClipPtr getThing(int index);
};

}  // namespace zorvik::game_8
