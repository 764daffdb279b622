// Settings: the optional file beside the store, environment overrides, empty defaults, no leaks.
#include <engine/Settings.h>
#include <engine/Store.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include <engine/testing/TempDir.h>

namespace {

using engine::Settings;

// Replaces whatever the file held. The stream closes on return, so the text can be read by a
// Settings built on the next line.
void spit(const std::filesystem::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary);
    out << s;
}

// Holds an environment variable for the length of a block. The destructor unsets the variable and
// does not bring back an earlier value; it also runs when a test leaves early, so an override
// doesn't reach the next test.
struct EnvVar {
    EnvVar(std::string name, const char* value) : name_(std::move(name)) { setenv(name_.c_str(), value, 1); }
    ~EnvVar() { unsetenv(name_.c_str()); }
    std::string name_;
};

TEST(Settings, FileNestedAndFlatKeysEnvironmentWinsEmptyByDefault) {
    engine::testing::TempDir dir;
    const auto file = dir.path() / "settings.json";
    spit(file, R"({"ranking": {"baseUrl": "https://rank.example.org:8443"},
                   "share.sinaHost": "https://share.example.org",
                   "qq": {"appId": 123456789, "enabled": true},
                   "carrier.sound": "off"})");
    Settings s(file.string());
    // Both overrides are set after the Settings object was built and still have to win, so the
    // environment must be consulted at the lookup and not copied in the constructor.
    EnvVar over("ZORVIK_SETTING_CARRIER_SOUND", "on");
    EnvVar emptyOver("ZORVIK_SETTING_SHARE_SINAHOST", "");

    struct Case {
        const char* key;
        const char* expected;
        // Tells a key set to the empty text from one that is not set: share.sinaHost and
        // share.siteUrl both read as empty, but has() is true for the first alone.
        bool has;
    };
    const Case cases[] = {
        {"ranking.baseUrl", "https://rank.example.org:8443", true},
        {"qq.appId", "123456789", true},  // numbers are read as their text
        {"qq.enabled", "true", true},
        {"carrier.sound", "on", true},  // the environment wins over the file
        {"share.sinaHost", "", true},   // even when it sets the empty text
        {"share.siteUrl", "", false},   // unset: empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s.get(c.key), c.expected);
        EXPECT_EQ(s.has(c.key), c.has);
    }
    EXPECT_EQ(s.get("share.siteUrl", "fallback"), "fallback");
}

TEST(Settings, EnvironmentNamesAreCapitalsWithUnderscores) {
    EXPECT_EQ(Settings::environmentName("ranking.baseUrl"), "ZORVIK_SETTING_RANKING_BASEURL");
    // Dot, hyphen and space all become an underscore, and a capital inside a word adds none. Two
    // keys that differ just in such characters, like a.b and a-b, therefore share one variable.
    EXPECT_EQ(Settings::environmentName("qq.app-key 2"), "ZORVIK_SETTING_QQ_APP_KEY_2");
}

TEST(Settings, BrokenFileIsIgnoredAndReportedWithoutItsContent) {
    // A recognisable value planted in each broken file. The log is searched for its first sixteen
    // characters, so a message quoting part of it is caught too.
    const std::string secret = "0123456789abcdef0123456789abcdef";
    // The files fail in different ways: bad syntax, the wrong top-level type, a number out of
    // range, and 30000 nested arrays. The last is well formed but very deep, which a parser
    // without a depth limit could answer by running out of stack.
    const std::string files[] = {
        R"({"qq": {"appKey": ")" + secret + R"(" )",               // cut short
        R"([")" + secret + R"("])",                                // not an object
        R"({"qq": {"appKey": ")" + secret + R"(", "n": 1e400}})",  // a number beyond a double
        R"({"qq": {"appKey": ")" + secret + R"(", "deep": )" + std::string(30000, '[') + std::string(30000, ']') + "}}",
    };
    for (const auto& text : files) {
        engine::testing::TempDir dir;
        const auto file = dir.path() / "settings.json";
        spit(file, text);
        ::testing::internal::CaptureStderr();
        Settings s(file.string());
        // The capture closes before the first get(), so the report has to come from the
        // constructor.
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.get("qq.appKey"), "");
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        EXPECT_EQ(err.find("0123456789abcdef"), std::string::npos) << "a value reached the log: " << err;
    }
}

TEST(Settings, AFolderOrAFileThatCannotBeOpenedIsNamedAsSuch) {
    struct Case {
        const char* what;
        // Receives the very path Settings will be given and puts the obstacle there. The folder
        // case creates a child below that path, which turns settings.json itself into a folder.
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
    };
    std::vector<Case> cases = {
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "inside"); },
         "is a folder"},
    };
    if (geteuid() != 0) {
        // Permissions mean nothing to root, so this case runs only for ordinary users.
        cases.push_back({"an unreadable file",
                         [](const std::filesystem::path& f) {
                             // The text must be written before the permissions go, since an
                             // ordinary user could not open the file for writing afterwards.
                             spit(f, R"({"qq": {"appKey": "k"}})");
                             std::filesystem::permissions(f, std::filesystem::perms::none);
                         },
                         "cannot be opened"});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::TempDir dir;
        const auto file = dir.path() / "settings.json";
        c.make(file);
        ::testing::internal::CaptureStderr();
        Settings s(file.string());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.get("qq.appKey"), "");
        EXPECT_NE(err.find(file.string() + " " + c.says), std::string::npos) << err;
        // An obstacle to opening the file must be told apart from bad content, or the player would
        // be sent to look for a syntax error that isn't there.
        EXPECT_EQ(err.find("not valid JSON"), std::string::npos) << err;
        // Gives the owner rights back on the path, file or folder, before the TempDir goes out of
        // scope at the end of this turn.
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
}

TEST(Settings, GlobalSettingsFollowTheDataFolder) {
    engine::testing::TempDir a, b;
    spit(a.path() / "settings.json", R"({"ranking.baseUrl": "https://a.example"})");
    spit(b.path() / "settings.json", R"({"ranking.baseUrl": "https://b.example"})");
    // The same key has a different value in each folder, so the answer shows which file was read.
    // Changing the folder must be enough to make settings() drop what it read from the old one.
    engine::LocalStore::setDataDir(a.str());
    EXPECT_EQ(engine::settings().get("ranking.baseUrl"), "https://a.example");
    engine::LocalStore::setDataDir(b.str());
    EXPECT_EQ(engine::settings().get("ranking.baseUrl"), "https://b.example");
    // The data folder is shared by the whole process, so it must not be left pointing at b, whose
    // TempDir ends with this test.
    engine::LocalStore::setDataDir("");
}

}  // namespace
