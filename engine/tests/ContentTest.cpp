// Embedded content: XML documents and UTF-8 texts compiled into the program.
#include <engine/Content.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace content = engine::content;

TEST(Content, EmbeddedXmlIsParsedWithItsAttributes) {
    pugi::xml_document doc = content::xml("contentTest.xml");
    auto root = doc.child("root");
    ASSERT_TRUE(root);
    std::vector<int> codes;
    for (auto g : root.children("game")) codes.push_back(g.attribute("code").as_int());
    EXPECT_EQ(codes, (std::vector<int>{10001, 10002}));
    // pugixml returns null handles for missing nodes, so a missing game would show up as a failed
    // comparison and not as a crash. The name is compared byte for byte as UTF-8.
    EXPECT_STREQ(root.child("game").attribute("name").as_string(), "小鸡");
    EXPECT_EQ(root.child("game").last_child().attribute("score").as_int(), 20);
}

TEST(Content, EmbeddedTextIsUtf8WithoutItsByteOrderMark) {
    const std::string t = content::text("contentText.txt");
    // A byte order mark left in front would break the equality. The CR LF pairs must also come
    // through unchanged.
    EXPECT_EQ(t, "坏词\r\nbad word\r\n测试");
}

TEST(Content, MissingOrMalformedContentFailsWithAClearMessage) {
    struct Case {
        const char* what;
        std::function<void()> load;
        const char* mentions;
    };
    const Case cases[] = {
        {"missing text", [] { content::text("noSuchFile.txt"); }, "noSuchFile.txt"},
        {"missing XML", [] { content::xml("noSuchFile.xml"); }, "noSuchFile.xml"},
        {"missing bytes", [] { content::require("noSuchFile.bin"); }, "noSuchFile.bin"},
        {"text that is not UTF-8", [] { content::text("contentBadUtf8.txt"); }, "byte 8"},
        {"XML that is not well-formed", [] { content::xml("contentBroken.xml"); }, "contentBroken.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The message has to be inspected, so the exception is caught by hand. ADD_FAILURE does
        // not end the test, so the remaining cases still run after a load that fails to throw.
        try {
            c.load();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(Content, NamesListsWhatWasEmbedded) {
    auto names = content::names();
    // Looks for one known name instead of comparing the whole list, so embedding more files does
    // not break the test.
    EXPECT_NE(std::find(names.begin(), names.end(), "contentTest.xml"), names.end());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

}  // namespace
