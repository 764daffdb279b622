// What the real program costs in a real window: the zorvik program itself, its SDL window and loop,
// on a fresh save in a temporary data folder, under the display it is given (`make bench` gives it
// Xvfb when there is none). Its CPU is read from /proc/<pid>/stat, every thread of it, over 10 s:
// the start screen left untouched for 20 s first, and a round of game_14 (the whole board scrolls
// every frame) played by the program's benchmark player at a human pace. Each figure is the median
// of three runs; the label names the renderer the window took.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int RUNS = 3;
constexpr double IDLE_UNTOUCHED_S = 20;
constexpr double MEASURE_S = 10;
constexpr double ROUND_SETTLE_S = 1;
constexpr double REACH_S = 90;  // the intro, the walk to a round: far longer than either takes
constexpr const char* ROUND_GAME = "10014";

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// The CPU seconds a process has used so far, all its threads together; < 0 once it is gone.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(all.substr(close + 2));
    std::string f;
    long utime = 0, stime = 0;
    // After the name: state is field 3, utime 14, stime 15.
    for (int i = 3; i <= 15 && fields >> f; ++i) {
        if (i == 14) utime = std::stol(f);
        if (i == 15) stime = std::stol(f);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The program started with its benchmark player set to `player`, its stderr read back line by line.
class Program {
public:
    explicit Program(const std::string& player) {
        char dirTemplate[] = "/tmp/zorvik-window-XXXXXX";
        if (!mkdtemp(dirTemplate)) return;
        dir_ = dirTemplate;
        // Everything the child needs is made before the fork: it only redirects and execs.
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "ZORVIK_BENCH_PLAYER=", 20) != 0) env.emplace_back(*e);
        env.push_back("ZORVIK_BENCH_PLAYER=" + player);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string binary = ZORVIK_BINARY, flag = "--data-dir";
        char* argv[] = {binary.data(), flag.data(), dir_.data(), nullptr};
        int fds[2];
        if (pipe(fds) != 0) return;
        const int devNull = open("/dev/null", O_WRONLY);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], STDERR_FILENO);
            if (devNull >= 0) dup2(devNull, STDOUT_FILENO);
            close(fds[0]);
            execve(argv[0], argv, envp.data());
            _exit(127);
        }
        if (devNull >= 0) close(devNull);
        close(fds[1]);
        err_ = fds[0];
    }
    ~Program() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);  // SDL makes it a quit: the program ends as when its window closes
            int status = 0;
            const auto t = Clock::now();
            while (waitpid(pid_, &status, WNOHANG) == 0) {
                if (secondsSince(t) > 5) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                    break;
                }
                readFor(0.05);
            }
        }
        if (err_ >= 0) close(err_);
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return pid_ > 0; }
    bool running() {
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) != 0) pid_ = -1;  // it ended, and is reaped
        return pid_ > 0;
    }
    const std::string& log() const { return log_; }

    // Reads what the program says for `seconds`, or until a line holding `until` has come.
    bool readFor(double seconds, const std::string& until = "") {
        const auto t = Clock::now();
        for (;;) {
            if (!until.empty() && log_.find(until) != std::string::npos) return true;
            const double left = seconds - secondsSince(t);
            if (left <= 0 || err_ < 0) return until.empty();
            pollfd p{err_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left * 1000) + 1) > 0) {
                char buf[4096];
                const ssize_t n = read(err_, buf, sizeof buf);
                if (n <= 0) {  // the program ended
                    close(err_);
                    err_ = -1;
                } else {
                    log_.append(buf, static_cast<size_t>(n));
                }
            }
        }
    }

    // The share of one core the program used over `seconds` of its run, in %; < 0 if it ended.
    double cpuPercent(double seconds) {
        const double c0 = cpuSeconds(pid_);
        const auto t = Clock::now();
        readFor(seconds);
        const double c1 = cpuSeconds(pid_), wall = secondsSince(t);
        if (c0 < 0 || c1 < 0 || !running()) return -1;
        return 100 * (c1 - c0) / wall;
    }

    // The renderer the window logged ("software", "opengl" ...).
    std::string renderer() const {
        const std::string key = "renderer: ";
        const auto at = log_.find(key);
        if (at == std::string::npos) return "unknown";
        const auto from = at + key.size();
        return log_.substr(from, log_.find_first_of(" \n", from) - from);
    }

private:
    pid_t pid_ = -1;
    int err_ = -1;
    std::string dir_, log_;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs `measure` on three fresh programs; the median goes to `counter`, with the spread, the renderer
// and the figure's `budget` in the label.
template <class Measure>
void threeRuns(benchmark::State& state, const char* counter, const char* budget, const std::string& player,
               Measure&& measure) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (make bench runs this under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        std::vector<double> runs;
        std::string renderer;
        for (int run = 0; run < RUNS; ++run) {
            Program program(player);
            const double pct = program.started() ? measure(program) : -1;
            if (pct < 0) {
                state.SkipWithError(("the program did not get there; it said:\n" + program.log()).c_str());
                return;
            }
            runs.push_back(pct);
            renderer = program.renderer();
        }
        state.counters[counter] = median(runs);
        state.counters["min_pct"] = *std::min_element(runs.begin(), runs.end());
        state.counters["max_pct"] = *std::max_element(runs.begin(), runs.end());
        state.SetLabel("renderer: " + renderer + ", median of 3 runs; budget " + budget);
    }
}

void BM_WindowIdleStart(benchmark::State& state) {
    threeRuns(state, "idle_start_cpu_pct", "5 %", "watch", [](Program& p) {
        if (!p.readFor(REACH_S, "bench: step startView")) return -1.0;
        p.readFor(IDLE_UNTOUCHED_S);
        return p.cpuPercent(MEASURE_S);
    });
}
BENCHMARK(BM_WindowIdleStart)->Iterations(1)->Unit(benchmark::kSecond);

void BM_WindowRound(benchmark::State& state) {
    threeRuns(state, "round_cpu_pct", "60 %", ROUND_GAME, [](Program& p) {
        if (!p.readFor(REACH_S, "bench: round")) return -1.0;
        p.readFor(ROUND_SETTLE_S);
        const double pct = p.cpuPercent(MEASURE_S);
        // The round ran all through the measured stretch, not into its time-up.
        return p.log().find("bench: round over") == std::string::npos ? pct : -1.0;
    });
}
BENCHMARK(BM_WindowRound)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
