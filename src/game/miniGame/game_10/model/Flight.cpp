/*
 * Advances the world's motion as plain values: pushed and ticked each take a Flight by copy and
 * return the changed one, so the caller must store the result.
 */
#include "game/miniGame/game_10/model/Flight.h"

#include <algorithm>

namespace zorvik::game_10 {

namespace {
// 40 slows to 38.4; 0.52 would become 0.4992, below the floor, so it turns to 0 and motion really
// ends.
double slowed(double speed) {
    speed *= Flight::FRICTION;
    return speed < Flight::STOP_BELOW ? 0 : speed;
}
}  // namespace

Flight pushed(Flight f) {
    // From 38.4 a push gives 40, not 48.4.
    f.ground = std::min(f.ground + Flight::GROUND_PUSH, Flight::GROUND_CAP);
    f.nearCloud = std::min(f.nearCloud + Flight::NEAR_PUSH, Flight::NEAR_CAP);
    f.balloon = std::min(f.balloon + Flight::BALLOON_PUSH, Flight::BALLOON_CAP);
    f.farCloud = std::min(f.farCloud + Flight::FAR_PUSH, Flight::FAR_CAP);
    return f;
}

Flight ticked(Flight f, Spawns* spawns) {
    Spawns made;
    // Height takes the speed before friction, the tracked places the speed after it: at ground
    // speed 10, height gains 10 and newestEntry 9.6.
    f.height += f.ground;
    f.ground = slowed(f.ground);
    f.nearCloud = slowed(f.nearCloud);
    f.balloon = slowed(f.balloon);
    f.farCloud = slowed(f.farCloud);
    f.newestEntry += f.ground;
    f.newestNearCloud += f.nearCloud;
    f.newestFarCloud += f.farCloud;
    f.newestBalloon += f.balloon;
    if (f.height > Flight::SCENERY_HEIGHT) {
        if (f.newestEntry >= Flight::ENTRY_NEXT_Y) {
            made.entry = true;
            f.newestEntry = Flight::ENTRY_MADE_Y;
        }
        if (f.newestNearCloud >= Flight::NEAR_NEXT_Y) {
            made.nearCloud = true;
            f.newestNearCloud = Flight::CLOUD_MADE_Y;
        }
        if (f.newestFarCloud >= Flight::FAR_NEXT_Y) {
            made.farCloud = true;
            f.newestFarCloud = Flight::CLOUD_MADE_Y;
        }
    }
    if (f.height > Flight::BALLOON_HEIGHT && f.newestBalloon >= Flight::BALLOON_NEXT_Y) {
        made.balloon = true;
        f.newestBalloon = Flight::BALLOON_MADE_Y;
    }
    // Written whole on each tick, so no request from an earlier tick survives in the caller's
    // Spawns.
    if (spawns) *spawns = made;
    return f;
}

}  // namespace zorvik::game_10
