// The save writer at work until it is killed: the program's save opened on a data folder as start-up
// opens it, then hearts spent and regained, rounds scored, clocks spent and granted, the day's
// reward claimed, achievements counted and deactivations flushed, in a seeded random order, for
// ever. Just before each flush puts its new file in place, the exact bytes of that file go to
// standard output as "STATE <length>\n<bytes>", so the one who kills this process knows every state
// the file may hold afterwards.
//
//   zorvik_kill_driver DATA_DIR SEED
#include <engine/Store.h>
#include <engine/testing/Headless.h>

#include "game/Game.h"
#include "game/model/GameModel.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

void writeOut(const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
        const ssize_t n = ::write(1, s.data() + done, s.size() - done);
        if (n <= 0) std::_Exit(3);  // nobody listens any more
        done += static_cast<size_t>(n);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: zorvik_kill_driver DATA_DIR SEED\n", stderr);
        return 2;
    }
    engine::LocalStore::setDataDir(argv[1]);
    std::mt19937_64 rng(std::strtoull(argv[2], nullptr, 10));
    engine::store_testing::setBeforeRenameHook([](const std::string& tmp) {
        std::ifstream in(tmp, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string bytes = ss.str();
        writeOut("STATE " + std::to_string(bytes.size()) + "\n" + bytes);
    });
    engine::testing::Headless runtime;
    auto& data = zorvik::Game::getInstance().userData();
    data.initData(engine::LocalStore::open(zorvik::UserData::STORE_NAME, zorvik::UserData::STORE_PATH));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Bounded, in case the killer is gone.
    for (long step = 0; step < 2000000; ++step) {
        switch (pick(0, 7)) {
            case 0:  // a heart spent or regained, with the regeneration clock
                data.writeCanPlayCount(pick(0, 9));
                data.writeDate(pick(0, 1) ? zorvik::UserVo::Date{}
                                          : zorvik::UserVo::Date{1700000000000LL + pick(0, 1000000)});
                break;
            case 1:  // a round scored: its counters (not flushed by themselves), then the end screen
                data.addAchCount(10001 + 10000 * pick(0, 14) + pick(0, 3), pick(1, 5));
                data.writeAchState(pick(1, 15) * 10000 + pick(1, 4));
                data.writeScore(pick(0, 14), pick(0, 100000));
                data.addExp(pick(0, 5));
                break;
            case 2:  // extra time bought, or clocks granted
                data.addClockNum(pick(-3, 20));
                break;
            case 3:  // the day's reward
                data.grouped([&] {
                    data.writeDay(pick(0, 6));
                    data.writeLastLoginDate(zorvik::UserVo::Date{1700000000000LL + pick(0, 100000000)});
                    data.addClockNum(pick(1, 3));
                });
                break;
            case 4:  // a game opened
                data.writeMissionState(pick(0, 14), pick(0, 2));
                data.writePlayedArr(pick(0, 14), 1);
                break;
            case 5:  // the ranking window
                data.writePlayerName(
                    std::string(static_cast<size_t>(pick(0, 12)), static_cast<char>('a' + pick(0, 25))));
                data.writeMark(pick(0, 99999));
                break;
            case 6:  // a deactivation
                data.pushUnclickedAch(pick(1, 15) * 10000 + 1);
                data.flush();
                break;
            default:  // the achievements screen opened
                data.clearUnclikedAch();
                data.setSoundLuck();
                break;
        }
    }
    return 0;
}
