// The round's symbols in the asset library have the frames, labels and named children the code
// relies on, and its sounds exist as recipes.
#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/testing/Headless.h>

#include "../support/Contrast.h"
#include "../support/LibraryFixture.h"

#include "game/model/xml/AchXml.h"
#include "game/module/GameModule.h"
#include "view/NumUtils.h"
#include "view/TimeView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::testing {
namespace {

class RoundArtTest : public LibraryFixture {};

struct SymbolCase {
    std::string linkage;
    int minFrames;
    // Children by name path on frame 1 of the symbol, with the fewest frames each must have.
    std::vector<std::pair<std::string, int>> children;
};

TEST_F(RoundArtTest, SymbolsHaveTheFramesAndChildrenTheCodeUses) {
    const std::vector<SymbolCase> cases = {
        {NumUtils::FONT_1, 10, {}},
        {NumUtils::FONT_2, 10, {}},
        {NumUtils::FONT_3, 10, {}},
        {NumUtils::FONT_4, 10, {}},
        {NumUtils::FONT_5, 10, {}},
        {TimeView::POINT_MC, 3, {}},
        {GameModule::SHOW_STAR_MC, 1, {{"mc_star", 2}, {"mc_mask", 1}}},
        {GameModule::GET_ACH_POP, 2, {{"mc_anim", 1}, {"mc_anim.mc_ach_name", 56}}},
        {GameModule::USE_CLOCK_UI, 1, {{"btn_yes", 2}, {"btn_yes.mc_count", 5}, {"btn_no", 1}, {"mc_num", 1}}},
        {GameModule::CLOCK_SHOP, 1, {{"clock_1", 1}, {"clock_2", 1}, {"clock_3", 1}, {"btn_no", 1}}},
        {GameModule::TIME_IS_ADD, 1, {{"btn_yes", 1}, {"btn_no", 1}, {"btn_close", 1}}},
        {GameModule::SHOP_BUY_POP_UP, 1, {{"btn_yes", 1}, {"btn_no", 1}, {"btn_close", 1}}},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(lib.exists(c.linkage)) << c.linkage;
        auto clip = lib.make(c.linkage);
        EXPECT_GE(clip->totalFrames(), c.minFrames) << c.linkage;
        for (auto& [path, frames] : c.children) {
            auto child = clip->child<engine::MovieClip>(path);
            ASSERT_TRUE(child) << c.linkage << " " << path;
            EXPECT_GE(child->totalFrames(), frames) << c.linkage << " " << path;
        }
    }
    EXPECT_TRUE(lib.problems().empty());
}

TEST_F(RoundArtTest, TheStarShowsItsBurstOnlyOnceEarned) {
    auto meter = lib.make(GameModule::SHOW_STAR_MC);
    auto star = meter->child<engine::MovieClip>("mc_star");
    EXPECT_FALSE(star->isPlaying());
    EXPECT_FALSE(star->getChildByName("mc_anim"));
    star->gotoAndStop(2);
    auto burst = star->child<engine::MovieClip>("mc_anim");
    ASSERT_TRUE(burst);
    EXPECT_GT(burst->totalFrames(), 1);
}

TEST_F(RoundArtTest, TheAchievementPopUpNamesEveryAchievement) {
    auto pop = lib.make(GameModule::GET_ACH_POP);
    auto names = pop->child<engine::MovieClip>("mc_anim.mc_ach_name");
    ASSERT_TRUE(names);
    const auto& all = AchXml::getInstance().getAllAch();
    ASSERT_EQ(all.size(), 56u);
    std::vector<int> frames;
    for (auto& ach : all) {
        EXPECT_TRUE(names->hasLabel(ach.icon)) << ach.icon;
        frames.push_back(names->frameOfLabel(ach.icon));
    }
    // One frame each, in the list's order, so the fallback frame 1 is a real achievement.
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], static_cast<int>(i) + 1);
    // The banner stays on every frame of the pop-up.
    for (int f = 1; f <= pop->totalFrames(); f += 7) {
        pop->gotoAndStop(f);
        EXPECT_TRUE(pop->getChildByName("mc_anim.mc_ach_name")) << f;
    }
}

TEST_F(RoundArtTest, TheOfferNumberSurvivesTheYesButtonsPressedLook) {
    auto pop = lib.make(GameModule::USE_CLOCK_UI);
    auto yes = pop->child<engine::MovieClip>("btn_yes");
    yes->child<engine::MovieClip>("mc_count")->gotoAndStop(4);
    yes->gotoAndStop(2);
    yes->gotoAndStop(1);
    EXPECT_EQ(yes->child<engine::MovieClip>("mc_count")->currentFrame(), 4);
}

TEST_F(RoundArtTest, TheRoundsSoundsHaveRecipes) {
    for (const char* linkage : {GameModule::SOUND_GET_STAR, GameModule::SOUND_GET_ACH_POP,
                                GameModule::SOUND_ADD_TIME_DOWN, TimeView::SOUND_COUNT_DOWN}) {
        std::string s = linkage;
        const auto dot = s.rfind('.');
        const auto recipe =
            std::filesystem::path(ZORVIK_ASSETS_DIR) / s.substr(0, dot) / (s.substr(dot + 1) + ".sound");
        EXPECT_TRUE(std::filesystem::exists(recipe)) << recipe;
    }
}

double contrast(const std::string& a, const std::string& b) {
    return contrastRatio(relativeLuminance(a), relativeLuminance(b));
}

std::string readAsset(const std::filesystem::path& rel) {
    const auto path = std::filesystem::path(ZORVIK_ASSETS_DIR) / rel;
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first colour that `pattern` (one group: the "#RRGGBB") finds in an asset.
std::string colourIn(const std::filesystem::path& rel, const std::regex& pattern) {
    const std::string svg = readAsset(rel);
    std::smatch m;
    EXPECT_TRUE(std::regex_search(svg, m, pattern)) << rel;
    return m.size() > 1 ? m[1].str() : "#000000";
}

const std::regex FIRST_FILL("fill=\"(#[0-9A-Fa-f]{6})\"");

// The fill of each font_2 digit: the digits of the hub's counts and of game_5's circles.
std::vector<std::string> font2Fills() {
    std::vector<std::string> out;
    for (int d = 0; d < 10; ++d)
        out.push_back(colourIn(std::filesystem::path("com.mc") / ("font_2_" + std::to_string(d) + ".svg"), FIRST_FILL));
    return out;
}

// The hub's counts (hearts beyond five, clocks, stars, best scores, thresholds) are font_2 on the
// cream panels: each digit's fill must stand out from the cream as body text would.
TEST_F(RoundArtTest, TheCountDigitsStandOutOnTheHubsCreamPanels) {
    const std::string cream = "#FFF6E0";
    for (const auto& fill : font2Fills()) EXPECT_GE(contrast(fill, cream), 4.5) << "fill " << fill << " on " << cream;
}

// game_5 is about reading numbers quickly: its font_2 numbers stand on the centre plate of each of
// the circle's five looks (the plate is the circle of radius 37).
TEST_F(RoundArtTest, Game5NumbersStandOutOnEveryCirclesCentre) {
    const std::regex plate("<circle cx=\"0\" cy=\"0\" r=\"37\" fill=\"(#[0-9A-Fa-f]{6})\"");
    for (int look = 1; look <= 5; ++look) {
        const std::string centre =
            colourIn(std::filesystem::path("com.game_5") / ("circle_" + std::to_string(look) + ".svg"), plate);
        for (const auto& fill : font2Fills())
            EXPECT_GE(contrast(fill, centre), 4.5) << "look " << look << ": digit " << fill << " on " << centre;
    }
}

// Every digit set against what it stands on. A set drawn with an outline is read by its outline
// against the ground and by its fill against the outline (large digits: 3:1 each); a plain set by its
// fill against the ground (4.5:1, as body text).
struct DigitGround {
    const char* set;
    std::vector<std::pair<const char*, std::string>> grounds;  // where, colour
};

TEST_F(RoundArtTest, EveryDigitSetStandsOutOnWhatItStandsOn) {
    const std::regex stroke("stroke=\"(#[0-9A-Fa-f]{6})\"");
    const std::string cream = "#FFF6E0", white = "#FFFFFF";
    const std::vector<DigitGround> cases = {
        // the end screen's score box and the round's cream plates
        {"font_1", {{"end score box", white}, {"cream panel", cream}}},
        {"font_2", {{"cream panel", cream}, {"best-score box", white}, {"selection back", "#FFF3D6"}}},
        // the achievements screen's back, top and bottom of its sky
        {"font_3", {{"achievements sky, top", "#FFE7B8"}, {"achievements sky, bottom", cream}}},
        {"font_4", {{"cream panel", cream}, {"white", white}}},
        {"font_5", {{"cream panel", cream}, {"white", white}}},
    };
    // The start screen's badge of achievements not yet seen carries a font_2 count on its disc.
    const auto badge = colourIn(std::filesystem::path("com.mc") / "hub" / "circle.svg", FIRST_FILL);
    auto all = cases;
    all[1].grounds.push_back({"start screen badge", badge});
    for (const auto& c : all) {
        for (int d = 0; d < 10; ++d) {
            const auto file = std::filesystem::path("com.mc") / (std::string(c.set) + "_" + std::to_string(d) + ".svg");
            const std::string svg = readAsset(file);
            const std::string fill = colourIn(file, FIRST_FILL);
            std::smatch m;
            const bool outlined = std::regex_search(svg, m, stroke);
            for (const auto& [where, ground] : c.grounds) {
                if (outlined) {
                    const std::string outline = m[1].str();
                    EXPECT_GE(contrast(outline, ground), 3.0) << file << ": outline " << outline << " on " << where;
                    EXPECT_GE(contrast(fill, outline), 3.0) << file << ": fill " << fill << " in outline " << outline;
                } else {
                    EXPECT_GE(contrast(fill, ground), 4.5) << file << ": fill " << fill << " on " << where;
                }
            }
        }
    }
}

// The clock's separator takes the colours of the digits beside it in each of its three looks.
TEST_F(RoundArtTest, TheClocksPointHasTheColourOfItsDigits) {
    const std::regex circleFill("<circle[^>]*fill=\"(#[0-9A-Fa-f]{6})\"");
    const char* sets[] = {"font_1", "font_4", "font_5"};
    for (int look = 1; look <= 3; ++look) {
        const auto point =
            colourIn(std::filesystem::path("com.common") / ("pointMc_" + std::to_string(look) + ".svg"), circleFill);
        const auto digit =
            colourIn(std::filesystem::path("com.mc") / (std::string(sets[look - 1]) + "_0.svg"), FIRST_FILL);
        EXPECT_EQ(point, digit) << "look " << look;
    }
}

}  // namespace
}  // namespace zorvik::testing
