// The art of the end screen, the in-round overlays, the achievements screen, the shop and the
// settings, about and intro screens: every symbol these screens make has the frames, labels and
// named children the code relies on. Each symbol is also drawn into build/screens/art/ to be looked at.
#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/Drawn.h"
#include "game/model/xml/AchXml.h"

namespace {

struct Need {
    std::string linkage;
    int minFrames;
    std::vector<std::string> children;  // named children on frame 1 (a path for nested ones)
    bool achLabels = false;             // one frame per achievement, labelled "ach_" + code
};

const std::vector<Need>& needs() {
    static const std::vector<Need> table = {
        {"com.mc.endBackMc",
         1,
         {"btn_back", "btn_restart", "star1", "star2", "star3", "star4", "star5", "mc_gth", "mc_level", "mc_bar"}},
        {"com.mc.gridMc", 56, {}, true},
        {"com.mc.wGridMc", 1, {}},
        {"com.mc.endAchDesTip", 1, {"mc_ach_name"}},
        {"com.mc.upgradePopUpMc", 1, {"mc_chick", "btn_close"}},
        {"com.mc.upgradeMaxPopUpMc", 1, {"btn_close"}},
        {"com.mc.addHeartPop", 1, {"btn_close"}},
        {"com.mc.addClockPop", 1, {"btn_close"}},
        {"com.mc.endLevelUnlockedMc", 2, {}},
        {"com.mc.notEnoughCountMc", 1, {"btn_yes", "btn_no", "btn_close"}},
        {"com.game_9.endUIMC", 1, {"result_mc", "btn_back", "btn_restart"}},
        {"com.common.stopMenuMc", 1, {"btn_1", "btn_2", "btn_3", "btn_4", "btn_5", "btn_6"}},
        {"com.mc.replayPOP", 1, {"btn_yes", "btn_no", "btn_close"}},
        {"com.common.helpUIMc", 15, {}},
        {"com.common.timeUpMc", 2, {}},
        {"com.mc.achBackMc", 1, {"btn_back"}},
        {"com.mc.pageCircleMc", 2, {}},
        {"com.mc.achPopUpMc", 1, {"btn_close", "mc_ach_name"}},
        {"com.mc.font_3", 10, {}},
        {"com.mc.shopBackMc", 1, {"btn_back", "btn_shop_1", "btn_shop_2"}},
        {"com.mc.card_1", 1, {}},
        {"com.mc.card_2", 1, {}},
        {"com.mc.card_3", 1, {}},
        {"com.mc.card_6", 1, {}},
        {"com.mc.card_7", 1, {}},
        {"com.mc.card_8", 1, {}},
        {"com.mc.card_9", 1, {}},
        {"com.mc.card_10", 1, {}},
        {"com.mc.shopBuyPopUpMc", 1, {"btn_yes", "btn_no", "btn_close"}},
        {"com.mc.HasAllLuck", 1, {"btn_close"}},
        {"com.mc.setBackMc", 1, {"btn_music", "btn_bg_music", "btn_info", "btn_team", "btn_anim", "btn_back"}},
        {"com.mc.aboutBackMc", 1, {"intro", "btn_back"}},
        {"com.mc.startAnim", 2, {}},
        {"com.mc.parentResetMc", 6, {}},
        {"com.mc.parentResetStopMc", 3, {}},
    };
    return table;
}

// Named children that must have frames of their own: path under its symbol, fewest frames.
struct ChildFrames {
    std::string linkage, path;
    int frames;
    bool achLabels = false;
};

const std::vector<ChildFrames>& childFrames() {
    static const std::vector<ChildFrames> table = {
        {"com.mc.endBackMc", "mc_level", 10},
        {"com.mc.endBackMc", "star1", 2},
        {"com.mc.endBackMc", "star5", 2},
        {"com.mc.upgradePopUpMc", "mc_chick", 9},
        {"com.game_9.endUIMC", "result_mc", 3},
        {"com.common.stopMenuMc", "btn_5", 2},
        {"com.common.stopMenuMc", "btn_6", 2},
        {"com.mc.setBackMc", "btn_music", 2},
        {"com.mc.setBackMc", "btn_bg_music", 2},
        {"com.mc.aboutBackMc", "intro", 2},
        {"com.mc.endAchDesTip", "mc_ach_name", 56, true},
        {"com.mc.achPopUpMc", "mc_ach_name", 56, true},
    };
    return table;
}

class Hub2Assets : public ::testing::Test {
protected:
    void SetUp() override { engine::library().setRoot(ZORVIK_ASSETS_DIR); }
    engine::testing::Headless h;
};

void expectAchLabels(const engine::MovieClip& clip, const std::string& what) {
    const auto& all = zorvik::AchXml::getInstance().getAllAch();
    ASSERT_EQ(all.size(), 56u);
    std::vector<int> frames;
    for (const auto& ach : all) {
        const std::string label = "ach_" + std::to_string(ach.code);
        EXPECT_TRUE(clip.hasLabel(label)) << what << " lacks " << label;
        frames.push_back(clip.frameOfLabel(label));
    }
    // Distinct frames, and frame 1 (the fallback) is a real achievement.
    std::sort(frames.begin(), frames.end());
    EXPECT_EQ(std::adjacent_find(frames.begin(), frames.end()), frames.end()) << what;
    EXPECT_EQ(frames.front(), 1) << what;
}

TEST_F(Hub2Assets, EverySymbolHasTheFramesLabelsAndChildrenTheScreensUse) {
    auto& lib = engine::library();
    for (const auto& n : needs()) {
        SCOPED_TRACE(n.linkage);
        ASSERT_TRUE(lib.exists(n.linkage));
        auto clip = lib.make(n.linkage);
        EXPECT_GE(clip->totalFrames(), n.minFrames);
        for (const auto& c : n.children) EXPECT_NE(clip->getChildByName(c), nullptr) << c;
        if (n.achLabels) expectAchLabels(*clip, n.linkage);
    }
    for (const auto& c : childFrames()) {
        SCOPED_TRACE(c.linkage + "." + c.path);
        auto clip = lib.make(c.linkage);
        auto child = clip->child<engine::MovieClip>(c.path);
        ASSERT_NE(child, nullptr);
        EXPECT_GE(child->totalFrames(), c.frames);
        if (c.achLabels) expectAchLabels(*child, c.path);
    }
    EXPECT_TRUE(lib.problems().empty()) << *lib.problems().begin();
}

TEST_F(Hub2Assets, TheBarHasExactlyOneHundredFrames) {
    // The bar run's wrap-around counts the bar clip's frames.
    auto bar = engine::library().make("com.mc.endBackMc")->child<engine::MovieClip>("mc_bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->totalFrames(), 100);
}

TEST_F(Hub2Assets, TheIntroAndTheTimeUpClipsPlayForSeconds) {
    // 60 frames a second: the intro tells its story in a few seconds, the time-up banner in about one.
    EXPECT_GE(engine::library().make("com.mc.startAnim")->totalFrames(), 180);
    EXPECT_GE(engine::library().make("com.common.timeUpMc")->totalFrames(), 45);
}

// Every symbol drawn on its own (frame by frame for the small state clips), for a look by eye.
TEST_F(Hub2Assets, PreviewsAreDrawn) {
    std::filesystem::create_directories(std::filesystem::path(engine::testing::screensDir()) / "art");
    for (const auto& n : needs()) {
        auto clip = engine::library().make(n.linkage);
        // State clips frame by frame, and every help page; animations at their first frame.
        const int frames = clip->totalFrames() <= 3 || n.linkage == "com.common.helpUIMc" ? clip->totalFrames() : 1;
        for (int f = 1; f <= frames; ++f) {
            h.stage().removeChildren();
            auto c = engine::library().make(n.linkage);
            c->gotoAndStop(f);
            const auto b = c->getBounds(c.get());
            if (b.x >= -1 && b.y >= -1 && b.width > 700) c->setPosition(0, 0);  // full-screen backs
            else c->setPosition(640 - (b.x + b.width / 2), 400 - (b.y + b.height / 2));
            h.stage().addChild(c);
            std::string name = "art/" + n.linkage + (frames > 1 ? "_" + std::to_string(f) : "");
            EXPECT_GT(zorvik::testing::pixelsDrawnBy(h, *c, 0x7a9cb0), 0) << name << " draws nothing";
            EXPECT_FALSE(h.savePng(name, 0x7a9cb0).empty());
        }
    }
}

}  // namespace
