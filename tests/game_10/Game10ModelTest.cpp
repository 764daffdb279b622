// game_10's model and pattern reader: the thirty given entries in order, the clock as the last, the
// index that wraps after it, and the guards of both singletons.
#include <engine/testing/Headless.h>

#include "../support/Refusal.h"
#include "game/miniGame/game_10/model/GameModel.h"
#include "game/miniGame/game_10/model/xml/ConfigXml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <stdexcept>

namespace zorvik::game_10 {
namespace {

// Checks the pattern's entries, the XML reader behind them and the level index that walks through
// them, without building a view. The pattern and the index come from the two singletons, while the
// reader is also run on a small document of its own through its static read().
class Game10ModelTest : public ::testing::Test {
protected:
    engine::testing::Headless runtime;
};

TEST_F(Game10ModelTest, ThePatternIsTheGivenThirtyEntriesEndingWithAClock) {
    const double xs[] = {710, 780, 710, 640, 710, 780, 710, 780, 850, 920, 990, 920, 850, 780, 710,
                         640, 710, 780, 710, 640, 570, 500, 430, 360, 430, 500, 570, 640, 710, 780};
    const auto& config = ConfigXml::getInstance();
    ASSERT_EQ(config.getTotalLen(), 30);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(config.getInfo(i).x, xs[i]) << "entry " << i;
        // Index 29, the thirtieth entry, is the only clock.
        EXPECT_EQ(config.getInfo(i).type, i == 29 ? BubbleInfo::CLOCK : BubbleInfo::BUBBLE) << "entry " << i;
    }
}

TEST_F(Game10ModelTest, ADocumentsMissingAttributesReadAsABubbleAtZero) {
    pugi::xml_document doc;
    // The note and the other element are skipped, which leaves two entries. The first lacks a type
    // and becomes a bubble; the second lacks x, which reads as 0, and its type 0 makes it a clock.
    ASSERT_TRUE(doc.load_string(R"(<root><bubble x="5"/><!-- a note --><bubble type="0"/><other x="9"/></root>)"));
    const auto entries = ConfigXml::read(doc.child("root"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].x, 5);
    EXPECT_EQ(entries[0].type, BubbleInfo::BUBBLE);
    EXPECT_EQ(entries[1].x, 0);
    EXPECT_EQ(entries[1].type, BubbleInfo::CLOCK);
}

TEST_F(Game10ModelTest, TheLevelStartsAtZeroAndWrapsAfterTheLastEntry) {
    auto& model = GameModel::getInstance();
    EXPECT_EQ(model.level, 0);
    EXPECT_FALSE(model.isStop);
    EXPECT_EQ(model.add_time, 5000);
    struct Case {
        int from, total, to;
    };
    // From 29 of 30 the index returns to 0, and a total of 0 also gives 0 instead of dividing by
    // it.
    for (auto [from, total, to] : {Case{0, 30, 1}, Case{28, 30, 29}, Case{29, 30, 0}, Case{3, 0, 0}}) {
        model.level = from;
        model.nextLevel(total);
        EXPECT_EQ(model.level, to) << from << " of " << total;
    }
}

TEST_F(Game10ModelTest, ASecondModelOrReaderIsRefused) {
    GameModel::getInstance();
    ConfigXml::getInstance();
    // The plus turns each lambda into a plain function pointer, giving both the one type that the
    // braced list needs.
    for (auto make : {+[] { GameModel second; }, +[] { ConfigXml second; }})
        EXPECT_EQ(zorvik::testing::refusal(make), "instance has been already created!");
}

}  // namespace
}  // namespace zorvik::game_10
