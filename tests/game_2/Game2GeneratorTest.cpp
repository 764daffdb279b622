// game_2's slot generator on scripted draws: the start line, water never after water, the run of
// nests that forces water, the clock slots whatever the draws, the looks at the checkpoints, the nest
// variants and the decoration odds.
#include <engine/testing/Headless.h>

#include "game/miniGame/game_2/model/GameModel.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace zorvik::game_2 {
namespace {

using Draw = GameModel::Draw;

class Game2GeneratorTest : public ::testing::Test {
protected:
    // Slot draws come from `slotDraws` in order, then `fallback`; the other draws are 0.
    void script(std::deque<double> slotDraws, double fallback) {
        slots = std::move(slotDraws);
        model().setRandom([this, fallback](Draw what) {
            if (what != Draw::Slot) return 0.0;
            ++slotDrawsTaken;
            if (slots.empty()) return fallback;
            const double d = slots.front();
            slots.pop_front();
            return d;
        });
    }
    GameModel& model() { return GameModel::getInstance(); }
    // Makes the slots after the start line up to slot `last`, the way the view does; returns every
    // type from slot 0, and the slots that carried a clock.
    std::vector<int> line(int last, std::set<int>* clocks = nullptr) {
        auto& m = model();
        m.reset();
        auto types = m.getInitType();
        m.setCount(GameModel::START_SLOTS);
        int run = 0;
        for (int t : types) run = t == GameModel::WATER ? 0 : run + 1;
        while (m.count() <= last) {
            const int t = m.getNextType(types.back(), run);
            if (m.isCreateClock && clocks) clocks->insert(m.count());
            run = t == GameModel::WATER ? 0 : run + 1;
            types.push_back(t);
            m.setCount(m.count() + 1);
        }
        return types;
    }
    engine::testing::Headless runtime;
    std::deque<double> slots;
    int slotDrawsTaken = 0;
};

TEST_F(Game2GeneratorTest, TheStartLineBeginsOnANestAndNeverHasWaterAfterWater) {
    struct Case {
        std::deque<double> draws;
        std::vector<int> types;
        int drawsTaken;
    };
    const Case cases[] = {
        {{0.1, 0.2, 0.3, 0.4}, {1, 1, 1, 1, 1}, 4},
        {{0.5, 0.1, 0.9}, {1, 0, 1, 1, 0}, 3},  // no draw for the slot after water
        {{0.9, 0.9, 0.9}, {1, 0, 1, 0, 1}, 2},
        {{0.49, 0.99, 0.0}, {1, 1, 0, 1, 1}, 3},
    };
    for (const auto& c : cases) {
        slotDrawsTaken = 0;
        script(c.draws, 0.99);
        model().reset();
        EXPECT_EQ(model().getInitType(), c.types);
        EXPECT_EQ(slotDrawsTaken, c.drawsTaken);
        EXPECT_EQ(model().clockS, 4);
    }
}

TEST_F(Game2GeneratorTest, TheClockSlotsAreFixedWhateverTheDraws) {
    const std::set<int> expected{6,  12,  18,  24,  30,  36,  48,  56,  64,  72,  89,
                                 98, 107, 116, 130, 140, 150, 180, 220, 260, 300, 340};
    for (double d : {0.0, 0.59, 0.6, 0.99}) {
        script({}, d);
        std::set<int> clocks;
        const auto types = line(350, &clocks);
        EXPECT_EQ(clocks, expected) << "draws " << d;
        for (int n : clocks)
            EXPECT_NE(types[static_cast<size_t>(n)], GameModel::WATER) << "a clock slot is a nest: " << n;
    }
}

TEST_F(Game2GeneratorTest, WaterNeverFollowsWaterAndFiveNestsInARowForceWaterUnlessAClockIsDue) {
    // Draws that always ask for water: it comes every other slot, and a clock slot is a nest.
    script({}, 0.99);
    auto types = line(60);
    for (size_t n = 1; n < types.size(); ++n)
        EXPECT_FALSE(types[n] == GameModel::WATER && types[n - 1] == GameModel::WATER) << "slot " << n;
    // Draws that always ask for a nest: water exactly where a run of five nests ends without a
    // clock falling due on the next slot.
    script({}, 0.0);
    types = line(60);
    std::vector<int> water;
    for (size_t n = 0; n < types.size(); ++n)
        if (types[n] == GameModel::WATER) water.push_back(static_cast<int>(n));
    EXPECT_EQ(water, (std::vector<int>{5, 11, 17, 23, 29, 35, 41, 47, 53, 59}));
    // The rule itself: a run of five or more gives water, unless a clock falls due on the slot
    // (a clock slot is a nest, so the run grows past five).
    auto& m = model();
    m.reset();
    m.setCount(11);
    m.clockS = 0;
    EXPECT_EQ(m.getNextType(1, 5), GameModel::WATER);
    EXPECT_EQ(m.getNextType(1, 6), GameModel::WATER);
    m.setCount(12);
    m.clockS = 5;  // slot 12 carries a clock
    EXPECT_EQ(m.getNextType(1, 5), 1);
    EXPECT_TRUE(m.isCreateClock);
}

TEST_F(Game2GeneratorTest, TheNestsTakeANewLookAtEachCheckpoint) {
    struct Case {
        int count, look, clockSpace;
    };
    for (auto c : {Case{5, 1, 6}, Case{39, 1, 6}, Case{40, 2, 8}, Case{79, 2, 8}, Case{80, 3, 9}, Case{119, 3, 9},
                   Case{120, 4, 10}, Case{159, 4, 10}, Case{160, 5, 40}, Case{400, 5, 40}}) {
        model().setCount(c.count);
        EXPECT_EQ(model().getNext(), c.look) << c.count;
        EXPECT_EQ(model().clockSpace, c.clockSpace) << c.count;
    }
    // Made by the generator: a nest at 39 has look 1, at 40 look 2.
    script({}, 0.0);
    const auto types = line(170);
    for (auto [n, look] : {std::pair{38, 1}, {40, 2}, {78, 2}, {80, 3}, {118, 3}, {121, 4}, {158, 4}, {161, 5}})
        EXPECT_EQ(types[static_cast<size_t>(n)], look) << "slot " << n;
}

TEST_F(Game2GeneratorTest, TheNestVariantAndTheDecorationComeFromTheirDraws) {
    double variant = 0, item = 0;
    model().setRandom([&](Draw what) { return what == Draw::Variant ? variant : what == Draw::Item ? item : 0.0; });
    for (auto [d, name] : {std::pair{0.0, "com.game_2.leaf_3_1"},
                           {0.49, "com.game_2.leaf_3_1"},
                           {0.5, "com.game_2.leaf_3_2"},
                           {0.99, "com.game_2.leaf_3_2"}}) {
        variant = d;
        EXPECT_EQ(model().getLeafClass(3), name) << d;
    }
    for (auto [d, name] : {std::pair{0.0, "item_window"},
                           {0.39, "item_window"},
                           {0.4, "item_1"},
                           {0.51, "item_1"},
                           {0.52, "item_2"},
                           {0.64, "item_3"},
                           {0.75, "item_3"},
                           {0.76, "item_4"},
                           {0.88, "item_5"},
                           {0.999, "item_5"}}) {
        item = d;
        EXPECT_EQ(GameModel::itemClassOf(d), std::string("com.game_2.") + name) << d;
        EXPECT_EQ(model().getNextItem()->linkage(), std::string("com.game_2.") + name) << d;
    }
}

TEST_F(Game2GeneratorTest, ASecondModelIsRefused) {
    model();
    EXPECT_THROW(GameModel(), std::logic_error);
}

}  // namespace
}  // namespace zorvik::game_2
