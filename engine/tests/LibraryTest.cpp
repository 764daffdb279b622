/*
 * Checks how a library turns symbol files into clips, from lookup and lazy reading to bound
 * classes, descriptions and error reports. Each test writes its files through its own AssetFixture
 * and asks for them by linkage, so com.t.card is read from com.t/card.json. A symbol that is
 * missing or broken is expected to give a placeholder and a message on stderr, so such tests
 * capture stderr around the call and search the text.
 */
#include "AssetFixture.h"

#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Snapshot.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;
using engine::test::AssetFixture;

namespace {

// The search moves on by one character after a hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t count(const std::string& haystack, const std::string& needle) {
    size_t n = 0;
    for (auto p = haystack.find(needle); p != std::string::npos; p = haystack.find(needle, p + 1)) ++n;
    return n;
}

TEST(Library, AMissingSymbolGivesAVisiblePlaceholderAndOneWarning) {
    Runtime rt(RuntimeOptions{200, 200});
    AssetFixture fx;
    ::testing::internal::CaptureStderr();
    auto a = fx.lib().make("com.t.nothing");
    auto b = fx.lib().make("com.t.nothing");
    // A name shaped like a path is handled as one more missing symbol: it too gives a placeholder
    // and one warning, and exists is false for it.
    auto bad = fx.lib().make("../../etc/passwd");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(err, "com.t.nothing"), 1u) << err;
    EXPECT_EQ(count(err, "passwd"), 1u) << err;
    EXPECT_FALSE(fx.lib().exists("com.t.nothing"));
    EXPECT_FALSE(fx.lib().exists("../../etc/passwd"));
    ASSERT_TRUE(a && b && bad);
    const Rectangle r = a->getBounds(a.get());
    EXPECT_GE(r.width, 50);
    EXPECT_GE(r.height, 50);
    EXPECT_FALSE(fx.lib().describe("com.t.nothing").has_value());

    a->setPosition(100, 100);
    rt.stage().addChild(a);
    OffscreenCanvas canvas(200, 200);
    canvas.draw(rt.stage(), 0xffffff);
    Image img = canvas.image();
    // The image is stored row by row with four bytes a pixel. Column 90 of row 70 is pixel 70 *
    // 200 + 90 = 14090, so its bytes start at 56360. That point is 10 left of and 30 above the
    // clip's position.
    const uint8_t* px = &img.rgba[(static_cast<size_t>(100 - 30) * 200 + (100 - 10)) * 4];  // off the cross
    EXPECT_GT(px[0], 200);                                                                  // magenta
    EXPECT_LT(px[1], 80);
    EXPECT_GT(px[2], 200);
}

TEST(Library, FamiliesKeepTheirOwnNamespaces) {
    AssetFixture fx;
    fx.write("com.game_5/chaMc.json", R"({"frames": 12})");
    fx.write("com.game_7/chaMc.json", R"({"frames": 2})");
    // The two files share a symbol name and differ in length, so a mix-up of the families would
    // show as a wrong frame count.
    EXPECT_EQ(fx.lib().make("com.game_5.chaMc")->totalFrames(), 12);
    EXPECT_EQ(fx.lib().make("com.game_7.chaMc")->totalFrames(), 2);
    EXPECT_EQ(fx.lib().make("com.game_7.chaMc")->linkage(), "com.game_7.chaMc");
    EXPECT_TRUE(fx.lib().exists("com.game_5.chaMc"));
    EXPECT_FALSE(fx.lib().exists("com.game_6.chaMc"));
    // Asking about com.game_6 above added nothing: only symbols that have a file are listed.
    EXPECT_EQ(fx.lib().linkages(), (std::vector<std::string>{"com.game_5.chaMc", "com.game_7.chaMc"}));
}

// A class to bind to a symbol. Its constructor already looks up a child and registers a script, so
// it depends on the library supplying the symbol's timeline before the constructor body runs.
class Card : public MovieClip {
public:
    Card() {
        // The timeline is there while the class is built.
        box = child<MovieClip>("mc_box");
        addFrameScript(2, [this] { ++entered; });
    }
    MovieClipPtr box;
    int entered = 0;
};

TEST(Library, ABoundClassIsMadeWithItsSymbolsTimelineAlsoWhenNested) {
    AssetFixture fx;
    fx.write("com.t/box.json", R"({"frames": 2})");
    // No frame count is given, so the last keyframe makes the card three frames long. That
    // keyframe names no symbol and ends mc_box there. The short name "box" is looked up in the
    // card's own family.
    fx.write("com.t/card.json", R"({"layers": [{"keys": [{"symbol": "box", "name": "mc_box"}, {"frame": 3}]}]})");
    fx.write("com.t/strip.json", R"({"layers": [{"keys": [{"symbol": "card", "name": "first"}]}]})");
    fx.lib().bind<Card>("com.t.card");
    EXPECT_TRUE(fx.lib().isBound("com.t.card"));
    auto made = fx.lib().make("com.t.card");
    auto card = std::dynamic_pointer_cast<Card>(made);
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->box);
    EXPECT_EQ(card->box->linkage(), "com.t.box");
    EXPECT_EQ(card->totalFrames(), 3);
    card->gotoAndStop(2);
    EXPECT_EQ(card->entered, 1);
    // The strip's file mentions only the symbol, not the class; the binding also applies to clips
    // that a parent's timeline makes.
    auto strip = fx.lib().make("com.t.strip");
    auto nested = strip->child<Card>("first");
    ASSERT_TRUE(nested);
    EXPECT_TRUE(nested->box);
    // A plain clip made after a bound one takes no timeline by mistake.
    EXPECT_EQ(std::make_shared<MovieClip>()->totalFrames(), 1);
}

TEST(Library, SymbolsAreReadWhenFirstMadeAndThenKept) {
    AssetFixture fx;
    fx.write("com.t/broken.json", "{ this is not json");
    fx.write("com.t/fine.json", R"({"frames": 2})");  // a broken neighbour does not matter
    EXPECT_EQ(fx.lib().make("com.t.fine")->totalFrames(), 2);
    fx.write("com.t/later.json", R"({"frames": 4})");  // written after the library opened
    // The file is looked for when the symbol is first made, so one written after the fixture
    // opened its library is still found.
    EXPECT_EQ(fx.lib().make("com.t.later")->totalFrames(), 4);
    // Rewriting a symbol that has already been made changes nothing: the kept version still has 4
    // frames, not 9.
    fx.write("com.t/later.json", R"({"frames": 9})");
    EXPECT_EQ(fx.lib().make("com.t.later")->totalFrames(), 4);  // read once

    ::testing::internal::CaptureStderr();
    auto broken = fx.lib().make("com.t.broken");
    // The failed read is kept as well, so making the symbol a second time adds no second message.
    fx.lib().make("com.t.broken");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(err, "broken.json"), 1u) << err;
    EXPECT_TRUE(broken->symbol()->placeholder);
}

TEST(Library, DescribesFramesLabelsAndChildrenPerFrameWithoutDrawing) {
    AssetFixture fx;
    fx.write("com.t/star.json", R"({"frames": 2})");
    // In a list, the position is the frame number. The labels therefore fall on frames 1, 2 and 4,
    // and their four entries make four frames. In the sequence, star1 is on frame 1, the null
    // clears frame 2, and mc_marker comes on frame 3.
    fx.write("com.t/grid.json", R"({
        // comments help hand-written files
        "labels": ["ach_1", "ach_2", null, "ach_4"],
        "layers": [
            {"sequence": [{"symbol": "star", "name": "star1"}, null, {"name": "mc_marker"}]},
            {"keys": [{"frame": 2, "symbol": "com.other.lock", "name": "mc_lock"}]}
        ]})");
    ::testing::internal::CaptureStderr();
    // No file exists for com.other.lock, yet the description still names it. Whatever is printed
    // on the way is captured and dropped.
    auto d = fx.lib().describe("com.t.grid");
    ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->frames, 4);
    // The null is left out of the list, so the index and the frame part ways: entry 2 is ach_4 on
    // frame 4.
    ASSERT_EQ(d->labels.size(), 3u);
    EXPECT_EQ(d->labels[2].name, "ach_4");
    EXPECT_EQ(d->labels[2].frame, 4);
    EXPECT_EQ(d->namesOn(1), (std::vector<std::string>{"star1"}));
    EXPECT_EQ(d->namesOn(2), (std::vector<std::string>{"mc_lock"}));
    // Names come in layer order, though mc_lock has been there since frame 2 and mc_marker is new.
    EXPECT_EQ(d->namesOn(3), (std::vector<std::string>{"mc_marker", "mc_lock"}));
    EXPECT_TRUE(d->hasChild(4, "mc_lock"));
    EXPECT_FALSE(d->hasChild(4, "star1"));
    EXPECT_EQ(d->children[1][0].linkage, "com.other.lock");
    // A short symbol name gets the family of its file, so "star" becomes com.t.star; a full
    // linkage stays as written.
    EXPECT_EQ(d->children[0][0].linkage, "com.t.star");
}

TEST(Library, MistakesInASymbolFileAreReportedByName) {
    AssetFixture fx;
    // Each row is a file name, its text and a fragment the message must contain. In turn they hold
    // an unknown key, keyframes that go backwards, a path that leaves the family folder, a key
    // with both a symbol and art, and a label on frame 5 of 2.
    struct Case {
        const char* file;
        const char* text;
        const char* says;
    } cases[] = {
        {"typo", R"({"layers": [{"keys": [{"symbol": "x", "scalex": 2}]}]})", "scalex"},
        {"order", R"({"layers": [{"keys": [{"frame": 3}, {"frame": 2}]}]})", "frame order"},
        {"escape", R"({"art": "../../secret.svg"})", "inside the family"},
        {"both", R"({"layers": [{"keys": [{"symbol": "x", "art": "a.svg"}]}]})", "not both"},
        {"short", R"({"frames": 2, "labels": {"late": 5}})", "beyond"},
    };
    for (auto& c : cases) {
        fx.write(std::string("com.t/") + c.file + ".json", c.text);
        ::testing::internal::CaptureStderr();
        fx.lib().make(std::string("com.t.") + c.file);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.says), std::string::npos) << c.file << ": " << err;
    }
}

// The worked example of assets/README.md, taken from the README itself, behaves as it says.
TEST(Library, TheReadmeExampleWorksAsDescribed) {
    // The text is read from the source tree when the test runs, so an edit to the README's JSON
    // can make this test fail.
    std::ifstream in(std::string(ZORVIK_SOURCE_DIR) + "/assets/README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    std::vector<std::string> blocks;
    for (auto p = doc.find("```json\n"); p != std::string::npos; p = doc.find("```json\n", p + 1)) {
        // The opening fence and its newline take 8 characters, so start is the first character of
        // the JSON itself.
        const auto start = p + 8;
        blocks.push_back(doc.substr(start, doc.find("```", start) - start));
    }
    // The blocks are used by position, the first as starMeter and the second as burst, so adding
    // one or swapping them needs a change here.
    ASSERT_EQ(blocks.size(), 2u);
    AssetFixture fx;
    fx.write("com.demo/starMeter.json", blocks[0]);
    fx.write("com.demo/burst.json", blocks[1]);
    for (const char* f : {"star_grey.svg", "star_gold.svg", "ring.svg"})
        fx.write(std::string("com.demo/") + f,
                 "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-21 -21 42 42'><circle r='20' fill='#fc0'/></svg>");
    fx.write("com.style/cover.json", R"({"frames": 1})");
    Runtime rt(RuntimeOptions{100, 100});
    auto meter = fx.lib().make("com.demo.starMeter");
    rt.stage().addChild(meter);
    EXPECT_FALSE(meter->isPlaying());
    EXPECT_TRUE(meter->child<MovieClip>("mc_mask"));
    EXPECT_FALSE(meter->child<MovieClip>("mc_anim"));
    meter->gotoAndStop("earned");
    auto anim = meter->child<MovieClip>("mc_anim");
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->linkage(), "com.demo.burst");
    EXPECT_EQ(anim->currentFrame(), 1);
    rt.advanceFrames(12);
    // Twelve frames would have carried a looping clip past its end. Standing on 10 and not playing
    // shows that it ran once and stopped.
    EXPECT_EQ(anim->currentFrame(), 10);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_TRUE(fx.lib().problems().empty());
}

}  // namespace
