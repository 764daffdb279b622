// The art the ranking window, the nickname dialog and the share operations make by name has the
// frames and named children their code reaches for.
#include <engine/Library.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvik {
namespace {

TEST(RankingAssetsTest, EverySymbolHasItsFramesAndChildren) {
    engine::testing::Headless h;
    engine::Library lib(ZORVIK_ASSETS_DIR);
    struct Case {
        std::string linkage;
        int frames;
        std::vector<std::string> children;  // by path from the clip, on frame 1
    };
    const Case cases[] = {
        {"com.mc.Rank",
         1,
         {"btn_close", "mc_mask", "mc_player", "mc_player.mc_fenshu", "mc_player.mc_name", "mc_player.mc_MYchick",
          "mc_player.mc_paiming", "mc_player.mc_weishangbang"}},
        {"com.mc.Hang", 1, {"mc_paiming", "mc_name", "mc_chick", "mc_fenshu"}},
        {"com.mc.newPlayer", 1, {"name_Input", "btn_yes", "btn_no"}},
        {"com.mc.share", 1, {"btn_qq", "btn_sina", "btn_close"}},
        {"com.mc.sinaShare", 1, {"mc_StageWebView", "btn_close"}},
        {"com.font.rankFont", 10, {}},
        {"com.mc.rank_badge", 4, {}},
        {"com.mc.rank_chick", 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linkage);
        ASSERT_TRUE(lib.exists(c.linkage));
        auto clip = lib.make(c.linkage);
        EXPECT_EQ(clip->totalFrames(), c.frames);
        EXPECT_FALSE(clip->isPlaying());
        for (auto& path : c.children) EXPECT_TRUE(clip->getChildByName(path)) << path;
    }
    // The level chicks and badges the rows and the own row hold are the stopped series above.
    auto rank = lib.make("com.mc.Rank");
    EXPECT_EQ(std::dynamic_pointer_cast<engine::MovieClip>(rank->getChildByName("mc_player.mc_MYchick"))->totalFrames(),
              10);
    // The list area is 735 x 600 from (-367.5, -300): the list's holder lands on the window's centre.
    auto mask = rank->getChildByName("mc_mask");
    EXPECT_DOUBLE_EQ(mask->x(), -367.5);
    EXPECT_DOUBLE_EQ(mask->y(), -300);
    EXPECT_NEAR(mask->width(), 735, 0.5);
    EXPECT_NEAR(mask->height(), 600, 0.5);
    EXPECT_TRUE(lib.problems().empty());
    for (auto& p : lib.problems()) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace zorvik
