// A monkey at the whole game: the real program on a fresh data folder, fed seeded random input (taps
// and drags anywhere on the stage, two fingers at once, the back key, short and long time steps, the
// application sent away and brought back) with a bias that walks it to what it has reached least:
// every screen (intro, start, selection, settings, about, achievements, shop, end, a round), every
// overlay of a round (help, pause menu, time-up, the extra-time offer of a round's fourth time-up)
// and every game with a card. The seeds take turns at three kinds of player: one with every card
// open who is given hearts when out of them, one on a first start's save with locked cards who buys
// the shop's unlock, and one who is never given hearts and runs out of them. After every step: no
// exception, the save's numbers within their ranges, and, once a round is left, nothing of it on any
// layer. A watchdog aborts a step that never returns. On failure the seed and the last events are
// printed; ZORVIK_SOAK_SEED=<seed> replays that seed alone. At the end the run prints what it reached
// and fails naming whatever it never reached.
//
// ZORVIK_SOAK_EVENTS sets the events of the whole run (spread over the seeds); `make soak` runs 10^6.
// ZORVIK_SOAK_HANG_AT=<n> makes the n-th event of every seed hang, to see the watchdog at work.
#include "../shell/ShellFixture.h"
#include "Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

namespace zorvik::testing {
namespace {

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The steps of the screen flow, each with the name it goes by in the figures.
const std::vector<std::pair<std::string, std::string>> SCREENS = {
    {"animView", "intro"},   {"startView", "start"}, {"choseGameView", "selection"},
    {"setView", "settings"}, {"aboutView", "about"}, {"achView", "achievements"},
    {"shopView", "shop"},    {"endView", "end"},     {"game", "game"}};
// The overlays of a round, by the names the figures give them.
const std::vector<std::string> OVERLAYS = {"help", "pause", "time-up", "extra-time offer"};

// Which player a seed plays.
enum class Player {
    AllOpen,  // every card open; given five hearts whenever it has none
    Locked,   // a first start's save with the cards locked; buys the shop's unlock
    Hearts,   // every card open; never given hearts, so it runs out and buys more in the shop
};
Player playerOf(uint64_t seed) {
    switch (seed % 3) {
        case 1:
            return Player::AllOpen;
        case 2:
            return Player::Locked;
        default:
            return Player::Hearts;
    }
}
const char* playerName(Player p) {
    switch (p) {
        case Player::AllOpen:
            return "all open";
        case Player::Locked:
            return "locked save";
        case Player::Hearts:
            return "runs out of hearts";
    }
    return "?";
}

// True when `a` and `b` are the same object (an object gone since still counts as itself, never as
// a new one made where it lay).
template <class T, class U>
bool same(const std::weak_ptr<T>& a, const std::shared_ptr<U>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

class MonkeySoakTest : public ShellFixture {
protected:
    static constexpr size_t LOG_SIZE = 200;
    // Wall time one step may take before the watchdog calls it a hang, sanitizers included (a step
    // runs at most some 5 s of virtual time).
    static constexpr double STEP_BUDGET_S = 20;

    // The game's own sounds, so that a sound nobody made shows.
    void beforeStart() override { engine::sound::setSoundDir(ZORVIK_SOUNDS_DIR); }
    void TearDown() override {
        frames_.disconnect();
        ShellFixture::TearDown();
    }

    void log(std::string what) {
        std::ostringstream os;
        os << "#" << events_ << " t=" << runtime->now() << " [" << step() << "] " << what;
        std::lock_guard lock(logMutex_);
        recent_.push_back(os.str());
        if (recent_.size() > LOG_SIZE) recent_.pop_front();
    }
    // The seed and the last events; also called by the watchdog's thread while a step hangs.
    std::string replay() {
        std::lock_guard lock(logMutex_);
        std::ostringstream os;
        os << "seed " << seed_ << " (replay: ZORVIK_SOAK_SEED=" << seed_ << "), last " << recent_.size()
           << " events:\n";
        for (auto& e : recent_) os << "  " << e << "\n";
        return os.str();
    }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double anyX() { return std::uniform_real_distribution<double>(-20, 1300)(rng_); }
    double anyY() { return std::uniform_real_distribution<double>(-20, 820)(rng_); }

    // ---- the random hands ----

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

    // ---- the bias: one tap or wait towards what this seed has reached least ----

    int seedCount(const std::string& name) { return seedReached_[name]; }
    // A tap on the visible child `name` of `from` (the top screen when null); false when there is none.
    bool tapNamed(const std::string& name, engine::DisplayObjectPtr from = nullptr) {
        if (!from) from = topScreen();
        auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(from);
        auto target = container ? findNamed(*container, name) : nullptr;
        log("guided: " + name + (target ? "" : " (not there)"));
        return target && tapOn(target);
    }
    // Of `names`, one this seed has reached least (ties broken at random).
    std::string leastReached(const std::vector<std::string>& names) {
        std::vector<std::string> least;
        int lowest = 0;
        for (auto& n : names) {
            const int c = seedCount(n);
            if (least.empty() || c < lowest) least = {n}, lowest = c;
            else if (c == lowest) least.push_back(n);
        }
        return least[static_cast<size_t>(pick(0, static_cast<int>(least.size()) - 1))];
    }
    int lockedGames() {
        int n = 0;
        for (int s : *model().userVo.missionStateArr) n += s == 0;
        return n;
    }
    bool unlockStillToBuy() { return player_ == Player::Locked && !unlockBought_ && lockedGames() > 1; }
    // A pop-up of a screen asking yes or no: mostly yes.
    bool answerPopUp() {
        auto top = topScreen();
        if (!top) return false;
        if (!findNamed(*top, "btn_yes")) return false;
        if (pick(0, 3)) return tapNamed("btn_yes");
        return tapNamed(pick(0, 1) ? "btn_no" : "btn_close");
    }

    void guided() {
        const std::string s = step();
        if (s == "game") return guideRound();
        if (s == "startView") return guideStart();
        if (s == "setView") return guideSettings();
        if (s == "choseGameView") return towardsAGame();
        if (s == "shopView") return guideShop();
        if (s == "endView") return guideEnd();
        if (s == "aboutView" || s == "achView") {
            tapNamed("btn_back");
            return;
        }
        if (s == "animView") {
            log("guided: tap the intro");
            if (auto top = topScreen()) tapOn(top);
            return;
        }
        log("guided: nothing to walk to here");
    }
    void guideStart() {
        std::string to;
        if (unlockStillToBuy()) to = "shopView";
        else if (!seedCount("setView") || !seedCount("aboutView") || !seedCount("achView") || !seedCount("shopView"))
            to = !seedCount("aboutView") ? "setView" : leastReached({"setView", "achView", "shopView"});
        else if (pick(0, 9) == 0) to = leastReached({"setView", "achView", "shopView"});
        static const std::map<std::string, std::string> label{
            {"setView", "set"}, {"achView", "ach"}, {"shopView", "shop"}, {"", "next"}};
        log("guided: start, " + label.at(to));
        pressOnScreen(label.at(to));
    }
    void guideSettings() {
        const int roll = pick(0, 9);
        if (!seedCount("aboutView") || roll < 3) tapNamed(pick(0, 1) ? "btn_info" : "btn_team");
        else if (roll < 5) tapNamed("btn_anim");
        else if (roll < 6) tapNamed(pick(0, 1) ? "btn_music" : "btn_bg_music");
        else tapNamed("btn_back");
    }
    void guideShop() {
        if (answerPopUp()) return;
        if (auto top = topScreen(); top && findNamed(*top, "btn_close")) {
            tapNamed("btn_close");  // the notice that every game is open already
            return;
        }
        if (unlockStillToBuy()) tapNamed("card_6");
        else if (model().userVo.canPlayCount <= 0) tapNamed("card_7");
        else if (pick(0, 9) == 0) {
            static const char* const cards[] = {"card_1", "card_2", "card_3", "card_6",
                                                "card_7", "card_8", "card_9", "card_10"};
            tapNamed(cards[pick(0, 7)]);
        } else tapNamed("btn_back");
    }
    void guideEnd() {
        if (answerPopUp()) return;
        const int roll = pick(0, 9);
        if (roll < 2) tapNamed("btn_restart");
        else if (roll < 3) tapNamed("hearts");  // its hearts lead to the shop
        else tapNamed("btn_back");
    }
    // In a round: take what the extra-time flow offers (so that rounds reach their fourth time-up),
    // close the help and pause overlays, and otherwise let the round's clock run.
    void guideRound() {
        auto& runner = GameModule::getInstance();
        auto shown = [](const std::shared_ptr<RoundPopUp>& p) { return p && p->parent() && p->answering(); };
        if (shown(runner.confirmPopUp())) {
            tapNamed(pick(0, 9) ? "btn_yes" : "btn_no", runner.confirmPopUp());
        } else if (shown(runner.timeIsAddPopUp())) {
            tapNamed(pick(0, 3) ? "btn_yes" : (pick(0, 1) ? "btn_no" : "btn_close"), runner.timeIsAddPopUp());
        } else if (shown(runner.clockShopPopUp())) {
            tapNamed(pick(0, 9) ? "clock_" + std::to_string(pick(1, 3)) : "btn_no", runner.clockShopPopUp());
        } else if (shown(runner.useClockPopUp())) {
            tapNamed(pick(0, 9) ? "btn_yes" : "btn_no", runner.useClockPopUp());
        } else if (topName() == "help") {
            log("guided: tap the help");
            tapOn(topScreen());
        } else if (topName() == "stopMenu") {
            if (answerPopUp()) return;
            const int roll = pick(0, 19);
            tapNamed(roll < 17 ? "btn_1" : roll < 18 ? "btn_2" : roll < 19 ? "btn_3" : "btn_4");
        } else {
            wait(pick(200, 1500));
        }
    }
    // From the selection: the card of the next game still to be reached, and a tap on it; a pop-up
    // of the selection answered; the shop first while the shop's unlock is still to be bought.
    void towardsAGame() {
        auto chose = std::dynamic_pointer_cast<ChoseGameUI>(ui().screen(UIManager::Kind::ChoseGame));
        if (!chose) {
            log("guided: nothing to walk to here");
            return;
        }
        if (answerPopUp()) return;
        if (chose->choicePopUp() && chose->choicePopUp()->parent()) {
            tapNamed(pick(0, 4) ? (pick(0, 1) ? "btn_1" : "btn_2") : "btn_no");
            return;
        }
        if (unlockStillToBuy()) {
            log("guided: to the shop");
            pressOnScreen("shop");
            return;
        }
        if (player_ != Player::Hearts && model().userVo.canPlayCount <= 0) {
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
        if (events_ == hangAt_) {
            log("hanging on purpose (ZORVIK_SOAK_HANG_AT)");
            for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
        }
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
        else guided();
        advance(1);
    }

    // ---- what the walk reaches, noted every frame ----

    void reach(const std::string& name) {
        ++reached_[name];
        ++seedReached_[name];
    }
    // A new object in `seen`'s place counts once.
    template <class T>
    void reachIfNew(const std::string& name, std::weak_ptr<T>& seen, const std::shared_ptr<T>& now) {
        if (!now || !now->parent() || same(seen, now)) return;
        seen = now;
        reach(name);
    }
    void noteFrame() {
        const std::string& s = step();
        if (s != lastStep_) {
            if (!s.empty()) {
                reach(s);
                if (s == "endView" && lastScreen_ == "game") ++roundsEnded_;
                lastScreen_ = s;
            }
            lastStep_ = s;
        }
        auto& runner = GameModule::getInstance();
        if (runner.module && !same(roundSeen_, runner.module)) {
            roundSeen_ = runner.module;
            ++roundsEntered_;
        }
        reachIfNew("help", helpSeen_, ui().screen(UIManager::Kind::Help));
        reachIfNew("pause", pauseSeen_, ui().screen(UIManager::Kind::StopMenu));
        reachIfNew("time-up", timeUpSeen_, ui().screen(UIManager::Kind::TimeUp));
        reachIfNew("extra-time offer", extraSeen_, runner.timeIsAddPopUp());
        if (auto chose = std::dynamic_pointer_cast<ChoseGameUI>(ui().screen(UIManager::Kind::ChoseGame)))
            reachIfNew("no-hearts offer", noHeartsSeen_, chose->noHeartsPopUp());
        const int hearts = model().userVo.canPlayCount;
        if (hearts <= 0 && lastHearts_ > 0) reach("out of hearts");
        lastHearts_ = hearts;
        const int locked = lockedGames();
        if (locked == 0 && lastLocked_ > 1 && s == "shopView") {
            unlockBought_ = true;
            reach("shop's unlock bought");
        }
        lastLocked_ = locked;
    }

    // What the save allows, and what a left round may leave behind.
    void checkInvariants() {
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
        } else if (inRound_ && (step() == "choseGameView" || step() == "startView" || step() == "endView" ||
                                step() == "shopView")) {
            // Left: its view, overlays, pop-ups and countdown are gone from every layer.
            inRound_ = false;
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
    // `replaying`: a seed run alone to replay a fault, which need not do what its player stands for.
    void runSeed(uint64_t seed, long events, std::set<int>& reached, Watchdog& watchdog, bool replaying) {
        frames_.disconnect();
        shutdown();
        for (auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(e.path());
        {
            std::lock_guard lock(logMutex_);
            seed_ = seed;
            recent_.clear();
        }
        {
            Watchdog::Step watched(watchdog);
            boot();
        }
        rng_.seed(seed);
        runtime->seed(seed);
        player_ = playerOf(seed);
        games_.clear();
        pageReached_.clear();
        seedReached_.clear();
        inRound_ = false;
        unlockBought_ = false;
        lastStep_.clear();
        lastScreen_.clear();
        lastHearts_ = model().userVo.canPlayCount;
        lastLocked_ = lockedGames();
        target_ = static_cast<int>(seed % 16);
        // As after the shop's unlock-all, so every game can be reached at once; the locked player
        // buys it.
        if (player_ != Player::Locked) Game::getInstance().userData().setAllUnlock();
        noteFrame();
        frames_ =
            runtime->stage().addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { noteFrame(); });
        for (events_ = 0; events_ < events; ++events_) {
            const auto t0 = std::chrono::steady_clock::now();
            try {
                Watchdog::Step watched(watchdog);
                oneEvent();
            } catch (const std::exception& e) {
                FAIL() << "exception: " << e.what() << "\n" << replay();
            } catch (...) {
                FAIL() << "an exception that is no std::exception\n" << replay();
            }
            longestStep_ =
                std::max(longestStep_, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            checkInvariants();
            if (HasFatalFailure()) return;
        }
        frames_.disconnect();
        reached.insert(games_.begin(), games_.end());
        std::printf("[ soak ] seed %llu (%s): %ld events, %zu games, %.0f s of play",
                    static_cast<unsigned long long>(seed), playerName(player_), events, games_.size(),
                    runtime->now() / 1000.0);
        if (player_ == Player::Locked) std::printf(", shop's unlock bought: %s", unlockBought_ ? "yes" : "no");
        if (player_ == Player::Hearts) std::printf(", out of hearts %d times", seedCount("out of hearts"));
        // Seen as it comes in a long run whose output goes to a file.
        std::printf("\n");
        std::fflush(stdout);
        if (replaying) return;
        if (player_ == Player::Locked) {
            EXPECT_TRUE(unlockBought_) << "seed " << seed << " never bought the shop's unlock";
        }
        if (player_ == Player::Hearts) {
            EXPECT_GT(seedCount("out of hearts"), 0) << "seed " << seed << " never ran out of hearts";
        }
    }

    uint64_t seed_ = 0;
    std::mt19937_64 rng_;
    long events_ = 0;
    long hangAt_ = envNumber("ZORVIK_SOAK_HANG_AT", -1);
    std::mutex logMutex_;
    std::deque<std::string> recent_;
    Player player_ = Player::AllOpen;
    std::set<int> games_;
    std::set<int> pageReached_;
    int target_ = 0;
    int lastPage_ = 0;
    bool inRound_ = false;
    double longestStep_ = 0;

    engine::Connection frames_;
    std::map<std::string, long> reached_;
    std::map<std::string, int> seedReached_;
    std::string lastStep_, lastScreen_;
    std::weak_ptr<IMiniGame> roundSeen_;
    std::weak_ptr<Screen> helpSeen_, pauseSeen_, timeUpSeen_;
    std::weak_ptr<RoundPopUp> extraSeen_;
    std::weak_ptr<engine::MovieClip> noHeartsSeen_;
    long roundsEntered_ = 0, roundsEnded_ = 0;
    int lastHearts_ = 0, lastLocked_ = 0;
    bool unlockBought_ = false;
};

TEST_F(MonkeySoakTest, EveryScreenAndGameTakesRandomInputWithoutFault) {
    const long total = envNumber("ZORVIK_SOAK_EVENTS", 20000);
    const long only = envNumber("ZORVIK_SOAK_SEED", -1);
    std::vector<uint64_t> seeds;
    if (only >= 0) seeds.push_back(static_cast<uint64_t>(only));
    else
        for (uint64_t s = 1; s <= 4; ++s) seeds.push_back(s);
    std::set<int> reached;
    Watchdog watchdog(
        std::chrono::duration_cast<Watchdog::Clock::duration>(std::chrono::duration<double>(STEP_BUDGET_S)),
        [this] { return replay(); });
    const auto t0 = std::chrono::steady_clock::now();
    const long perSeed = total / static_cast<long>(seeds.size());
    for (uint64_t s : seeds) {
        runSeed(s, perSeed, reached, watchdog, only >= 0);
        if (HasFatalFailure()) return;
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const long events = perSeed * long(seeds.size());
    std::string codes;
    for (int c : reached) codes += " " + std::to_string(c);
    std::string missing;
    auto figure = [&](const std::string& key, const std::string& name) {
        const long n = reached_[key];
        if (!n) missing += (missing.empty() ? "" : ", ") + name;
        return " " + name + " " + std::to_string(n);
    };
    std::string screens, overlays;
    for (auto& [key, name] : SCREENS) screens += figure(key, name);
    for (auto& name : OVERLAYS) overlays += figure(name, name);
    std::printf("[ soak ] %ld events in %.1f s (%.0f events/s), longest step %.2f s\n", events, took, events / took,
                longestStep_);
    std::printf("[ soak ] screens reached:%s\n", screens.c_str());
    std::printf("[ soak ] overlays reached:%s\n", overlays.c_str());
    std::printf("[ soak ] games entered: %zu of %d (%s ); rounds entered %ld, played to the end %ld\n", reached.size(),
                model().totalGameCount, codes.c_str(), roundsEntered_, roundsEnded_);
    std::printf("[ soak ] out of hearts %ld times, no-hearts offers %ld, shop's unlock bought %ld times\n",
                reached_["out of hearts"], reached_["no-hearts offer"], reached_["shop's unlock bought"]);
    std::fflush(stdout);
    // One seed alone replays a fault; it need not reach everything.
    if (only < 0) {
        EXPECT_TRUE(missing.empty()) << "never reached: " << missing;
        // Every game with a card but the coming-soon one.
        EXPECT_EQ(reached.size(), static_cast<size_t>(model().totalGameCount)) << codes;
    }
}

}  // namespace
}  // namespace zorvik::testing
