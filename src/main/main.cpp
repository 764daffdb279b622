// Zorvik: command line, window and run loop.
#include <engine/App.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Sound.h>
#include <engine/Store.h>

#include "main/BenchCounts.h"
#include "main/BenchPlayer.h"
#include "main/SecondCopyNotice.h"
#include "main/ZorvikMain.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The exit status of a copy that found another one playing from its data folder.
constexpr int SECOND_COPY_STATUS = 3;

struct Options {
    std::string dataDir;
    long headlessFrames = -1;  // < 0: in the window
};

void usage(std::FILE* to) {
    std::fputs(
        "usage: zorvik [--data-dir DIR] [--headless FRAMES]\n"
        "  --data-dir DIR     keep the save in DIR instead of $XDG_DATA_HOME/zorvik\n"
        "  --headless FRAMES  run FRAMES frames with no window on a virtual clock, then exit\n"
        "One copy plays from a data folder at a time: a second one says so and exits with status 3.\n",
        to);
}

// Returns false (after saying why) when the command line cannot be used.
bool parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "zorvik: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            usage(stdout);
            std::exit(0);
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v || !*v) return false;
            out.dataDir = v;
        } else if (arg == "--headless") {
            const char* v = value("--headless");
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (*end != '\0' || n < 0) {
                std::fprintf(stderr, "zorvik: --headless wants a number of frames, not \"%s\"\n", v);
                return false;
            }
            out.headlessFrames = n;
        } else {
            std::fprintf(stderr, "zorvik: unknown option \"%s\"\n", argv[i]);
            return false;
        }
    }
    return true;
}

void prepare(const Options& options) {
    if (!options.dataDir.empty()) engine::LocalStore::setDataDir(options.dataDir);
    if (!std::getenv("ZORVIK_ASSETS_DIR")) engine::library().setRoot(ZORVIK_ASSETS_DIR);
    engine::sound::setSoundDir(ZORVIK_SOUNDS_DIR);
}

// Says that another copy holds the data folder: on standard error, and in a window of its own when
// the game would have had one. Nothing of the game starts, so nothing is written.
int refuseSecondCopy(bool windowed) {
    const std::string dir = engine::LocalStore::dataDir();
    std::fprintf(stderr, "zorvik: %s\n", zorvik::SecondCopyNotice::message(dir).c_str());
    if (windowed) {
        engine::AppOptions app;
        app.title = "Zorvik";
        app.width = zorvik::SecondCopyNotice::WIDTH;
        app.height = zorvik::SecondCopyNotice::HEIGHT;
        engine::runApp(app, [dir](engine::Runtime& runtime) {
            runtime.stage().addChild(std::make_shared<zorvik::SecondCopyNotice>(dir));
        });
    }
    return SECOND_COPY_STATUS;
}

void startGame(engine::Runtime& runtime) { runtime.stage().addChild(std::make_shared<zorvik::ZorvikMain>()); }

int runHeadless(long frames) {
    engine::RuntimeOptions ro;
    ro.headless = true;
    engine::Runtime runtime(ro);
    startGame(runtime);
    for (long i = 0; i < frames && !runtime.quitRequested(); ++i) runtime.advanceFrames(1);
    runtime.notifyExiting();
    runtime.advance(1);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // ZORVIK_TRACE_START set: when the program began, opened its window, built its first screen
    // and presented its first frame, on stderr.
    const bool trace = std::getenv("ZORVIK_TRACE_START") != nullptr;
    if (trace) engine::traceStart("main");
    Options options;
    if (!parse(argc, argv, options)) {
        usage(stderr);
        return 2;
    }
    prepare(options);
    // Two copies on one folder would each write their own progress over the other's.
    if (!engine::LocalStore::lockDataDir()) return refuseSecondCopy(options.headlessFrames < 0);
    if (options.headlessFrames >= 0) return runHeadless(options.headlessFrames);
    engine::AppOptions app;
    app.title = "Zorvik";
    app.traceStart = trace;
    // The window benchmark's scripted player; never there in play.
    const char* benchPlayer = std::getenv("ZORVIK_BENCH_PLAYER");
    if (benchPlayer) app.presented = zorvik::benchPresented;
    return engine::runApp(app, [benchPlayer, trace](engine::Runtime& runtime) {
        startGame(runtime);
        if (trace) engine::traceStart("first screen built");
        if (benchPlayer) zorvik::startBenchPlayer(runtime, benchPlayer);
    });
}
