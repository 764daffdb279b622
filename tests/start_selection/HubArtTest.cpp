// The hub's symbols in the asset library have the frames and named children the screens rely on, on
// the frames where they look for them; its sounds exist. Also draws every card, open and locked, into
// build/screens/choseGameCards.png to be looked at.
#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/Sprite.h>
#include <engine/testing/Headless.h>

#include "../support/Drawn.h"
#include "../support/LibraryFixture.h"

#include "game/model/xml/GameXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zorvik::testing {
namespace {

class HubArtTest : public LibraryFixture {};

// One child a symbol must offer. A dot in the path steps into a nested child, as in
// "mc_box.star1".
struct Need {
    int frame;         // the parent's frame the child is looked up on
    std::string path;  // name path from the symbol
    int minFrames;     // frames the child must have
};
// A symbol with no children listed is still checked for existence and for its frame count.
struct SymbolCase {
    std::string linkage;
    int minFrames;
    std::vector<Need> children;
};

// Builds the table in two parts: the fixed symbols written out here, then one card per game in the
// game XML, so a game added there gets its case without an edit here.
std::vector<SymbolCase> hubSymbols() {
    std::vector<SymbolCase> cases = {
        {"com.mc.heartBackMc", 1, {}},
        {"com.mc.heartMc", 2, {{1, "flashAnim_mc", 2}, {2, "heartAnim_mc", 2}}},
        {"com.mc.maxMc", 1, {}},
        {"com.mc.font_add", 1, {}},
        {"com.mc.font_mao", 1, {}},
        {"com.mc.circle", 1, {}},
        {"com.mc.startBgMc",
         1,
         {{1, "mc_chick", 10},
          {1, "mc_level", 10},
          {1, "mc_addition", 10},
          {1, "mc_aggregateScore", 1},
          {1, "mc_bar", 100},
          {1, "btn_set", 1},
          {1, "btn_ach", 1},
          {1, "btn_shop", 1},
          {1, "btn_shop_1", 1},
          {1, "mc_start", 1}}},
        {"com.mc.loginRewardMc", 1, {{1, "btn_reward", 1}}},
        {"com.mc.choseBackMc",
         1,
         {{1, "btn_back", 1}, {1, "btn_shop_1", 1}, {1, "btn_shop_2", 1}, {1, "txt_game_name", 16}}},
        {"com.mc.pageCircleMc", 2, {}},
        {"com.mc.layerPlayer", 1, {}},
        {"com.mc.choseUnlockPopUp2", 1, {{1, "btn_1", 1}, {1, "btn_2", 1}, {1, "btn_no", 1}}},
        {"com.mc.shopBuyPopUpMc", 1, {{1, "btn_yes", 1}, {1, "btn_no", 1}, {1, "btn_close", 1}}},
        {"com.mc.notEnoughCountMc", 1, {{1, "btn_yes", 1}, {1, "btn_no", 1}, {1, "btn_close", 1}}},
    };
    // Index 7 is com.mc.loginRewardMc, counting from 0. The link is by position, so an entry
    // inserted above it would send reward_1 to reward_7 to the wrong symbol.
    for (int i = 1; i <= 7; ++i) cases[7].children.push_back({1, "reward_" + std::to_string(i), 3});
    for (auto game : GameXml::getInstance().getXml().children("game")) {
        const std::string card = std::string("com.mc.") + game.attribute("icon").as_string();
        if (game.attribute("code").as_int() == 10016) {  // coming soon: only its locked frame shows
            cases.push_back({card, 3, {}});
            continue;
        }
        // An ordinary card is checked on three frames: the box with its glow on 1, the lock on 2
        // and mc_box3 on 3. The five stars added below sit inside mc_box, hence their dotted
        // paths.
        SymbolCase c{card, 3, {{1, "mc_box", 1}, {1, "mc_glow", 1}, {2, "mc_lock", 2}, {3, "mc_box3", 16}}};
        for (int k = 1; k <= 5; ++k) c.children.push_back({1, "mc_box.star" + std::to_string(k), 1});
        cases.push_back(c);
    }
    return cases;
}

TEST_F(HubArtTest, SymbolsHaveTheFramesAndChildrenTheScreensUse) {
    const auto cases = hubSymbols();
    // 14 fixed symbols plus 16 games. Without this count, a game list that came back short or
    // empty would just mean fewer checks and a pass; it has to change along with either part of
    // the table.
    EXPECT_EQ(cases.size(), 14u + 16u);
    for (auto& c : cases) {
        SCOPED_TRACE(c.linkage);
        // The ASSERTs end the whole test at the first missing symbol or child, since the lines
        // after them dereference it; the frame counts use EXPECT, so several can be reported in
        // one run.
        ASSERT_TRUE(lib.exists(c.linkage));
        auto clip = lib.make(c.linkage);
        EXPECT_GE(clip->totalFrames(), c.minFrames);
        for (auto& n : c.children) {
            // The move to the frame comes before the lookup because a child may exist on some
            // frames only, as the spend animation of com.mc.heartMc is looked for on frame 2.
            clip->gotoAndStop(n.frame);
            auto child = clip->child<engine::MovieClip>(n.path);
            ASSERT_TRUE(child) << n.path << " on frame " << n.frame;
            EXPECT_GE(child->totalFrames(), n.minFrames) << n.path;
        }
    }
    // The streamed message is evaluated only on failure, so begin() is not dereferenced when there
    // are no problems.
    EXPECT_TRUE(lib.problems().empty()) << *lib.problems().begin();
}

TEST_F(HubArtTest, SoundsOfTheSelectionExist) {
    // substr(6) drops the "com.c." prefix, so com.c.sound_lock is looked for as
    // com.c/sound_lock.sound under the assets folder.
    for (const char* s : {"com.c.sound_lock", "com.c.sound_unlock"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(ZORVIK_ASSETS_DIR) / "com.c" /
                                            (std::string(s).substr(6) + ".sound")))
            << s;
}

// Uses its own runtime and library instead of the fixture, because the sheet needs a stage of 1280
// by 1600.
TEST(HubArt, TheCardsAtAGlance) {
    engine::testing::Headless sheet(engine::RuntimeOptions{1280, 1600});
    engine::Library lib(ZORVIK_ASSETS_DIR);
    int i = 0;
    for (auto game : GameXml::getInstance().getXml().children("game")) {
        for (int frame : {1, 2}) {
            auto card = lib.make(std::string("com.mc.") + game.attribute("icon").as_string());
            card->gotoAndStop(frame);
            card->setScale(0.36);
            // Eight cards to a row, with the open and locked card of a game side by side, so four
            // games fill a row. Card 9 lands at x = 80 + 160 * 1 = 240 and y = 100 + 200 * 1 =
            // 300; with 16 games the last, card 31, is at 1200, 700.
            card->setPosition(80 + 160 * (i % 8), 100 + 200 * (i / 8));
            sheet.stage().addChild(card);
            ++i;
        }
    }
    expectEachPieceDrawn(sheet, 50);
    EXPECT_FALSE(sheet.savePng("choseGameCards").empty());
}

}  // namespace
}  // namespace zorvik::testing
