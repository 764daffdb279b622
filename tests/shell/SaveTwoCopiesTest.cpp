// Two copies of the real program at once. On one data folder the second says so and ends without
// writing a byte, while the first's save stays whole; on two folders both play. A copy that ended
// in a crash leaves nothing locked behind it.
#include <engine/Library.h>
#include "TempDir.h"
#include "main/SecondCopyNotice.h"

#include <engine/testing/Headless.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The program on `dataDir` for `frames` headless frames, its standard error going to `errFile`.
pid_t startGame(const fs::path& dataDir, long frames, const fs::path& errFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string dir = dataDir.string(), count = std::to_string(frames);
    std::vector<char*> args{const_cast<char*>(ZORVIK_PROGRAM), const_cast<char*>("--data-dir"),
                            const_cast<char*>(dir.c_str()),    const_cast<char*>("--headless"),
                            const_cast<char*>(count.c_str()),  nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, ZORVIK_PROGRAM, &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << ZORVIK_PROGRAM;
    return spawned == 0 ? pid : -1;
}

// Waits for the process to end; gives its exit status, or 128 + the signal that ended it.
int waitFor(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Every file in the folder with its size and a digest of its bytes.
std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (auto& e : fs::directory_iterator(dir)) {
        const std::string bytes = readFile(e.path());
        out[e.path().filename().string()] =
            std::to_string(bytes.size()) + " bytes, digest " + std::to_string(std::hash<std::string>{}(bytes));
    }
    return out;
}

// The first copy: a long headless run, started and waited for until its save is on disk (it holds
// the folder's lock before it opens the save) and its start-up flushes are over (the folder stays
// the same for a while).
pid_t startFirstCopy(const fs::path& dataDir, const fs::path& errFile) {
    const pid_t pid = startGame(dataDir, 1000000000L, errFile);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::map<std::string, std::string> last;
    int same = 0;
    while (pid > 0 && same < 5 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!fs::exists(dataDir / "zorv1k.json")) continue;
        auto now = snapshot(dataDir);
        same = now == last ? same + 1 : 0;
        last = std::move(now);
    }
    EXPECT_EQ(same, 5) << "the first copy never settled";
    return pid;
}

bool holdsARecord(const fs::path& save) {
    const auto doc = nlohmann::json::parse(readFile(save), nullptr, false);
    return !doc.is_discarded() && doc.is_object() && doc.contains("userVo") && doc["userVo"].is_object();
}

TEST(SaveTwoCopiesTest, ASecondCopyOnTheSameFolderSaysSoAndWritesNothing) {
    TempDir root;
    const fs::path data = root.path() / "data";
    const pid_t first = startFirstCopy(data, root.path() / "first.err");
    ASSERT_GT(first, 0);
    const auto before = snapshot(data);

    const pid_t second = startGame(data, 60, root.path() / "second.err");
    ASSERT_GT(second, 0);
    EXPECT_EQ(waitFor(second), 3);
    const std::string said = readFile(root.path() / "second.err");
    EXPECT_EQ(said, "zorvik: " + SecondCopyNotice::message(data.string()) + "\n");
    EXPECT_EQ(snapshot(data), before) << "the second copy wrote into the folder";

    // The first ends the hard way: its save is whole, and the lock went with it.
    ::kill(first, SIGKILL);
    EXPECT_EQ(waitFor(first), 128 + SIGKILL);
    EXPECT_EQ(snapshot(data), before);
    EXPECT_TRUE(holdsARecord(data / "zorv1k.json"));
    const pid_t third = startGame(data, 60, root.path() / "third.err");
    EXPECT_EQ(waitFor(third), 0) << readFile(root.path() / "third.err");
    EXPECT_TRUE(holdsARecord(data / "zorv1k.json"));
}

TEST(SaveTwoCopiesTest, CopiesOnDifferentFoldersBothPlay) {
    TempDir root;
    const pid_t first = startFirstCopy(root.path() / "a", root.path() / "a.err");
    ASSERT_GT(first, 0);
    const pid_t second = startGame(root.path() / "b", 60, root.path() / "b.err");
    ASSERT_GT(second, 0);
    EXPECT_EQ(waitFor(second), 0) << readFile(root.path() / "b.err");
    EXPECT_TRUE(holdsARecord(root.path() / "b" / "zorv1k.json"));
    ::kill(first, SIGTERM);
    EXPECT_EQ(waitFor(first), 128 + SIGTERM);
    EXPECT_TRUE(holdsARecord(root.path() / "a" / "zorv1k.json"));
    EXPECT_EQ(readFile(root.path() / "a.err"), "");
}

// The window a second copy shows: the message in the game's look, closed by its button.
TEST(SaveTwoCopiesTest, TheSecondCopysWindowSaysWhyAndClosesOnItsButton) {
    engine::RuntimeOptions options;
    options.width = SecondCopyNotice::WIDTH;
    options.height = SecondCopyNotice::HEIGHT;
    engine::testing::Headless h(options);
    engine::library().setRoot(ZORVIK_ASSETS_DIR);
    h.stage().addChild(std::make_shared<SecondCopyNotice>("/home/pip/.local/share/zorvik"));
    h.advanceFrames(1);
    EXPECT_FALSE(h.savePng("secondCopyNotice").empty());
    // Drawn from the game's own art: a name the library lacks would show as a placeholder box.
    for (const auto& problem : engine::library().problems()) ADD_FAILURE() << "missing art: " << problem;
    auto close = h.get("secondCopyNotice.btn_close");
    const auto at = close->localToGlobal({0, 0});
    EXPECT_FALSE(h.runtime().quitRequested());
    h.click(at.x, at.y);
    EXPECT_TRUE(h.runtime().quitRequested());
}

}  // namespace
}  // namespace zorvik::testing
