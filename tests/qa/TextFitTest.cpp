// No text of the hub's art is clipped by its picture or runs over the panel it is written on.
#include "TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

// textFitProblems names a picture by its file name alone, so its folder relative to `dir` is put
// in front: a/b/x.svg gives "a/b/x.svg: ...". A missing `dir` throws, which fails the test instead
// of passing it on no pictures.
std::vector<std::string> problemsUnder(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().extension() == ".svg")
            for (auto& p : textFitProblems(e.path()))
                out.push_back(fs::relative(e.path(), dir).parent_path().string() + "/" + p);
    return out;
}

// The panel spans -60 to 60 across and the picture is 140 wide. The long line at size 14 passes
// the panel's sides; the bold line, moved down to 94 by its group, is below the panel and so is
// held against the picture only. That it is found there also shows that group transforms are
// applied.
TEST(TextFit, TheMeasureFindsAClippedLabel) {
    const fs::path tmp = fs::temp_directory_path() / "zorvik_textfit.svg";
    {
        std::FILE* f = std::fopen(tmp.c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-70 -70 140 170\">"
            "<rect x=\"-60\" y=\"-60\" width=\"120\" height=\"40\" fill=\"#FFF\"/>"
            "<text x=\"0\" y=\"-34\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-size=\"14\">fits</text>"
            "<text x=\"0\" y=\"-34\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-size=\"14\" dx=\"0\">"
            "much too long for this</text>"
            "<g transform=\"translate(0 94)\"><text text-anchor=\"middle\" font-family=\"DejaVu Sans\" "
            "font-weight=\"bold\" font-size=\"22\">SOUND: OFF</text></g></svg>",
            f);
        // Closing flushes the buffered text, so the measure reads the whole picture.
        std::fclose(f);
    }
    const auto problems = textFitProblems(tmp);
    fs::remove(tmp);
    auto says = [&](const std::string& what) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](auto& p) { return p.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(says("\"much too long for this\" runs over its panel")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(says("\"SOUND: OFF\" runs out of its picture")) << ::testing::PrintToString(problems);
    // Searched with its quotes, so that only a message about this very text matches.
    EXPECT_FALSE(says("\"fits\"")) << ::testing::PrintToString(problems);
}

// A button's caption with an icon on its left: the icon must leave room before the first letter.
TEST(TextFit, TheMeasureFindsACaptionThatTouchesItsIcon) {
    struct Case {
        double iconX;
        bool touches;
    };
    // The name has to end in "_label.svg", or the icon check is skipped.
    const fs::path tmp = fs::temp_directory_path() / "zorvik_textfit_btn_label.svg";
    // With a radius of 16 the icon ends at -68 in the first case and at -79 in the second. Those
    // 11 units decide whether the 4 units of room before the first letter are there.
    for (const Case c : {Case{-84, true}, Case{-95, false}}) {
        {
            std::FILE* f = std::fopen(tmp.c_str(), "w");
            ASSERT_TRUE(f);
            std::fprintf(f,
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-120 -44 240 88\">"
                         "<circle cx=\"%g\" cy=\"-6\" r=\"16\" fill=\"#F00\"/>"
                         "<text x=\"0\" y=\"5\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" "
                         "font-weight=\"bold\" font-size=\"32\">REPLAY</text></svg>",
                         c.iconX);
            std::fclose(f);
        }
        const auto problems = textFitProblems(tmp);
        const bool said = std::any_of(problems.begin(), problems.end(), [](auto& p) {
            return p.find("\"REPLAY\" runs into the icon") != std::string::npos;
        });
        EXPECT_EQ(said, c.touches) << "icon at " << c.iconX << ": " << ::testing::PrintToString(problems);
    }
    // Both cases write to the same path, the second over the first, so one removal is enough.
    fs::remove(tmp);
}

class HubArtTextFit : public ::testing::TestWithParam<const char*> {};

TEST_P(HubArtTextFit, EveryTextFitsItsPictureAndItsPanel) {
    const auto problems = problemsUnder(fs::path(ZORVIK_ASSETS_DIR) / GetParam());
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so "com.mc" is
// listed as "com_mc". Each folder is a test of its own, and a failure tells which one it came
// from.
INSTANTIATE_TEST_SUITE_P(Families, HubArtTextFit,
                         ::testing::Values("com.mc", "com.common", "com.c", "com.bg", "com.font", "com.style"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (auto& c : n)
                                 if (c == '.') c = '_';
                             return n;
                         });

}  // namespace
}  // namespace zorvik::testing
