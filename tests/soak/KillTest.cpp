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

// A running driver: its process and the read end of its standard output (-1 when it writes to
// /dev/null).
struct Driver {
    pid_t pid = -1;
    int out = -1;
};

Driver spawnDriver(const std::string& dataDir, uint64_t seed, bool listen) {
    Driver d;
    int out[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (listen) {
        EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    const std::string seedText = std::to_string(seed);
    std::vector<char*> args{const_cast<char*>(ZORVIK_KILL_DRIVER), const_cast<char*>(dataDir.c_str()),
                            const_cast<char*>(seedText.c_str()), nullptr};
    const int spawned = posix_spawn(&d.pid, ZORVIK_KILL_DRIVER, &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (listen) ::close(out[1]);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << ZORVIK_KILL_DRIVER;
        if (listen) ::close(out[0]);
        d.pid = -1;
        return d;
    }
    d.out = listen ? out[0] : -1;
    return d;
}

int reap(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// Starts one driver per seed on `dataDir`, lets each put `flushes` states in place, waits `extraUs`
// more and kills them all at once.
std::vector<KilledRun> runAndKillAll(const std::string& dataDir, const std::vector<uint64_t>& seeds, int flushes,
                                     int extraUs) {
    std::vector<Driver> drivers;
    for (uint64_t seed : seeds) drivers.push_back(spawnDriver(dataDir, seed, true));
    std::vector<KilledRun> runs(drivers.size());
    std::vector<std::string> buffers(drivers.size());
    std::vector<bool> open(drivers.size());
    for (size_t i = 0; i < drivers.size(); ++i) open[i] = drivers[i].pid > 0;
    char chunk[65536];
    bool killed = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        const bool allThere = std::all_of(
            runs.begin(), runs.end(), [&](const KilledRun& r) { return static_cast<int>(r.states.size()) >= flushes; });
        const bool late = std::chrono::steady_clock::now() > deadline;
        if (!killed && (allThere || late)) {
            if (late) ADD_FAILURE() << "a driver stopped flushing";
            else if (extraUs > 0) std::this_thread::sleep_for(std::chrono::microseconds(extraUs));
            for (auto& d : drivers)
                if (d.pid > 0) ::kill(d.pid, SIGKILL);
            killed = true;
        }
        std::vector<pollfd> polls;
        for (size_t i = 0; i < drivers.size(); ++i)
            if (open[i]) polls.push_back({drivers[i].out, POLLIN, 0});
        if (polls.empty()) break;
        ::poll(polls.data(), polls.size(), 100);
        for (size_t i = 0; i < drivers.size(); ++i) {
            if (!open[i]) continue;
            const pollfd* p = nullptr;
            for (auto& q : polls)
                if (q.fd == drivers[i].out) p = &q;
            if (!p || !(p->revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = ::read(drivers[i].out, chunk, sizeof chunk);
            if (n == 0) {
                open[i] = false;
                ::close(drivers[i].out);
            } else if (n > 0) {
                buffers[i].append(chunk, static_cast<size_t>(n));
                takeStates(buffers[i], runs[i].states);
            }
        }
    }
    for (size_t i = 0; i < drivers.size(); ++i)
        if (drivers[i].pid > 0) runs[i].signal = reap(drivers[i].pid);
    return runs;
}

// Starts the driver, lets it put `flushes` states in place, waits `extraUs` more, kills it.
KilledRun runAndKill(const std::string& dataDir, uint64_t seed, int flushes, int extraUs) {
    return runAndKillAll(dataDir, {seed}, flushes, extraUs).front();
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Temporary files the store left in `dir` (a flush that never reached its rename).
int temporariesIn(const fs::path& dir) {
    int n = 0;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind("zorv1k.json.tmp", 0) == 0) ++n;
    return n;
}

// The file parses and holds the save record.
bool holdsARecord(const std::string& bytes) {
    const auto parsed = nlohmann::json::parse(bytes, nullptr, false);
    return !parsed.is_discarded() && parsed.is_object() && parsed.contains("userVo");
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
        if (!holdsARecord(now)) {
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
        if (temporariesIn(dataDir) > 0) ++midFlush;
        lastGood = now;
    }
    // Nothing was ever found unreadable and kept aside.
    for (auto& e : fs::directory_iterator(dataDir))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
    std::printf("[ kill test ] %ld kills (seed %llu): %ld torn, %ld lost; %ld came in the middle of a flush\n", kills,
                static_cast<unsigned long long>(seed), torn, lost, midFlush);
}

// Two writers on one folder (two copies of the program that got past the single-copy lock, or an
// older build beside this one), both killed at once: each flush goes through a temporary file of its
// own, so the save holds a whole state one of them put in place, never a mixture of the two.
// ZORVIK_TWO_WRITER_KILLS sets how many runs (50 by default).
TEST(KillTest, TwoWritersKilledTogetherLeaveOneWholeState) {
    const long runs = envNumber("ZORVIK_TWO_WRITER_KILLS", 50);
    const uint64_t seed = static_cast<uint64_t>(envNumber("ZORVIK_KILL_SEED", 19));
    std::mt19937_64 rng(seed + 1);
    TempDir root;
    const fs::path dataDir = root.path() / "data";
    const fs::path save = dataDir / "zorv1k.json";
    std::string lastGood;
    long torn = 0, lost = 0;
    for (long k = 0; k < runs; ++k) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(k));
        const int flushes = std::uniform_int_distribution<int>(1, 30)(rng);
        const int extraUs =
            std::uniform_int_distribution<int>(0, 2)(rng) == 0 ? 0 : std::uniform_int_distribution<int>(1, 3000)(rng);
        const uint64_t base = seed * 100000 + static_cast<uint64_t>(k) * 2;
        const auto both = runAndKillAll(dataDir.string(), {base, base + 1}, flushes, extraUs);
        std::error_code ec;
        if (!fs::exists(save, ec)) {
            EXPECT_TRUE(lastGood.empty());
            continue;
        }
        const std::string now = readFile(save);
        if (!holdsARecord(now)) {
            ++torn;
            ADD_FAILURE() << "the save does not parse after both writers were killed: " << now.substr(0, 200);
            continue;
        }
        // Whichever renamed last put in place its last state or, killed before that rename, the one
        // before it.
        std::vector<std::string> allowed{lastGood};
        for (auto& run : both) {
            if (!run.states.empty()) allowed.push_back(run.states.back());
            if (run.states.size() >= 2) allowed.push_back(run.states[run.states.size() - 2]);
        }
        if (std::find(allowed.begin(), allowed.end(), now) == allowed.end()) {
            ++lost;
            ADD_FAILURE() << "the save holds a state that neither writer put in place last";
        }
        // Each start clears away what writers that are gone left behind: at most the temporary
        // files of the two just killed are there.
        EXPECT_LE(temporariesIn(dataDir), 2);
        lastGood = now;
    }
    std::printf("[ kill test ] two writers on one folder, %ld runs (seed %llu): %ld torn, %ld lost\n", runs,
                static_cast<unsigned long long>(seed), torn, lost);
    EXPECT_EQ(torn, 0);
}

// Two writers flushing on one folder while the save is read back over and over, as the next start or
// a backup would read it: every read finds a whole record. ZORVIK_TWO_WRITER_SECONDS sets how long
// (3 by default).
TEST(KillTest, TwoWritersFlushingNeverShowATornSave) {
    const long seconds = envNumber("ZORVIK_TWO_WRITER_SECONDS", 3);
    TempDir root;
    const fs::path dataDir = root.path() / "data";
    const fs::path save = dataDir / "zorv1k.json";
    const Driver a = spawnDriver(dataDir.string(), 7, false);
    const Driver b = spawnDriver(dataDir.string(), 8, false);
    ASSERT_GT(a.pid, 0);
    ASSERT_GT(b.pid, 0);
    long reads = 0, torn = 0;
    std::string example;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        std::error_code ec;
        if (!fs::exists(save, ec)) continue;
        const std::string now = readFile(save);
        ++reads;
        if (!holdsARecord(now)) {
            ++torn;
            if (example.empty()) example = now.substr(0, 200);
        }
    }
    ::kill(a.pid, SIGKILL);
    ::kill(b.pid, SIGKILL);
    EXPECT_EQ(reap(a.pid), SIGKILL) << "a writer ended by itself";
    EXPECT_EQ(reap(b.pid), SIGKILL) << "a writer ended by itself";
    std::printf("[ kill test ] two writers flushing on one folder: %ld torn reads of %ld\n", torn, reads);
    EXPECT_GT(reads, 100);
    EXPECT_EQ(torn, 0) << "for example: " << example;
}

}  // namespace
}  // namespace zorvik::testing
