// The local store: durable flushes, unreadable files kept aside, records shared with the game.
#include <engine/Store.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <engine/testing/TempDir.h>

namespace fs = std::filesystem;
using engine::LocalStore;
using nlohmann::json;

namespace {

// Reads the raw bytes of a whole file. One that cannot be opened reads as an empty string, so a
// test that cares about existence has to check it separately.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Creates or overwrites a file behind the store's back. The stream closes on return, so the bytes
// are in place before the next statement opens a store on them.
void spit(const fs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary);
    out << s;
}

// googletest builds a new fixture object for each test, so each one starts in its own temporary
// folder. Only the rename hook is cleared here; the tests that set the folder sync hook clear it
// themselves, as it refers to a local of theirs.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { LocalStore::setDataDir(dir.str()); }
    void TearDown() override {
        engine::store_testing::setBeforeRenameHook(nullptr);
        LocalStore::setDataDir("");
    }
    // Files in the data folder other than the store's own.
    std::vector<fs::path> othersThan(const fs::path& file) const {
        // Directory order is unspecified, so callers compare sizes, search the result or sort what
        // they take from it.
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(dir.path()))
            if (e.path() != file) out.push_back(e.path());
        return out;
    }
    engine::testing::TempDir dir;
};

// A record shaped like the game's save: every field type it stores.
struct Badge {
    int code = 0;
    std::string des;
    int state = 0;
    // Lets the round-trip test compare whole vectors of badges with a single equality check.
    bool operator==(const Badge&) const = default;
};

// The containers sit behind shared pointers, so code holding a copy of such a pointer edits the
// very data the stored record will write. fromJson builds a record with containers of its own,
// which keeps a value read back independent of the one written.
struct SaveLike : engine::StoreRecord {
    bool flag = true;
    int count = 3;
    std::shared_ptr<std::vector<int>> list = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<Badge>> badges = std::make_shared<std::vector<Badge>>();
    std::shared_ptr<std::map<int, int>> counters = std::make_shared<std::map<int, int>>();
    std::optional<int64_t> date;
    std::optional<int64_t> noDate;
    std::string name;
    std::vector<bool> switches{true, false};

    // Builds the JSON from the current field values at each call, which is how changes made after
    // write() can still reach the file. JSON object keys are strings, so a counter {90004: 7}
    // becomes {"90004": 7}, and empty dates become null so that their keys still exist.
    json toJson() const override {
        json j;
        j["flag"] = flag;
        j["count"] = count;
        j["list"] = *list;
        // Needed for an empty list: the loop below would then never touch the key, and
        // at("badges") in fromJson would throw. The counters get an empty object for the same
        // reason.
        j["badges"] = json::array();
        for (auto& b : *badges) j["badges"].push_back({{"code", b.code}, {"des", b.des}, {"state", b.state}});
        j["counters"] = json::object();
        for (auto& [k, v] : *counters) j["counters"][std::to_string(k)] = v;
        j["date"] = date ? json(*date) : json(nullptr);
        j["noDate"] = noDate ? json(*noDate) : json(nullptr);
        j["name"] = name;
        j["switches"] = switches;
        return j;
    }
    // Uses at() throughout, so a field lost on the way through the file throws and fails the test
    // instead of quietly taking its default.
    static SaveLike fromJson(const json& j) {
        SaveLike s;
        s.flag = j.at("flag").get<bool>();
        s.count = j.at("count").get<int>();
        *s.list = j.at("list").get<std::vector<int>>();
        for (auto& b : j.at("badges")) s.badges->push_back({b.at("code"), b.at("des"), b.at("state")});
        // Turns the text keys back into numbers, undoing the std::to_string in toJson.
        for (auto& [k, v] : j.at("counters").items()) (*s.counters)[std::stoi(k)] = v.get<int>();
        if (!j.at("date").is_null()) s.date = j.at("date").get<int64_t>();
        if (!j.at("noDate").is_null()) s.noDate = j.at("noDate").get<int64_t>();
        s.name = j.at("name").get<std::string>();
        s.switches = j.at("switches").get<std::vector<bool>>();
        return s;
    }
};

// The values sit at awkward spots: a count one above the smallest 32-bit integer, repeated zeros
// in the list, text with quotes, a newline and non-ASCII characters, and a date too large for 32
// bits. noDate stays empty to cover null.
TEST_F(StoreTest, RecordRoundTripsEveryFieldTypeThroughTheFile) {
    auto rec = std::make_shared<SaveLike>();
    rec->flag = false;
    rec->count = -2147483647;
    *rec->list = {0, 1, 2, 0, 99999};
    *rec->badges = {{10001, "第一个成就", 0}, {150004, "quote \" and\nnewline", 1}};
    *rec->counters = {{10001, 0}, {90004, 7}, {150004, 123456}};
    rec->date = 1735689600123;  // a date with milliseconds
    rec->name = "小鸡 Zorvik ✓";
    {
        auto store = LocalStore::open("save", "/");
        store->write("userVo", rec);
        ASSERT_TRUE(store->flush());
    }
    // The first handle ended with its block. While it lived, opening "save" would have returned
    // that same store, and this read would not have proved anything about the file.
    auto store = LocalStore::open("save", "/");
    auto back = store->read("userVo");
    ASSERT_TRUE(back.has_value());
    SaveLike got = SaveLike::fromJson(*back);
    EXPECT_EQ(got.flag, rec->flag);
    EXPECT_EQ(got.count, rec->count);
    EXPECT_EQ(*got.list, *rec->list);
    EXPECT_EQ(*got.badges, *rec->badges);
    EXPECT_EQ(*got.counters, *rec->counters);
    EXPECT_EQ(got.date, rec->date);
    EXPECT_FALSE(got.noDate.has_value());
    EXPECT_EQ(got.name, rec->name);
    EXPECT_EQ(got.switches, rec->switches);
}

// The record is written once and then only changed through shared pointers, with no second
// write(). Both read() and the next flush() must still pick up the changes, including the plain
// count field.
TEST_F(StoreTest, SharedListChangedAfterWriteReachesTheFileAtTheNextFlush) {
    auto rec = std::make_shared<SaveLike>();
    auto store = LocalStore::open("save");
    store->write("userVo", rec);
    ASSERT_TRUE(store->flush());
    // The game changes its in-memory copy, which shares the list and the map with the stored one.
    auto sharedList = rec->list;
    // Key 20003 does not exist yet, so the += below starts from 0 and leaves 5, the value expected
    // after reopening.
    auto sharedMap = rec->counters;
    sharedList->push_back(42);
    (*sharedMap)[20003] += 5;
    rec->count = 8;
    EXPECT_EQ(store->read("userVo")->at("list"), json::array({42}));    // seen at once in the open store
    EXPECT_EQ(slurp(store->filePath()).find("42"), std::string::npos);  // but not durable yet
    ASSERT_TRUE(store->flush());
    // Releases the open store so that the next open has to load the file.
    store.reset();
    auto again = LocalStore::open("save");
    auto back = SaveLike::fromJson(*again->read("userVo"));
    EXPECT_EQ(*back.list, std::vector<int>{42});
    EXPECT_EQ((*back.counters)[20003], 5);
    EXPECT_EQ(back.count, 8);
}

TEST_F(StoreTest, CrashBetweenTempFileAndRenameLeavesTheOldRecord) {
    {
        auto store = LocalStore::open("save");
        store->writeJson("userVo", {{"clockNum", 3}});
        ASSERT_TRUE(store->flush());
    }
    // The child shares the data folder but must leave through _exit, which skips destructors and
    // exit handlers; otherwise it would run the parent's fixture cleanup and the rest of the test
    // program.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child writes a newer record and dies at the worst moment of the flush.
        engine::store_testing::setBeforeRenameHook([](const std::string&) { _exit(0); });
        auto store = LocalStore::open("save");
        store->writeJson("userVo", {{"clockNum", 20}});
        store->flush();
        // Reached only if flush() came back without the hook ending the process. Exit status 0
        // therefore proves that the child stopped just before the rename.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the child never reached the rename";

    // The complete newer record sat in a temporary file named after the dead writer; the store file
    // still holds the old one.
    std::vector<fs::path> leftovers;
    // rfind with position 0 is a "starts with" test. The dash after the process id keeps 12 from
    // matching a file of process 123.
    for (auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("save.json.tmp-" + std::to_string(child) + "-", 0) == 0)
            leftovers.push_back(e.path());
    ASSERT_EQ(leftovers.size(), 1u);
    // The leftover parses as complete JSON with the new value, so the contents were written in
    // full before the rename was due.
    EXPECT_EQ(json::parse(slurp(leftovers[0])).at("userVo").at("clockNum"), 20);
    auto store = LocalStore::open("save");
    EXPECT_EQ(store->read("userVo")->at("clockNum"), 3);
    // Its writer is gone, so opening the store again clears the leftover away.
    EXPECT_FALSE(fs::exists(leftovers[0]));
    store->writeJson("userVo", {{"clockNum", 4}});
    ASSERT_TRUE(store->flush());
    // A successful flush leaves no temporary file behind, and the child's leftover has not come
    // back.
    EXPECT_EQ(othersThan(store->filePath()).size(), 0u);
    EXPECT_EQ(json::parse(slurp(store->filePath())).at("userVo").at("clockNum"), 4);
}

// The pipe puts the two processes in order: the parent's read blocks until the child has tried the
// lock and sent 'y' or 'n', and the child then keeps the lock by sleeping in pause().
TEST_F(StoreTest, OneProcessAtATimeHoldsADataFolderAndACrashLetsGo) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const char answer = LocalStore::lockDataDir() ? 'y' : 'n';
        if (write(ready[1], &answer, 1) != 1) _exit(2);
        pause();  // until killed
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_FALSE(LocalStore::lockDataDir()) << "the folder is held by the other process";
    engine::testing::TempDir other;
    // Points the store at a second folder and then back, to show that the lock belongs to a folder
    // and not to the whole machine.
    LocalStore::setDataDir(other.str());
    EXPECT_TRUE(LocalStore::lockDataDir()) << "another folder is free";
    LocalStore::setDataDir(dir.str());
    // SIGKILL cannot be caught, so the holder has no chance to unlock. The waitpid that follows
    // makes sure it has really ended before the lock is tried again.
    kill(holder, SIGKILL);
    ASSERT_EQ(waitpid(holder, nullptr, 0), holder);
    EXPECT_TRUE(LocalStore::lockDataDir()) << "the system let go of the crashed holder's lock";
    EXPECT_TRUE(LocalStore::lockDataDir()) << "and this process keeps it";
    close(ready[0]);
    close(ready[1]);
}

// Yields a process id that did exist and is now free. The waitpid matters: until it is collected,
// a finished child still occupies its id.
TEST_F(StoreTest, OnlyTemporaryFilesOfWritersThatAreGoneAreCleared) {
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const fs::path file = dir.path() / "save.json";
    // A readable store file, so that opening it has no reason to set anything aside and only the
    // clearing of temporary files is at work.
    spit(file, R"({"k": 1})");
    // One file in the data folder, and whether opening the store "save" should delete it.
    struct Case {
        std::string name;
        bool cleared;
    };
    const std::vector<Case> cases = {
        {"save.json.tmp-" + std::to_string(gone) + "-a1b2c3", true},
        {"save.json.tmp-1-a1b2c3", false},  // the first process of the system is never gone
        {"save.json.tmp-" + std::to_string(getpid()) + "-a1b2c3", false},
        {"save.json.tmp", true},         // the fixed name of older builds, long unchanged
        {"save.json.tmp-notes", false},  // not a name the store makes
        {"other.json.tmp-" + std::to_string(gone) + "-a1b2c3", false},
    };
    for (auto& c : cases) spit(dir.path() / c.name, "{");
    // This name carries no process id, so its age has to decide: an hour old is cleared here,
    // while the one written a moment ago at the end of the test stays.
    fs::last_write_time(dir.path() / "save.json.tmp", fs::file_time_type::clock::now() - std::chrono::hours(1));
    auto store = LocalStore::open("save");
    for (auto& c : cases) EXPECT_EQ(fs::exists(dir.path() / c.name), !c.cleared) << c.name;
    // The fixed name just written may belong to an older build flushing right now.
    spit(dir.path() / "save.json.tmp", "{");
    // Releases the store first, as opening one that is still open would just return it and skip
    // the clearing.
    store.reset();
    store = LocalStore::open("save");
    EXPECT_TRUE(fs::exists(dir.path() / "save.json.tmp"));
}

TEST_F(StoreTest, TheOldestFilesKeptAsidePastTheirCountAndSizeGo) {
    const fs::path file = dir.path() / "save.json";
    // Two older ones, sparse so that they take no room: together past the size bound.
    spit(dir.path() / "save.json.unreadable-1000", "");
    // Take a bound of 100 as an example: the two files hold 51 and 50 bytes, and the bad file set
    // aside below adds 1, making 102. Dropping the oldest leaves 51, which fits, so the second one
    // survives.
    fs::resize_file(dir.path() / "save.json.unreadable-1000", LocalStore::MAX_ASIDE_BYTES / 2 + 1);
    spit(dir.path() / "save.json.unreadable-1001-2", "");
    fs::resize_file(dir.path() / "save.json.unreadable-1001-2", LocalStore::MAX_ASIDE_BYTES / 2);
    spit(dir.path() / "other.json.unreadable-999", "not ours");
    ::testing::internal::CaptureStderr();
    spit(file, "{");
    // The returned store is dropped at once, which lets each later open in this test load the file
    // afresh.
    LocalStore::open("save");
    EXPECT_FALSE(fs::exists(dir.path() / "save.json.unreadable-1000")) << "the oldest goes past the size bound";
    EXPECT_TRUE(fs::exists(dir.path() / "save.json.unreadable-1001-2"));
    // Past the count bound, the oldest go one by one; the newest bad file is always there.
    std::vector<std::string> bad;
    // Three rounds more than may be kept, so bad starts 0, 1 and 2 must be gone at the end, along
    // with the files left from the size check above.
    for (size_t i = 0; i < LocalStore::MAX_ASIDE_FILES + 3; ++i) {
        bad.push_back("{ bad start " + std::to_string(i));
        spit(file, bad.back());
        LocalStore::open("save");
    }
    ::testing::internal::GetCapturedStderr();
    std::vector<std::string> kept;
    for (auto& p : othersThan(file))
        if (p.filename().string().rfind("save.json.unreadable-", 0) == 0) kept.push_back(slurp(p));
    // Both lists are sorted because the directory gives no order; what matters is which contents
    // survived.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> newest(bad.end() - LocalStore::MAX_ASIDE_FILES, bad.end());
    std::sort(newest.begin(), newest.end());
    EXPECT_EQ(kept, newest);
    // Clearing is limited to this store's own files: the one belonging to "other" is untouched,
    // although it has the lowest number.
    EXPECT_EQ(slurp(dir.path() / "other.json.unreadable-999"), "not ours");
}

TEST_F(StoreTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        // A std::string because the garbage row contains a zero byte, where a C string would end;
        // its length of 6 is therefore given explicitly.
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated JSON", "{\"userVo\": {\"clockNum\": 3, \"list\": [1, 2"},
        {"JSON that is no object", "[1, 2, 3]"},
        {"an empty file", ""},
        {"binary garbage", std::string("\xff\xfe\x00\x01zz", 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir.path() / "save.json";
        spit(file, c.bytes);
        // A snapshot of what earlier rows left behind, so that the single new file can be picked
        // out after the open.
        const auto before = othersThan(file);

        ::testing::internal::CaptureStderr();
        auto store = LocalStore::open("save");
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_FALSE(store->contains("userVo"));
        // The warning has to name the full path, so that a player's log tells which file could not
        // be read.
        EXPECT_NE(err.find(file.string()), std::string::npos) << err;
        // Exactly one new file: the old bytes, untouched, under a new name.
        auto after = othersThan(file);
        ASSERT_EQ(after.size(), before.size() + 1);
        fs::path aside;
        for (auto& p : after)
            if (std::find(before.begin(), before.end(), p) == before.end()) aside = p;
        EXPECT_EQ(slurp(aside), c.bytes);
        // A first-start record saved now never overwrites what was kept.
        store->writeJson("userVo", {{"clockNum", 3}});
        ASSERT_TRUE(store->flush());
        EXPECT_EQ(slurp(aside), c.bytes);
        EXPECT_EQ(json::parse(slurp(file)).at("userVo").at("clockNum"), 3);
        // Closes the store and removes only its main file, so the next row starts from its own
        // bytes. The files kept aside stay and are counted after the loop.
        store.reset();
        fs::remove(file);
    }
    // Every bad file of the run, even within one second, is still there.
    EXPECT_EQ(othersThan(dir.path() / "save.json").size(), std::size(cases));
}

// Each row supplies a way to break saving and a way to undo it. The value 3 is saved first, 99 is
// then written while saving is broken, and the file must hold 3 until the fault is mended and 99
// after the next flush.
TEST_F(StoreTest, FailedFlushReturnsFalseKeepsTheOldFileAndReportsOnce) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& file)> breakIt;
        std::function<void(const fs::path& file)> mend;
    };
    // The real file is moved to ".keep" and a folder with something in it takes its place, because
    // a file cannot be renamed over a folder. Mending removes the folder and moves the file back.
    std::vector<Case> cases = {
        {"store file replaced by a non-empty folder can't be renamed over",
         [](const fs::path& f) {
             fs::rename(f, f.string() + ".keep");
             fs::create_directories(f / "inside");
         },
         [](const fs::path& f) {
             fs::remove_all(f);
             fs::rename(f.string() + ".keep", f);
         }},
    };
    if (geteuid() != 0) {
        // Permissions mean nothing to root, so this case runs only for ordinary users.
        cases.push_back(
            {"read-only folder",
             [this](const fs::path&) { fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec); },
             [this](const fs::path&) { fs::permissions(dir.path(), fs::perms::owner_all); }});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = LocalStore::open("save");
        store->writeJson("userVo", {{"clockNum", 3}});
        ASSERT_TRUE(store->flush());
        const fs::path file = store->filePath();
        const std::string old = slurp(file);

        // No ASSERT may stand between this call and mend: it would return early and leave the
        // folder broken for the fixture's cleanup.
        c.breakIt(file);
        store->writeJson("userVo", {{"clockNum", 99}});
        ::testing::internal::CaptureStderr();
        const bool first = store->flush();
        const bool second = store->flush();
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Mended before the comparison below, which needs the store file back in its place and
        // readable.
        c.mend(file);

        EXPECT_FALSE(first);
        EXPECT_FALSE(second);
        EXPECT_EQ(slurp(file), old);
        // Reported once, not at every attempt.
        size_t reports = 0;
        // Counts the occurrences by searching again from one past the last hit. Two failed flushes
        // must add up to one report.
        for (size_t at = err.find("could not be saved"); at != std::string::npos;
             at = err.find("could not be saved", at + 1))
            ++reports;
        EXPECT_EQ(reports, 1u) << err;
        // Once the fault is mended, the pending write lands.
        ASSERT_TRUE(store->flush());
        // No new writeJson was made after the failure, so 99 can only come from the write that was
        // still pending.
        EXPECT_EQ(json::parse(slurp(file)).at("userVo").at("clockNum"), 99);
        store.reset();
        fs::remove(file);
    }
}

// A store is identified by its name and path together, so "zorv1k" needs different files under "/"
// and "/sub". The pair ".." and "%2E%2E" catches an encoding that escapes dots but not the percent
// sign, which would send both to one file.
TEST_F(StoreTest, StoreNamesNeverReachOutsideTheDataFolder) {
    const std::pair<std::string, std::string> stores[] = {
        {"zorv1k", "/"}, {"../escape", "/"}, {"a/b", "/"}, {"zorv1k", "/sub"}, {"..", "/"}, {"%2E%2E", "/"},
    };
    std::set<std::string> files;
    for (auto& [name, path] : stores) {
        SCOPED_TRACE(name + " " + path);
        auto store = LocalStore::open(name, path);
        store->writeJson("k", name + path);
        ASSERT_TRUE(store->flush());
        const fs::path file(store->filePath());
        // Compares the direct parent, so a file in a subfolder of the data folder would fail just
        // as one outside it would.
        EXPECT_EQ(file.parent_path(), dir.path());
        EXPECT_TRUE(fs::is_regular_file(file));
        files.insert(file.string());
    }
    // The set drops repeats, so its size falls short of the number of rows as soon as two stores
    // share a file.
    EXPECT_EQ(files.size(), std::size(stores));  // distinct stores, distinct files
    EXPECT_THROW(LocalStore::open(""), std::invalid_argument);
}

// Leaving out the path means "/", so both calls name the same store. Changes made through one
// handle show through the other with no flush in between, removals included.
TEST_F(StoreTest, OpeningAnOpenStoreGivesTheSameStore) {
    auto a = LocalStore::open("save");
    auto b = LocalStore::open("save", "/");
    EXPECT_EQ(a.get(), b.get());
    a->writeJson("x", 1);
    EXPECT_EQ(b->read("x"), json(1));
    b->remove("x");
    EXPECT_FALSE(a->contains("x"));
}

// The flag and ZORVIK_DATA_DIR are used as they stand, while the other two are only roots: "/xdg"
// becomes "/xdg/zorvik" and "/home/u" becomes "/home/u/.local/share/zorvik".
TEST(StoreDataDir, FollowsFlagThenEnvironmentThenXdgThenHome) {
    struct Case {
        const char* flag;
        const char* zorvik;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/flag", "/env", "/xdg", "/home/u", "/flag"},
        {"", "/env", "/xdg", "/home/u", "/env"},
        {"", "", "/xdg", "/home/u", "/xdg/zorvik"},
        {"", "", "", "/home/u", "/home/u/.local/share/zorvik"},
    };
    // Copies the text, since the pointer from getenv may no longer hold after setenv. The optional
    // keeps "not set" apart from "set to nothing", so that restore can unset the variable again.
    auto keep = [](const char* n) {
        const char* v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto z = keep("ZORVIK_DATA_DIR"), x = keep("XDG_DATA_HOME"), h = keep("HOME");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        LocalStore::setDataDir(c.flag);
        setenv("ZORVIK_DATA_DIR", c.zorvik, 1);
        setenv("XDG_DATA_HOME", c.xdg, 1);
        setenv("HOME", c.home, 1);
        EXPECT_EQ(LocalStore::dataDir(), c.expected);
    }
    LocalStore::setDataDir("");
    auto restore = [](const char* n, const std::optional<std::string>& v) {
        v ? setenv(n, v->c_str(), 1) : unsetenv(n);
    };
    // The environment belongs to the whole process, so the three variables are put back for the
    // tests that run after this one.
    restore("ZORVIK_DATA_DIR", z);
    restore("XDG_DATA_HOME", x);
    restore("HOME", h);
}

}  // namespace

TEST_F(StoreTest, TheFirstSaveMakesTheFoldersItCreatedDurable) {
    // A data folder two levels below one that exists: each new folder's entry lives in its parent.
    const fs::path data = dir.path() / "share" / "zorvik";
    LocalStore::setDataDir(data.string());
    std::vector<std::string> synced;
    engine::store_testing::setFolderSyncHook([&](const std::string& folder) { synced.push_back(folder); });
    auto store = LocalStore::open("save");
    store->writeJson("userVo", {{"clockNum", 3}});
    ASSERT_TRUE(store->flush());
    // Creating "share" changes the temporary folder, creating "zorvik" changes "share", and
    // renaming the saved file into place changes "zorvik". That gives three syncs, outermost
    // first.
    EXPECT_EQ(synced, (std::vector<std::string>{dir.path().string(), (dir.path() / "share").string(), data.string()}));
    // Later saves sync the data folder alone.
    synced.clear();
    // Nothing was written since the last flush, yet the data folder is synced again, but its
    // parents are not, as they already existed.
    ASSERT_TRUE(store->flush());
    // Cleared before synced goes out of scope, since the hook holds a reference to it.
    engine::store_testing::setFolderSyncHook(nullptr);
    EXPECT_EQ(synced, (std::vector<std::string>{data.string()}));
}

TEST_F(StoreTest, TheLockThatMakesTheDataFolderMakesItDurableToo) {
    // Start-up locks the folder before the first save, so the lock is what makes it.
    const fs::path data = dir.path() / "share" / "zorvik";
    LocalStore::setDataDir(data.string());
    std::vector<std::string> synced;
    engine::store_testing::setFolderSyncHook([&](const std::string& folder) { synced.push_back(folder); });
    EXPECT_TRUE(LocalStore::lockDataDir());
    engine::store_testing::setFolderSyncHook(nullptr);
    EXPECT_TRUE(fs::is_regular_file(data / "zorvik.lock"));
    // Only the two parents appear: they gained the new folder entries. The data folder itself is
    // not synced by taking the lock, unlike in a save, where it comes third.
    EXPECT_EQ(synced, (std::vector<std::string>{dir.path().string(), (dir.path() / "share").string()}));
}
