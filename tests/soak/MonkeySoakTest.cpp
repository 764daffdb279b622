// A monkey at the whole game: the real program on a fresh data folder, fed seeded random input (taps
// and drags anywhere on the stage, two fingers at once, the back key, short and long time steps, the
// application sent away and brought back) with a bias that walks it from the start screen through the
// selection into every game with a card, so that every screen and overlay on the way gets hit. After
// every step: no exception, no step slower than a generous budget (a hang), the save's numbers within
// their ranges, and, once a round is left, nothing of it on any layer. On failure the seed and the
// last events are printed; ZORVIK_SOAK_SEED=<seed> replays that seed alone.
//
// ZORVIK_SOAK_EVENTS sets the events of the whole run (spread over the seeds); `make soak` runs 10^6.
#include "../shell/ShellFixture.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

namespace zorvik::testing {
namespace {

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

class MonkeySoakTest : public ShellFixture {
protected:
    static constexpr size_t LOG_SIZE = 200;
    // Wall time one step may take, sanitizers included (its longest is some 3 s of virtual time).
    static constexpr double STEP_BUDGET_S = 20;

    // The game's own sounds, so that a sound nobody made shows.
    void beforeStart() override { engine::sound::setSoundDir(ZORVIK_SOUNDS_DIR); }

    void log(std::string what) {
        std::ostringstream os;
        os << "#" << events_ << " t=" << runtime->now() << " [" << step() << "] " << what;
        recent_.push_back(os.str());
        if (recent_.size() > LOG_SIZE) recent_.pop_front();
    }
    std::string replay() const {
        std::ostringstream os;
        os << "seed " << seed_ << " (replay: ZORVIK_SOAK_SEED=" << seed_ << "), last " << recent_.size()
           << " events:\n";
        for (auto& e : recent_) os << "  " << e << "\n";
        return os.str();
    }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double anyX() { return std::uniform_real_distribution<double>(-20, 1300)(rng_); }
    double anyY() { return std::uniform_real_distribution<double>(-20, 820)(rng_); }

    void tap() {
        const double x = anyX(), y = anyY();
        log("tap " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        runtime->click(x, y);
    }
    void drag() {
        const double x = anyX(), y = anyY(), dx = pick(-600, 600), dy = pick(-300, 300);
        const int steps = pick(1, 10);
        log("drag " + std::to_string(int(x)) + "," + std::to_string(int(y)) + " by " + std::to_string(int(dx)) + "," +
            std::to_string(int(dy)));
        runtime->press(x, y);
        for (int i = 1; i <= steps; ++i) {
            runtime->move(x + dx * i / steps, y + dy * i / steps);
            runtime->advanceFrames(1);
        }
        runtime->release(x + dx, y + dy);
    }
    void twoFingers() {
        const double ax = anyX(), ay = anyY(), bx = anyX(), by = anyY();
        log("two fingers " + std::to_string(int(ax)) + "," + std::to_string(int(ay)) + " and " +
            std::to_string(int(bx)) + "," + std::to_string(int(by)));
        runtime->touchBegin(1, ax, ay);
        runtime->touchBegin(2, bx, by);
        runtime->advanceFrames(1);
        runtime->touchMove(1, ax + 40, ay);
        runtime->touchMove(2, bx, by + 40);
        runtime->advanceFrames(pick(1, 5));
        if (pick(0, 1)) {
            runtime->touchEnd(1, ax + 40, ay);
            runtime->touchEnd(2, bx, by + 40);
        } else {
            runtime->touchEnd(2, bx, by + 40);
            runtime->touchEnd(1, ax + 40, ay);
        }
    }
    void wait(int ms) {
        log("wait " + std::to_string(ms) + " ms");
        advance(ms);
    }
    void awayAndBack() {
        const int ms = pick(0, 5000);
        log("deactivate, " + std::to_string(ms) + " ms, activate");
        runtime->deactivate();
        advance(ms);
        runtime->activate();
    }
    // The bias: from the start screen on to the selection, there to the card of the next game still
    // to be reached, and a tap on it. Out of hearts, the monkey is given five (a purse of its own).
    void towardsAGame() {
        if (step() == "startView") {
            log("guided: start");
            pressOnScreen("next");
            return;
        }
        auto chose = std::dynamic_pointer_cast<ChoseGameUI>(ui().screen(UIManager::Kind::ChoseGame));
        if (step() != "choseGameView" || !chose) {
            log("guided: nothing to walk to here");
            return;
        }
        if (model().userVo.canPlayCount <= 0) {
            log("guided: five hearts");
            Game::getInstance().userData().writeCanPlayCount(5);
        }
        const int pages = chose->pageCount();
        int page = target_ % pages;
        for (int i = 0; i < pages; ++i) {
            const int p = (target_ + i) % pages;
            if (!pageReached_.count(p)) {
                page = p;
                break;
            }
        }
        log("guided: card " + std::to_string(page));
        swipeTo(page);
        if (auto card = chose->card(model().choseGamePage)) tapOn(card);
        lastPage_ = model().choseGamePage;
        ++target_;
    }

    void oneEvent() {
        const int roll = pick(0, 99);
        if (roll < 30) tap();
        else if (roll < 40) drag();
        else if (roll < 45) twoFingers();
        else if (roll < 50) {
            log("back key");
            runtime->pressBack();
        } else if (roll < 68) wait(pick(1, 60));
        else if (roll < 78) wait(pick(200, 3000));
        else if (roll < 80) awayAndBack();
        else towardsAGame();
        advance(1);
    }

    // What the save allows, and what a left round may leave behind.
    void checkInvariants() {
        if (auto top = topScreen()) screens_.insert(top->name());
        const UserVo& v = model().userVo;
        ASSERT_GE(v.canPlayCount, 0) << replay();
        ASSERT_GE(v.clockNum, 0) << replay();
        ASSERT_GE(v.exp, 0) << replay();
        ASSERT_TRUE(v.day >= 0 && v.day <= 6) << v.day << "\n" << replay();
        for (int s : *v.missionStateArr) ASSERT_TRUE(s >= 0 && s <= 2) << s << "\n" << replay();
        for (int s : *v.isPlayedArr) ASSERT_TRUE(s == 0 || s == 1) << s << "\n" << replay();
        for (auto& s : *v.missionScore) ASSERT_GE(s.value_or(0), 0) << replay();
        const int stars = model().getTotalStar();
        ASSERT_TRUE(stars >= 0 && stars <= model().getMaxStar()) << stars << "\n" << replay();
        auto& layers = LayerManger::getInstance();
        auto& runner = GameModule::getInstance();
        if (runner.module) {
            if (!inRound_) {
                inRound_ = true;
                const int code = model().currentGameCode;
                log("round of " + std::to_string(code));
                games_.insert(code);
                pageReached_.insert(lastPage_);
            }
            round_ = runner.module;
        } else if (inRound_ && (step() == "choseGameView" || step() == "startView" || step() == "endView")) {
            // Left: its view, overlays, pop-ups and countdown are gone from every layer.
            inRound_ = false;
            ++roundsLeft_;
            ASSERT_EQ(layers.gameLayer()->numChildren(), 0) << replay();
            ASSERT_FALSE(runner.countDownLayer()) << replay();
            ASSERT_FALSE(runner.useClockPopUp() || runner.clockShopPopUp() || runner.timeIsAddPopUp() ||
                         runner.confirmPopUp())
                << replay();
            for (auto& kid : layers.uiLayer()->children()) {
                const std::string n = kid->name();
                ASSERT_TRUE(n != "stopMenu" && n != "help" && n.rfind("timeUp", 0) != 0) << n << "\n" << replay();
            }
        }
    }

    // One seed's run of `events` events on a fresh folder; the games it reached go into `reached`.
    void runSeed(uint64_t seed, long events, std::set<int>& reached) {
        shutdown();
        for (auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(e.path());
        boot();
        seed_ = seed;
        rng_.seed(seed);
        runtime->seed(seed);
        recent_.clear();
        games_.clear();
        pageReached_.clear();
        inRound_ = false;
        round_.reset();
        target_ = static_cast<int>(seed % 16);
        // Every card open, as after the shop's unlock-all, so every game can be reached.
        Game::getInstance().userData().setAllUnlock();
        for (events_ = 0; events_ < events; ++events_) {
            const auto t0 = std::chrono::steady_clock::now();
            try {
                oneEvent();
            } catch (const std::exception& e) {
                FAIL() << "exception: " << e.what() << "\n" << replay();
            } catch (...) {
                FAIL() << "an exception that is no std::exception\n" << replay();
            }
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ASSERT_LT(took, STEP_BUDGET_S) << "a step took " << took << " s\n" << replay();
            checkInvariants();
            if (HasFatalFailure()) return;
        }
        reached.insert(games_.begin(), games_.end());
        std::printf("[ soak ] seed %llu: %ld events, %zu games\n", static_cast<unsigned long long>(seed), events,
                    games_.size());
    }

    uint64_t seed_ = 0;
    std::mt19937_64 rng_;
    long events_ = 0;
    std::deque<std::string> recent_;
    std::set<int> games_;
    std::set<int> pageReached_;
    std::set<std::string> screens_;
    long roundsLeft_ = 0;
    int target_ = 0;
    int lastPage_ = 0;
    bool inRound_ = false;
    std::weak_ptr<IMiniGame> round_;
};

TEST_F(MonkeySoakTest, EveryScreenAndGameTakesRandomInputWithoutFault) {
    const long total = envNumber("ZORVIK_SOAK_EVENTS", 20000);
    const long only = envNumber("ZORVIK_SOAK_SEED", -1);
    std::vector<uint64_t> seeds;
    if (only >= 0) seeds.push_back(static_cast<uint64_t>(only));
    else
        for (uint64_t s = 1; s <= 4; ++s) seeds.push_back(s);
    std::set<int> reached;
    const auto t0 = std::chrono::steady_clock::now();
    const long perSeed = total / static_cast<long>(seeds.size());
    for (uint64_t s : seeds) {
        runSeed(s, perSeed, reached);
        if (HasFatalFailure()) return;
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::string names;
    for (int c : reached) names += " " + std::to_string(c);
    std::string seen;
    for (auto& n : screens_) seen += " " + n;
    std::printf(
        "[ soak ] %ld events in %.1f s (%.0f events/s), %zu games reached:%s; %ld rounds left; screens "
        "seen:%s\n",
        perSeed * long(seeds.size()), took, perSeed * double(seeds.size()) / took, reached.size(), names.c_str(),
        roundsLeft_, seen.c_str());
    // Every game with a card but the coming-soon one.
    if (only < 0) {
        EXPECT_EQ(reached.size(), static_cast<size_t>(model().totalGameCount)) << names;
    }
}

}  // namespace
}  // namespace zorvik::testing
