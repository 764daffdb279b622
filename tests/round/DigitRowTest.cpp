// Digit rows and time strings: where showNum puts each digit and which frame it shows, and the
// clock and minute strings.
#include <engine/MovieClip.h>
#include <engine/testing/Headless.h>

#include "RoundAssets.h"
#include "view/NumUtils.h"
#include "view/TimeUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zorvik::testing {
namespace {

class DigitRowTest : public ::testing::Test {
protected:
    // Members are built in declaration order and destroyed in reverse, so the assets are there
    // before the runtime starts and until after it has gone.
    RoundAssets assets;
    engine::testing::Headless runtime;

    // Children are read in display order, which is also the order of the characters.
    static std::vector<double> xs(const engine::Sprite& row) {
        std::vector<double> out;
        for (auto& c : row.children()) out.push_back(c->x());
        return out;
    }
    // Returns the frame that shows the digit: that of the nested "num" clip where there is one,
    // otherwise that of the clip itself. Every child of the row must be a movie clip.
    static std::vector<int> frames(const engine::Sprite& row) {
        std::vector<int> out;
        for (auto& c : row.children()) {
            auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
            if (auto num = clip->child<engine::MovieClip>("num")) clip = num;
            out.push_back(clip->currentFrame());
        }
        return out;
    }
};

struct RowCase {
    std::string text;
    int spacing;
    std::string align;
    std::vector<double> xs;
};

TEST_F(DigitRowTest, PlacesDigitsByAlignment) {
    // With n digits the first stands at 0 for left, at -(n - 1) x spacing for right and at half of
    // that for center. "1234" spaced by 10 therefore starts at -30 / 2 = -15.
    const std::vector<RowCase> cases = {
        {"123", 30, "center", {-30, 0, 30}},
        {"123", 30, "right", {-60, -30, 0}},
        {"123", 30, "left", {0, 30, 60}},
        {"10", 40, "center", {-20, 20}},
        {"7", 40, "center", {0}},
        {"1234", 10, "center", {-15, -5, 5, 15}},
        {"123", 30, "middle", {0, 0, 0}},  // an unknown alignment leaves every digit at 0
        {"", 30, "center", {}},
    };
    for (auto& c : cases) {
        auto row = NumUtils::showNum(c.text, c.spacing, NumUtils::FONT_2, c.align);
        EXPECT_EQ(xs(*row), c.xs) << c.text << " " << c.align;
        for (auto& d : row->children()) EXPECT_EQ(d->y(), 0);
    }
}

TEST_F(DigitRowTest, ShowsFrameOfEachDigitAndFrameOneForOtherCharacters) {
    struct Case {
        std::string text;
        std::vector<int> frames;
    };
    // A digit d shows frame d + 1. The minus sign and the point show frame 1, the same as a zero,
    // so "0.5" gives 1, 1, 6.
    const std::vector<Case> cases = {
        {"05", {1, 6}}, {"-3", {1, 4}}, {"9876543210", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}, {"0.5", {1, 1, 6}}};
    for (auto& c : cases) EXPECT_EQ(frames(*NumUtils::showNum(c.text, 10, NumUtils::FONT_1)), c.frames) << c.text;
}

TEST_F(DigitRowTest, NumbersAreWrittenInTheirShortestForm) {
    EXPECT_EQ(frames(*NumUtils::showNum(-3, 10, NumUtils::FONT_1)), (std::vector<int>{1, 4}));
    EXPECT_EQ(frames(*NumUtils::showNum(120, 10, NumUtils::FONT_1)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(NumUtils::toText(0.5), "0.5");
    EXPECT_EQ(NumUtils::toText(20.0), "20");
    EXPECT_EQ(NumUtils::toText(12.345), "12.345");
    // The point takes a place of its own, so 2.5 makes three clips.
    EXPECT_EQ(NumUtils::showNum(2.5, 10, NumUtils::FONT_1)->numChildren(), 3);
}

TEST_F(DigitRowTest, SetsTheFrameOnTheNumChildWhenTheDigitHasOne) {
    auto row = NumUtils::showNum("47", 10, "com.mc.font_num");
    ASSERT_EQ(row->numChildren(), 2);
    auto first = std::dynamic_pointer_cast<engine::MovieClip>(row->getChildAt(0));
    ASSERT_TRUE(first->child<engine::MovieClip>("num"));
    EXPECT_EQ(first->child<engine::MovieClip>("num")->currentFrame(), 5);
    // Only the nested clip moves to the digit's frame, here 4 + 1 = 5; the outer one stays on its
    // first.
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(frames(*row), (std::vector<int>{5, 8}));
}

TEST_F(DigitRowTest, ScalesTheDigitsButNotTheSpacing) {
    auto row = NumUtils::showNum("12", 30, NumUtils::FONT_2, "left", 0.8);
    // The second digit stays at 30, not at 30 x 0.8 = 24.
    EXPECT_EQ(xs(*row), (std::vector<double>{0, 30}));
    for (auto& d : row->children()) {
        EXPECT_DOUBLE_EQ(d->scaleX(), 0.8);
        EXPECT_DOUBLE_EQ(d->scaleY(), 0.8);
    }
}

TEST(TimeUtilsTest, ClockStringIsSecondsAndTruncatedHundredths) {
    // Digits past the hundredths are cut, not rounded: 9999 ms gives "0999" and not "1000".
    // Seconds are padded to two digits but may grow beyond them, as 100000 ms does.
    const std::vector<std::pair<int, std::string>> cases = {
        {20000, "2000"}, {19980, "1998"}, {4999, "0499"}, {1010, "0101"}, {100, "0010"},   {0, "0000"},
        {12345, "1234"}, {500, "0050"},   {9999, "0999"}, {5, "0000"},    {59999, "5999"}, {100000, "10000"}};
    for (auto& [ms, text] : cases) EXPECT_EQ(TimeUtils::changeFormat1(ms), text) << ms;
}

TEST(TimeUtilsTest, MinutesAndSecondsArePaddedByTheirFlags) {
    struct Case {
        int seconds;
        bool padMinutes, padSeconds;
        std::array<std::string, 2> out;
    };
    // Minutes are not carried into hours, so 3600 seconds is "60" and "00". Without its flag a
    // part keeps its natural length: 65 seconds gives "5" for the seconds.
    const std::vector<Case> cases = {
        {65, false, true, {"1", "05"}},   {600, true, true, {"10", "00"}}, {65, true, true, {"01", "05"}},
        {65, true, false, {"01", "5"}},   {299, false, true, {"4", "59"}}, {0, true, true, {"00", "00"}},
        {3600, true, true, {"60", "00"}},
    };
    for (auto& c : cases) EXPECT_EQ(TimeUtils::changeF2(c.seconds, c.padMinutes, c.padSeconds), c.out) << c.seconds;
}

}  // namespace
}  // namespace zorvik::testing
