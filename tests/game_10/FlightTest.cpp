// game_10's motion on its own: what a jet press does to the four speeds, how friction slows them and
// the height grows, and when the first entry, clouds and balloons are made.
#include "game/miniGame/game_10/model/Flight.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvik::game_10 {
namespace {

TEST(Game10FlightTest, OnePressFromRestClimbsAbout238PxOver74Ticks) {
    Flight f = pushed(Flight{});
    EXPECT_EQ(f.ground, 10);
    double scrolled = 0;  // what the bubbles come down by: the speed after friction
    int firstEntry = 0;
    int ticks = 0;
    for (; ticks < 200 && (ticks == 0 || f.ground > 0); ++ticks) {
        Spawns s;
        f = ticked(f, &s);
        scrolled += f.ground;
        if (s.entry && !firstEntry) firstEntry = ticks + 1;
    }
    EXPECT_EQ(ticks, 74) << "the ground stops at the 74th tick, below 0.5 px per tick";
    EXPECT_NEAR(f.height, 237.8, 0.05);
    EXPECT_NEAR(scrolled, 227.8, 0.05);
    EXPECT_EQ(f.nearCloud, 0);
    EXPECT_EQ(f.balloon, 0);
    EXPECT_EQ(f.farCloud, 0);
    // The height passes 50 at the sixth tick (46.1 after the fifth, 54.2 after the sixth).
    EXPECT_EQ(firstEntry, 6);
}

TEST(Game10FlightTest, TheFirstEntryComesAtTheTickTheHeightPasses50) {
    Flight f = pushed(Flight{});
    for (int tick = 1; tick <= 6; ++tick) {
        Spawns s;
        const double newest = f.newestEntry;
        f = ticked(f, &s);
        EXPECT_EQ(s.entry, tick == 6) << "tick " << tick << ", height " << f.height;
        if (tick < 6) {
            EXPECT_LE(f.height, 50);
            EXPECT_DOUBLE_EQ(f.newestEntry, newest + f.ground)
                << "the newest place comes down at the speed after friction";
        }
    }
    EXPECT_EQ(f.newestEntry, Flight::ENTRY_MADE_Y) << "the newest is the one just made";
}

TEST(Game10FlightTest, FastPressesHoldEverySpeedAtItsCap) {
    struct Case {
        double Flight::*speed;
        double push;
        double cap;
    };
    const Case cases[] = {
        {&Flight::ground, 10, 40}, {&Flight::nearCloud, 5, 30}, {&Flight::balloon, 2, 6}, {&Flight::farCloud, 1, 2}};
    for (auto [speed, push, cap] : cases) {
        Flight f;
        f = pushed(f);
        EXPECT_EQ(f.*speed, push);
        for (int i = 0; i < 20; ++i) f = pushed(f);
        EXPECT_EQ(f.*speed, cap);
        // A press every tick: friction takes 4 %, the next press brings it back to the cap.
        for (int i = 0; i < 50; ++i) {
            f = pushed(ticked(f));
            EXPECT_EQ(f.*speed, cap);
        }
        f = ticked(f);
        EXPECT_DOUBLE_EQ(f.*speed, cap * 0.96);
    }
}

TEST(Game10FlightTest, ASpeedBelowHalfAPixelStops) {
    Flight f;
    f.ground = 0.52;
    f.farCloud = 0.53;
    f.balloon = 0.5 / 0.96;  // comes to exactly 0.5: kept
    f = ticked(f);
    EXPECT_EQ(f.ground, 0);
    EXPECT_DOUBLE_EQ(f.farCloud, 0.53 * 0.96);
    EXPECT_DOUBLE_EQ(f.balloon, 0.5);
}

TEST(Game10FlightTest, NoBalloonBeforeTheHeightPasses3000) {
    Flight f;
    int balloons = 0;
    double firstAt = 0;
    int tick = 0;
    for (; tick < 2000 && balloons < 2; ++tick) {
        Spawns s;
        f = ticked(pushed(f), &s);
        if (s.balloon) {
            ++balloons;
            if (balloons == 1) {
                firstAt = f.height;
                // The tick before was still at or below 3000.
                EXPECT_LE(f.height - Flight::GROUND_CAP, 3000);
                EXPECT_EQ(f.newestBalloon, Flight::BALLOON_MADE_Y);
            }
        } else if (f.height <= 3000) {
            EXPECT_EQ(balloons, 0);
        }
        if (!balloons) {
            EXPECT_LE(f.height, 3000 + Flight::GROUND_CAP);
        }
    }
    EXPECT_GT(firstAt, 3000);
    // The second comes once the first has come down 5150 px at the balloons' speed (6 per tick).
    EXPECT_EQ(balloons, 2);
    EXPECT_GE(f.newestBalloon, Flight::BALLOON_MADE_Y);
}

TEST(Game10FlightTest, CloudsComeWhenTheNewestHasComeFarEnoughAndOnlyAbove50) {
    Flight f;
    f.newestNearCloud = 399;
    f.newestFarCloud = 299.5;
    f.nearCloud = 2;
    f.farCloud = 1;
    Spawns s;
    f = ticked(f, &s);
    EXPECT_FALSE(s.nearCloud) << "height 0";
    EXPECT_FALSE(s.farCloud);
    f.height = 51;
    f = ticked(f, &s);
    EXPECT_TRUE(s.nearCloud);
    EXPECT_TRUE(s.farCloud);
    EXPECT_EQ(f.newestNearCloud, Flight::CLOUD_MADE_Y);
    EXPECT_EQ(f.newestFarCloud, Flight::CLOUD_MADE_Y);
}

}  // namespace
}  // namespace zorvik::game_10
