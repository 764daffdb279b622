// game_1's layout list: the seven given layouts exactly, twenty at least, an index that never
// leaves the list, and records that play cannot change.
#include <engine/testing/Headless.h>

#include "../support/Refusal.h"
#include "game/miniGame/game_1/model/GameModel.h"
#include "game/miniGame/game_1/model/xml/ConfigXml.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <tuple>

namespace zorvik::game_1 {
namespace {

class ConfigXmlTest : public ::testing::Test {
protected:
    engine::testing::Headless runtime;
    // The one shared list, which the tests only read.
    ConfigXml& config() { return ConfigXml::getInstance(); }
};

// (x, y, life, item) of every chick of the given layouts, in document order.
using Row = std::tuple<double, double, int, std::string>;
// H is a chick with two lives in an item_1 shell; C, below, is a bare one with a single life.
Row H(double x, double y) { return {x, y, 2, "item_1"}; }
Row C(double x, double y) { return {x, y, 1, ""}; }

TEST_F(ConfigXmlTest, TheFirstSevenLayoutsAreTheGivenOnes) {
    const std::vector<std::vector<Row>> given = {
        {C(590, 355), C(720, 355), C(590, 485), C(720, 485)},
        {C(505, 355), C(635, 355), C(765, 355), C(505, 485), C(635, 485), C(765, 485)},
        {C(430, 355), C(560, 355), C(690, 355), C(430, 485), C(560, 485), C(690, 485), C(820, 485), C(820, 355)},
        {C(790, 435), C(530, 435), C(660, 435), C(790, 565), C(530, 565), C(660, 565), C(790, 305), C(530, 305),
         C(660, 305)},
        {C(505, 355), C(635, 355), C(765, 355), H(375, 355), C(895, 355), C(505, 485), C(635, 485), C(765, 485),
         C(375, 485), C(895, 485)},
        {C(590, 355), C(720, 355), C(590, 485), C(720, 485), C(850, 355), C(460, 355), H(850, 485), C(460, 485),
         C(460, 225), C(590, 225), C(720, 225), C(850, 225), H(460, 615), C(590, 615), C(720, 615), C(850, 615)},
        {C(505, 355), C(635, 355), C(765, 355), H(375, 355), C(245, 355), C(895, 355), C(1025, 355), H(505, 485),
         C(635, 485), C(765, 485), C(375, 485), C(245, 485), C(895, 485), H(1025, 485)},
    };
    // Levels count from 0, so these are indexes 0 to 6.
    for (size_t level = 0; level < given.size(); ++level) {
        const auto& chicks = config().getInfo(static_cast<int>(level));
        // Has to stop the test on a mismatch: the loop below indexes the given list by the number
        // of chicks read.
        ASSERT_EQ(chicks.size(), given[level].size()) << "layout " << level;
        for (size_t i = 0; i < chicks.size(); ++i) {
            const auto& c = chicks[i];
            EXPECT_EQ(Row(c.x, c.y, c.life, c.item), given[level][i]) << "layout " << level << " chick " << i;
            EXPECT_EQ(c.score, 1) << "layout " << level << " chick " << i;
        }
    }
    // Of the layout after the given ones only the first chick is pinned down.
    const auto& eighth = config().getInfo(7);
    ASSERT_FALSE(eighth.empty());
    EXPECT_EQ(Row(eighth[0].x, eighth[0].y, eighth[0].life, eighth[0].item), C(500, 270));
    EXPECT_EQ(eighth[0].score, 1);
}

TEST_F(ConfigXmlTest, OurLayoutsStayOnTheBoardAndGrowHarder) {
    // The index that play returns to after the last layout must itself be in the list.
    ASSERT_GE(config().getTotalMission(), ConfigXml::REPEAT_LAYOUT + 1);
    int lastPresses = 0;
    for (int level = 0; level < config().getTotalMission(); ++level) {
        const auto& chicks = config().getInfo(level);
        ASSERT_FALSE(chicks.empty()) << level;
        int presses = 0;
        std::set<std::pair<double, double>> places;
        for (const auto& c : chicks) {
            // Difficulty is measured in presses, one for each life: layout 5 has 16 chicks, two of
            // them with two lives, so 18 presses.
            presses += c.life;
            EXPECT_GE(c.life, 1) << level;
            EXPECT_GE(c.score, 1) << level;
            EXPECT_TRUE(c.item.empty() || c.item == "item_1" || c.item == "item_2") << level << " " << c.item;
            // Clear of the heads-up display and the stage's edges, a whole shell above included.
            EXPECT_GE(c.x, 240) << level;
            EXPECT_LE(c.x, 1040) << level;
            // An item_2 shell reaches 52 above its chick, so such a chick may not stand higher
            // than y 222.
            EXPECT_GE(c.y - (c.item == "item_2" ? 52 : 0), 170) << level;
            EXPECT_LE(c.y, 680) << level;
            // The insertion reports false when the place is already taken.
            EXPECT_TRUE(places.insert({c.x, c.y}).second) << "two chicks at one place in layout " << level;
        }
        // The given layouts are left out because they do not grow steadily: layout 5 takes 18
        // presses, layout 6 only 17. Layout 7 is the first one compared, against those 17.
        if (level >= 7) {
            EXPECT_GE(presses, lastPresses) << "layout " << level << " is easier than the one before";
        }
        lastPresses = presses;
    }
}

TEST(ConfigXmlLevels, TheIndexNeverLeavesTheList) {
    struct Case {
        int level, total, next;
    };
    // Normally the next index, so 18 of 20 gives 19. After the last layout play returns to index
    // 19: 24 of 25 gives 19, and 19 of 20 stays there. A list too short to have that index repeats
    // its last layout, so 4 of 5 gives 4.
    for (auto [level, total, next] : {Case{0, 20, 1}, Case{18, 20, 19}, Case{19, 20, 19}, Case{19, 25, 20},
                                      Case{24, 25, 19}, Case{4, 5, 4}, Case{2, 3, 2}, Case{0, 1, 0}}) {
        EXPECT_EQ(ConfigXml::levelAfter(level, total), next) << level << " of " << total;
    }
}

// The first chick gives a position only and shows the defaults; the second sets every attribute.
TEST(ConfigXmlRead, MissingAttributesMeanOneLifeNoShellOnePoint) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        "<root><frogs><frog x='10' y='20.5'/><frog x='1' y='2' life='3' item='item_2' score='4'/></frogs>"
        "<frogs/></root>"));
    auto layouts = ConfigXml::read(doc.child("root"));
    // The empty element counts as a layout of its own, since dropping it would shift the index of
    // each layout after it.
    ASSERT_EQ(layouts.size(), 2u);
    ASSERT_EQ(layouts[0].size(), 2u);
    EXPECT_EQ(Row(layouts[0][0].x, layouts[0][0].y, layouts[0][0].life, layouts[0][0].item), Row(10, 20.5, 1, ""));
    EXPECT_EQ(layouts[0][0].score, 1);
    EXPECT_EQ(Row(layouts[0][1].x, layouts[0][1].y, layouts[0][1].life, layouts[0][1].item), Row(1, 2, 3, "item_2"));
    EXPECT_EQ(layouts[0][1].score, 4);
    EXPECT_TRUE(layouts[1].empty());
}

// Both ends are tried: -1 and the total, which is one past the last index.
TEST_F(ConfigXmlTest, AnIndexOutsideTheListGivesNoChicksAndTheRecordsAreShared) {
    EXPECT_TRUE(config().getInfo(-1).empty());
    EXPECT_TRUE(config().getInfo(config().getTotalMission()).empty());
    // The same address twice means the list is handed out by reference, not copied for each call.
    EXPECT_EQ(&config().getInfo(3), &config().getInfo(3));
}

// Both shared instances are made first, so that the constructions below really are second ones.
TEST_F(ConfigXmlTest, ASecondInstanceIsRefused) {
    (void)config();
    (void)GameModel::getInstance();
    EXPECT_EQ(zorvik::testing::refusal([] { ConfigXml second; }), "instance has been already created!");
    // Only the kind of the exception is checked here, not its text.
    EXPECT_THROW(GameModel(), std::logic_error);
}

}  // namespace
}  // namespace zorvik::game_1
