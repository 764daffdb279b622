// What the real program costs in a real window: the zorvik program itself, its SDL window and loop,
// on a fresh save in a temporary data folder, under the display it is given (`make bench` gives it
// Xvfb when there is none), driven by the program's own benchmark player (ZORVIK_BENCH_PLAYER),
// which tells on stderr what it reaches and how many frames the loop ran and sent to the display.
// CPU is read from /proc/<pid>/stat, every thread of the program, and of the X server where it is
// found (a local server showing the display the program was given). Figures:
// - the start screen left untouched for 20 s, then 10 s of it;
// - a round of each moving game played at a human pace, 10 s of it: CPU, CPU per shown frame, loop
//   updates and shown frames per second;
// - from exec to the first frame sent to the display;
// - resident memory (/proc/<pid>/smaps_rollup) after every game has been played once and after
//   each of the further passes, read on the start screen with no trim the program does not make;
//   and the most it held at any moment (VmHWM).
// Timed figures are the median of three runs; the label names the renderer the window took.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int RUNS = 3;
constexpr double IDLE_UNTOUCHED_S = 20;
constexpr double MEASURE_S = 10;
constexpr double ROUND_SETTLE_S = 1;
constexpr double REACH_S = 90;    // the intro, the walk to a round: far longer than either takes
constexpr double PRESENT_S = 10;  // the first frame: far longer than it takes
constexpr double PASS_S = 600;    // one pass of the memory walk over every game: far longer than it takes
constexpr int MEMORY_PASSES = 20;

// The moving games: the board moves under the player every frame.
struct GameRow {
    const char* name;
    int code;
};
constexpr GameRow MOVING_GAMES[] = {{"game_2", 10002}, {"game_10", 10010}, {"game_11", 10011}, {"game_14", 10014}};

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

int64_t monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The X server showing this display, when it runs here (Xvfb under xvfb-run, a local Xorg); -1 if
// none is found. Found by its name and the display number among its arguments.
pid_t xServerPid() {
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] != ':') return -1;
    const std::string number = std::string(display).substr(0, std::string(display).find('.'));
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string comm = readAll("/proc/" + name + "/comm");
        if (!comm.empty() && comm.back() == '\n') comm.pop_back();
        if (comm != "Xvfb" && comm != "Xorg" && comm != "X" && comm != "Xwayland") continue;
        std::istringstream args(readAll("/proc/" + name + "/cmdline"));
        for (std::string arg; std::getline(args, arg, '\0');)
            if (arg == number) return static_cast<pid_t>(std::stol(name));
    }
    return -1;
}

// Resident memory of a process in MiB: all, anonymous pages (heap, pixels) and the rest (mapped
// files: code, fonts; shared memory), from /proc/<pid>/smaps_rollup; empty if it cannot be read.
std::optional<std::array<double, 3>> residentMiB(pid_t pid) {
    std::istringstream in(readAll("/proc/" + std::to_string(pid) + "/smaps_rollup"));
    std::string key;
    double rss = -1, anon = -1, kb = 0;
    while (in >> key) {
        if (key == "Rss:" && in >> kb) rss = kb / 1024;
        else if (key == "Anonymous:" && in >> kb) anon = kb / 1024;
    }
    if (rss < 0 || anon < 0) return std::nullopt;
    return std::array<double, 3>{rss, anon, rss - anon};
}

// The most a process has held resident since it started, in MiB (VmHWM); < 0 if it cannot be read.
double peakResidentMiB(pid_t pid) {
    const std::string status = readAll("/proc/" + std::to_string(pid) + "/status");
    const auto at = status.find("VmHWM:");
    return at == std::string::npos ? -1 : std::atof(status.c_str() + at + 6) / 1024;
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
        startNs_ = monotonicNs();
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
    pid_t pid() const { return pid_; }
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

    // Loop frames run and frames sent to the display since start, at the moment of a report.
    struct Counts {
        double updates = 0, presents = 0;
        Clock::time_point at;
    };
    // Waits up to `seconds` for a whole line holding `key` that starts at `from` of the log or later;
    // gives where the key stands.
    std::optional<size_t> lineWith(const std::string& key, double seconds, size_t from = 0) {
        for (auto t = Clock::now();;) {
            const auto at = log_.find(key, from);
            if (at != std::string::npos && log_.find('\n', at) != std::string::npos) return at;
            if (secondsSince(t) > seconds || !running()) return std::nullopt;
            readFor(0.01);
        }
    }

    // Waits for the program's next report of its frame counts (one a second).
    std::optional<Counts> nextCounts() {
        const auto at = lineWith("bench: updates ", 5, log_.size());
        Counts c;
        c.at = Clock::now();
        if (!at || std::sscanf(log_.c_str() + *at, "bench: updates %lf presents %lf", &c.updates, &c.presents) != 2)
            return std::nullopt;
        return c;
    }

    // Milliseconds from the fork that started the program to its first frame sent to the display.
    std::optional<double> firstPresentMs() {
        const auto at = lineWith("bench: first present ", PRESENT_S);
        long long ns = 0;
        if (!at || std::sscanf(log_.c_str() + *at, "bench: first present %lld", &ns) != 1) return std::nullopt;
        return static_cast<double>(ns - startNs_) / 1e6;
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
    int64_t startNs_ = 0;
    std::string dir_, log_;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs `measure` on `runs` fresh programs; it gives named figures, or none when the program did not
// get there. Each figure's median goes to its counter, with the spread of the one named `main`;
// the renderer and main's `budget` go to the label.
using Figures = std::map<std::string, double>;
template <class Measure>
void freshRuns(benchmark::State& state, int runs, const std::string& main, const char* budget,
               const std::string& player, Measure&& measure) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (make bench runs this under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        std::map<std::string, std::vector<double>> all;
        std::string renderer;
        for (int run = 0; run < runs; ++run) {
            Program program(player);
            std::optional<Figures> figures;
            if (program.started()) figures = measure(program);
            if (!figures || figures->empty()) {
                state.SkipWithError(("the program did not get there; it said:\n" + program.log()).c_str());
                return;
            }
            for (const auto& [name, value] : *figures) all[name].push_back(value);
            renderer = program.renderer();
        }
        for (const auto& [name, values] : all) state.counters[name] = median(values);
        if (runs > 1 && !all[main].empty()) {
            state.counters["min"] = *std::min_element(all[main].begin(), all[main].end());
            state.counters["max"] = *std::max_element(all[main].begin(), all[main].end());
        }
        state.SetLabel("renderer: " + renderer + (runs > 1 ? ", median of 3 runs" : "") + "; budget " + budget);
    }
}

// The program's CPU (and the X server's) over `seconds` from the next frame-count report to the
// one after it, with the frames run and shown in between; none if the program ended.
std::optional<Figures> cpuWhile(Program& p, double seconds, const char* cpuName) {
    const pid_t x = xServerPid();
    const auto c0 = p.nextCounts();
    const double p0 = cpuSeconds(p.pid()), x0 = x > 0 ? cpuSeconds(x) : -1;
    if (!c0 || p0 < 0) return std::nullopt;
    p.readFor(seconds - 0.5);
    const auto c1 = p.nextCounts();
    const double p1 = cpuSeconds(p.pid()), x1 = x > 0 ? cpuSeconds(x) : -1;
    if (!c1 || p1 < 0 || !p.running()) return std::nullopt;
    const double wall = std::chrono::duration<double>(c1->at - c0->at).count();
    const double presents = c1->presents - c0->presents;
    Figures f;
    f[cpuName] = 100 * (p1 - p0) / wall;
    f["updates_per_s"] = (c1->updates - c0->updates) / wall;
    f["presents_per_s"] = presents / wall;
    if (presents > 0) f["cpu_ms_per_present"] = 1000 * (p1 - p0) / presents;
    if (x0 >= 0 && x1 >= 0) f["xserver_cpu_pct"] = 100 * (x1 - x0) / wall;
    return f;
}

void BM_WindowIdleStart(benchmark::State& state) {
    freshRuns(state, RUNS, "idle_start_cpu_pct", "1 %", "watch", [](Program& p) -> std::optional<Figures> {
        if (!p.readFor(REACH_S, "bench: step startView")) return std::nullopt;
        p.readFor(IDLE_UNTOUCHED_S);
        return cpuWhile(p, MEASURE_S, "idle_start_cpu_pct");
    });
}

void windowRound(benchmark::State& state, int code) {
    freshRuns(state, RUNS, "round_cpu_pct", "4 %", std::to_string(code), [](Program& p) -> std::optional<Figures> {
        if (!p.readFor(REACH_S, "bench: round")) return std::nullopt;
        p.readFor(ROUND_SETTLE_S);
        auto f = cpuWhile(p, MEASURE_S, "round_cpu_pct");
        // The round ran all through the measured stretch, not into its time-up.
        if (p.log().find("bench: round over") != std::string::npos) return std::nullopt;
        return f;
    });
}

void BM_WindowFirstPresent(benchmark::State& state) {
    freshRuns(state, RUNS, "first_present_ms", "60 ms", "watch", [](Program& p) -> std::optional<Figures> {
        const auto ms = p.firstPresentMs();
        if (!ms) return std::nullopt;
        return Figures{{"first_present_ms", *ms}};
    });
}

// Every game once, then again and again (ZORVIK_WINDOW_PASSES passes in all, 20 unless told), in
// one program: its memory after passes 1, 2 and the last, and the growth from the second on.
void BM_WindowMemory(benchmark::State& state) {
    const char* env = std::getenv("ZORVIK_WINDOW_PASSES");
    const int passes = env && *env ? std::clamp(std::atoi(env), 2, MEMORY_PASSES) : MEMORY_PASSES;
    freshRuns(state, 1, "", "100 MB after every game, growth 2 MB", "memory:" + std::to_string(passes),
              [passes](Program& p) -> std::optional<Figures> {
                  Figures f;
                  double second = 0;
                  for (int pass = 1; pass <= passes; ++pass) {
                      const std::string said = "bench: pass " + std::to_string(pass) + " ";
                      const auto at = p.lineWith(said, PASS_S);
                      const auto mem = residentMiB(p.pid());
                      double rasters = 0;
                      if (!at || !mem || std::sscanf(p.log().c_str() + *at + said.size(), "rasters %lf", &rasters) != 1)
                          return std::nullopt;
                      const auto [rss, anon, file] = *mem;
                      if (pass == 2) second = rss;
                      if (pass == 1 || pass == 2 || pass == passes) {
                          const std::string prefix = "pass" + std::to_string(pass) + "_";
                          f[prefix + "rss_MiB"] = rss;
                          f[prefix + "anon_MiB"] = anon;
                          f[prefix + "file_MiB"] = file;
                          f[prefix + "rasters_MiB"] = rasters;
                      }
                      if (pass == passes) {
                          f["growth_2_to_last_MiB"] = rss - second;
                          f["peak_MiB"] = peakResidentMiB(p.pid());  // inside a round, as a rule
                      }
                  }
                  return f;
              });
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_WindowIdleStart", BM_WindowIdleStart)->Iterations(1)->Unit(benchmark::kSecond);
    for (const GameRow& g : MOVING_GAMES)
        benchmark::RegisterBenchmark((std::string("BM_WindowRound/") + g.name).c_str(),
                                     [code = g.code](benchmark::State& s) { windowRound(s, code); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_WindowFirstPresent", BM_WindowFirstPresent)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_WindowMemory", BM_WindowMemory)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

}  // namespace
