// The save survives the process being killed at any moment: the save writer runs in a process of its
// own on a fresh data folder, is killed with SIGKILL at random moments (mid-flush included) and
// started again on the same folder, over and over. After every kill the file parses and holds
// exactly one of the states that were flushed, and never one older than the last flush that ended.
// ZORVIK_KILLS sets how many kills (100 by default); ZORVIK_KILL_SEED the seed.
#include <engine/Store.h>

#include "../shell/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zorvik::testing {
namespace {

namespace fs = std::filesystem;

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// Splits "STATE <n>\n<n bytes>" records off the front of `buffer`; a torn last record stays.
void takeStates(std::string& buffer, std::vector<std::string>& states) {
    for (;;) {
        if (buffer.rfind("STATE ", 0) != 0) return;
        const auto nl = buffer.find('\n');
        if (nl == std::string::npos) return;
        const size_t n = std::stoul(buffer.substr(6, nl - 6));
        if (buffer.size() < nl + 1 + n) return;
        states.push_back(buffer.substr(nl + 1, n));
        buffer.erase(0, nl + 1 + n);
    }
}

struct KilledRun {
    std::vector<std::string> states;  // every state the driver was about to put in place
    int signal = 0;
};

// Starts the driver, lets it put `flushes` states in place, waits `extraUs` more, kills it.
KilledRun runAndKill(const std::string& dataDir, uint64_t seed, int flushes, int extraUs) {
    int out[2];
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const std::string seedText = std::to_string(seed);
    std::vector<char*> args{const_cast<char*>(ZORVIK_KILL_DRIVER), const_cast<char*>(dataDir.c_str()),
                            const_cast<char*>(seedText.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZORVIK_KILL_DRIVER, &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    KilledRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << ZORVIK_KILL_DRIVER;
        ::close(out[0]);
        return run;
    }
    std::string buffer;
    char chunk[65536];
    bool killed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        if (!killed && static_cast<int>(run.states.size()) >= flushes) {
            if (extraUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(extraUs));
            ::kill(pid, SIGKILL);
            killed = true;
        }
        if (!killed && std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the driver stopped flushing";
            ::kill(pid, SIGKILL);
            killed = true;
        }
        pollfd p{out[0], POLLIN, 0};
        ::poll(&p, 1, 100);
        const ssize_t n = ::read(out[0], chunk, sizeof chunk);
        if (n == 0) break;
        if (n > 0) {
            buffer.append(chunk, static_cast<size_t>(n));
            takeStates(buffer, run.states);
        }
    }
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return run;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(KillTest, EveryKillLeavesTheLastFlushedStateOrTheOneBeingFlushed) {
    const long kills = envNumber("ZORVIK_KILLS", 100);
    const uint64_t seed = static_cast<uint64_t>(envNumber("ZORVIK_KILL_SEED", 19));
    std::mt19937_64 rng(seed);
    TempDir root;
    // A folder that does not exist yet: the first run creates it.
    const fs::path dataDir = root.path() / "data";
    const fs::path save = dataDir / "zorv1k.json";
    std::string lastGood;  // what the file held after the previous kill
    long torn = 0, lost = 0, midFlush = 0;
    for (long k = 0; k < kills; ++k) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", kill " + std::to_string(k));
        // Mostly a few flushes in, now and then during start-up itself.
        const int flushes =
            std::uniform_int_distribution<int>(0, 9)(rng) == 0 ? 0 : std::uniform_int_distribution<int>(1, 30)(rng);
        // Often at once, which lands between the new file and its rename.
        const int extraUs =
            std::uniform_int_distribution<int>(0, 2)(rng) == 0 ? 0 : std::uniform_int_distribution<int>(1, 3000)(rng);
        const KilledRun run = runAndKill(dataDir.string(), seed * 1000 + static_cast<uint64_t>(k), flushes, extraUs);
        ASSERT_EQ(run.signal, SIGKILL) << "the driver ended by itself";
        std::error_code ec;
        if (!fs::exists(save, ec)) {
            // Only a run that never finished its first flush may leave no file, and only the first.
            EXPECT_TRUE(lastGood.empty());
            EXPECT_LE(run.states.size(), 1u);
            continue;
        }
        const std::string now = readFile(save);
        const auto parsed = nlohmann::json::parse(now, nullptr, false);
        if (parsed.is_discarded() || !parsed.contains("userVo")) {
            ++torn;
            ADD_FAILURE() << "the save does not parse after the kill: " << now.substr(0, 200);
            continue;
        }
        // The states the file may hold: the last one put in place, or the one before when the kill
        // came between writing the new file and renaming it; with none, what it held before.
        std::vector<std::string> allowed;
        if (!run.states.empty()) allowed.push_back(run.states.back());
        if (run.states.size() >= 2) allowed.push_back(run.states[run.states.size() - 2]);
        if (run.states.size() <= 1) allowed.push_back(lastGood);
        const bool ok = std::find(allowed.begin(), allowed.end(), now) != allowed.end();
        if (!ok) {
            ++lost;
            ADD_FAILURE() << "after " << run.states.size() << " flushes the save holds a state that was not the "
                          << "last flushed one";
        }
        // A temporary file left behind: the kill came in the middle of a flush.
        if (fs::exists(save.string() + ".tmp", ec)) ++midFlush;
        lastGood = now;
    }
    // Nothing was ever found unreadable and kept aside.
    for (auto& e : fs::directory_iterator(dataDir))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
    std::printf("[ kill test ] %ld kills (seed %llu): %ld torn, %ld lost; %ld came in the middle of a flush\n", kills,
                static_cast<unsigned long long>(seed), torn, lost, midFlush);
}

}  // namespace
}  // namespace zorvik::testing
