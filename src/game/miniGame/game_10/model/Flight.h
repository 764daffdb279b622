#pragma once
// The world's motion in game_10, apart from any display: the four speeds that jet presses push and
// friction slows, the height climbed, and for each kind of scrolling item the place of its newest
// one, which decides when the next one is made. The view keeps one Flight per round and applies
// what each tick reports to the clips; tests drive it alone.
namespace zorvik::game_10 {

struct Flight {
    // Design pixels per tick of the 20 ms move timer. The ground speed moves the ground, the
    // bubbles and clocks and the height; the others move their own kind of scenery.
    double ground = 0;
    double nearCloud = 0;
    double balloon = 0;
    double farCloud = 0;
    // How far the world has scrolled since the round began.
    double height = 0;
    // The y of the newest item of each kind: where it was made plus its speed summed over the ticks
    // since, also once it has left the stage.
    double newestEntry = FIRST_ENTRY_AT;
    double newestNearCloud = 0;
    double newestFarCloud = 0;
    double newestBalloon = FIRST_BALLOON_AT;

    // A press: what it adds to each speed, and the caps.
    static constexpr double GROUND_PUSH = 10, GROUND_CAP = 40;
    static constexpr double NEAR_PUSH = 5, NEAR_CAP = 30;
    static constexpr double BALLOON_PUSH = 2, BALLOON_CAP = 6;
    static constexpr double FAR_PUSH = 1, FAR_CAP = 2;
    // Every tick multiplies each speed by this, and a speed below the floor stops.
    static constexpr double FRICTION = 0.96;
    static constexpr double STOP_BELOW = 0.5;
    // Where new items are made and when the next one comes (its newest one has come down to it).
    static constexpr double ENTRY_MADE_Y = -50, ENTRY_NEXT_Y = 75;
    static constexpr double CLOUD_MADE_Y = -50, NEAR_NEXT_Y = 400, FAR_NEXT_Y = 300;
    static constexpr double BALLOON_MADE_Y = -150, BALLOON_NEXT_Y = 5000;
    // The tracked places at the start of a round: the first entry and the first balloon come as soon
    // as the height allows.
    static constexpr double FIRST_ENTRY_AT = ENTRY_NEXT_Y;
    static constexpr double FIRST_BALLOON_AT = BALLOON_NEXT_Y;
    // Heights above which entries and clouds, and balloons, are made.
    static constexpr double SCENERY_HEIGHT = 50;
    static constexpr double BALLOON_HEIGHT = 3000;
};

// What one tick asks the view to make (each at its kind's made-at y).
struct Spawns {
    bool entry = false;
    bool nearCloud = false;
    bool farCloud = false;
    bool balloon = false;
};

// A jet press: every speed gets its push, then is held to its cap.
Flight pushed(Flight f);

// One move tick: the height grows by the ground speed, friction slows every speed, the newest
// items' places come down by their speeds after friction, and new items are made (their places
// reset to where they are made) when the height allows and the newest one has come far enough.
// The view scrolls its clips by the returned speeds.
Flight ticked(Flight f, Spawns* spawns = nullptr);

}  // namespace zorvik::game_10
