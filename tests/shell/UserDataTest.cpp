// The save record: first and second start, the writers' memory/store/flush columns, the shared lists,
// grouped writes and unreadable records.
#include "SaveFixture.h"

#include "game/model/xml/AchXml.h"

#include <filesystem>
#include <fstream>

namespace zorvik::testing {
namespace {

using Json = nlohmann::json;

// SaveFixture gives three views of one save: mem() is the game's copy, stored() the record in the
// store, onDisk() the file. Lists and the counter map are shared between the first two, scalars
// are copied, and the file changes at a flush. The tests check how far a write has travelled.
class UserDataTest : public SaveFixture {};

TEST_F(UserDataTest, FirstStartBuildsTheDefaultRecordAndMakesItDurable) {
    const UserVo& s = stored();
    EXPECT_TRUE(s.isOnce);
    EXPECT_EQ(s.clockNum, 3);
    EXPECT_EQ(s.canPlayCount, 5);
    EXPECT_EQ(s.starNum, 0);
    EXPECT_FALSE(s.isAllUnlock);
    EXPECT_TRUE(s.missionScore->empty());
    ASSERT_EQ(s.missionStateArr->size(), 15u);
    EXPECT_EQ((*s.missionStateArr)[0], 1);
    // Game 0 starts open and the other 14 start in state 0, which is the locked one.
    for (int i = 1; i < 15; ++i) EXPECT_EQ((*s.missionStateArr)[i], 0) << i;
    EXPECT_EQ(*s.isPlayedArr, std::vector<int>(15, 0));
    ASSERT_EQ(s.achStateArr->size(), 56u);
    for (auto& a : *s.achStateArr) {
        EXPECT_EQ(a.state, 0);
        EXPECT_EQ(a.icon, "ach_" + std::to_string(a.code));
    }
    ASSERT_EQ(s.achData->size(), 60u);
    // There are 60 counters but 56 achievement records: 90001 has a counter here, yet
    // writeAchState() finds no record for it.
    for (int code : {10001, 10004, 90001, 90004, 150001, 150004}) EXPECT_EQ(s.achData->at(code), 0) << code;
    EXPECT_EQ(s.achData->count(160001), 0u);
    EXPECT_TRUE(s.getAchUnclickedArr->empty());
    EXPECT_FALSE(s.lastDate.has_value());
    EXPECT_FALSE(s.lastLoginDate.has_value());
    EXPECT_FALSE(s.ime.has_value());
    EXPECT_EQ(s.playerName, "");
    EXPECT_EQ(s.day, 0);
    EXPECT_EQ(s.markOnHTTP, 0);
    EXPECT_EQ(s.soundLuck, (std::array<bool, 2>{true, true}));
    // Memory holds the same values, and the switches went to the model.
    EXPECT_EQ(mem().toJson(), s.toJson());
    EXPECT_TRUE(GameModel::getInstance().setBgMusicState);
    EXPECT_TRUE(GameModel::getInstance().setGameMusicState);
    // initData flushed: the record is on disk already.
    EXPECT_EQ(onDisk(), s.toJson());
}

TEST_F(UserDataTest, InitDataReturnsFalseOnBothStarts) {
    auto store = data().store();
    // Start-up has already loaded this store, so this is a repeated load; a result of false does
    // not mean that it failed.
    EXPECT_FALSE(data().initData(store));
    restart();
    EXPECT_FALSE(data().initData(data().store()));
}

TEST_F(UserDataTest, LoadSharesListsAndMapButCopiesScalars) {
    // The first pass looks at a record built from defaults, the second at one read back from the
    // file; both ways of loading have to end in the same sharing.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first start" : "second start");
        // Shared pointers compare by identity, so equal contents in separate lists would fail
        // here.
        EXPECT_EQ(mem().missionScore, stored().missionScore);
        EXPECT_EQ(mem().missionStateArr, stored().missionStateArr);
        EXPECT_EQ(mem().isPlayedArr, stored().isPlayedArr);
        EXPECT_EQ(mem().achStateArr, stored().achStateArr);
        EXPECT_EQ(mem().achData, stored().achData);
        EXPECT_EQ(mem().getAchUnclickedArr, stored().getAchUnclickedArr);
        EXPECT_NE(&mem(), data().storedRecord());
        restart();
    }
}

TEST_F(UserDataTest, TheIntroFlagIsClearedInTheStoreOnly) {
    data().changeOnce(false);
    // The running game goes on seeing true; the cleared flag takes effect at the next start, when
    // memory is loaded from the store.
    EXPECT_TRUE(mem().isOnce);
    EXPECT_FALSE(stored().isOnce);
    EXPECT_FALSE(onDisk().at("isOnce").get<bool>());
    restart();
    EXPECT_FALSE(mem().isOnce);
}

TEST_F(UserDataTest, ASaveWrittenByOneRunIsReadBackWholeByTheNext) {
    GameModel& model = GameModel::getInstance();
    data().addExp(42);
    data().addClockNum(7);
    data().writeCanPlayCount(9);
    data().writeDate(int64_t{1798761600000});
    data().writeDay(4);
    data().writeLastLoginDate(int64_t{1798848000000});
    data().writeScore(0, 77);
    // Writing game 3 directly after game 0 leaves 1 and 2 as holes, which bestScore() reads as 0.
    data().writeScore(3, 12);
    data().writeMissionState(1, 2);
    data().writePlayedArr(0, 1);
    // This and the next two writers do not flush by themselves; later ones such as writeMark()
    // carry their changes to the file.
    data().addAchCount(10001, 5);
    data().writeAchState(20003);
    data().pushUnclickedAch(20003);
    data().writeMark(1234);
    data().writePlayerName("小鸡 Pip");
    model.setBgMusicState = false;
    model.setGameMusicState = true;
    data().setSoundLuck();
    data().changeOnce(false);
    const Json before = stored().toJson();
    restart();
    EXPECT_EQ(stored().toJson(), before);
    EXPECT_EQ(mem().exp, 42);
    EXPECT_EQ(mem().clockNum, 10);
    EXPECT_EQ(mem().bestScore(0), 77);
    EXPECT_EQ(mem().bestScore(1), 0);  // never written: a hole
    EXPECT_EQ(mem().bestScore(3), 12);
    EXPECT_EQ(mem().lastDate, std::optional<int64_t>(1798761600000));
    EXPECT_EQ(mem().achCount(10001), 5);
    // The name stays unset in memory until written; the switches go to the model.
    EXPECT_EQ(mem().playerName, "");
    EXPECT_FALSE(GameModel::getInstance().setBgMusicState);
    EXPECT_TRUE(GameModel::getInstance().setGameMusicState);
}

TEST_F(UserDataTest, WritersChangeMemoryAndStoreAndFlush) {
    struct Case {
        const char* field;
        std::function<void()> write;
        Json expected;
    };
    // exp and clockNum take differences (0 + 15 = 15, 3 + 2 = 5), the others take the new value
    // itself.
    const std::vector<Case> cases = {
        {"exp", [&] { data().addExp(15); }, 15},
        {"canPlayCount", [&] { data().writeCanPlayCount(8); }, 8},
        {"lastDate", [&] { data().writeDate(int64_t{5000}); }, 5000},
        {"day", [&] { data().writeDay(6); }, 6},
        {"lastLoginDate", [&] { data().writeLastLoginDate(int64_t{6000}); }, 6000},
        {"markOnHTTP", [&] { data().writeMark(99); }, 99},
        {"playerName", [&] { data().writePlayerName("Pip"); }, "Pip"},
        {"clockNum", [&] { data().addClockNum(2); }, 5},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Each writer is checked on disk before the next one runs, since a flush writes the whole
        // record and would cover for an earlier writer that failed to flush.
        c.write();
        EXPECT_EQ(mem().toJson().at(c.field), c.expected);
        EXPECT_EQ(stored().toJson().at(c.field), c.expected);
        EXPECT_EQ(onDisk().at(c.field), c.expected);
    }
    data().writeDate(std::nullopt);
    EXPECT_TRUE(onDisk().at("lastDate").is_null());
}

TEST_F(UserDataTest, ClocksNeverFallBelowZero) {
    data().addClockNum(2);
    // 3 + 2 - 8 would be -3 and is held at 0. Nothing is owed afterwards: adding 1000 gives 1000,
    // not 997.
    data().addClockNum(-8);
    EXPECT_EQ(mem().clockNum, 0);
    EXPECT_EQ(stored().clockNum, 0);
    EXPECT_EQ(onDisk().at("clockNum"), 0);
    data().addClockNum(1000);
    EXPECT_EQ(mem().clockNum, 1000);  // no upper cap
}

TEST_F(UserDataTest, IsHaveUnLockOnlyWhenNoGameIsLocked) {
    struct Case {
        std::vector<int> locked;
        bool expected;
    };
    const std::vector<Case> cases = {{{}, true}, {{8}, false}, {{0}, false}, {{8, 14}, false}, {{1, 2, 3}, false}};
    for (auto& c : cases) {
        // Puts all 15 games back to open, so locks from the previous case do not leak into this
        // one.
        for (int i = 0; i < 15; ++i) data().writeMissionState(i, 1);
        for (int i : c.locked) data().writeMissionState(i, 0);
        EXPECT_EQ(data().isHaveUnLock(), c.expected) << c.locked.size() << " locked";
    }
}

TEST_F(UserDataTest, SetAllUnlockOpensOnlyLockedGamesAndSetsTheFlag) {
    data().writeMissionState(1, 2);
    data().writeMissionState(2, 1);
    data().setAllUnlock();
    // setAllUnlock() moves a locked game from 0 to 2. Games 0 and 2 were already open in state 1
    // and keep it; game 1 was written as 2 before the call.
    std::vector<int> expected(15, 2);
    expected[0] = 1;
    expected[2] = 1;
    EXPECT_EQ(*mem().missionStateArr, expected);
    EXPECT_TRUE(mem().isAllUnlock);
    EXPECT_TRUE(stored().isAllUnlock);
    EXPECT_EQ(onDisk().at("missionStateArr"), Json(expected));
    EXPECT_TRUE(onDisk().at("isAllUnlock").get<bool>());
    EXPECT_TRUE(data().isHaveUnLock());
}

TEST_F(UserDataTest, WriteAchStateFindsTheFirstRecordOrChangesNothing) {
    const Json before = stored().toJson();
    // A code without a record gives false and leaves the store untouched; the result tells whether
    // a record was found.
    EXPECT_FALSE(data().writeAchState(90001));  // the duel has no achievements
    EXPECT_FALSE(data().writeAchState(0));
    EXPECT_EQ(stored().toJson(), before);
    EXPECT_TRUE(data().writeAchState(140002));
    EXPECT_EQ(GameModel::getInstance().getAchState(140002), 1);
    EXPECT_EQ(GameModel::getInstance().getUnlockAchNum(), 1);
}

TEST_F(UserDataTest, AchievementBookkeepingBecomesDurableWithTheNextFlush) {
    data().addAchCount(10001, 3);
    data().writeAchState(10001);
    data().pushUnclickedAch(10001);
    // Written into the store at once, on disk not yet.
    EXPECT_EQ(stored().achCount(10001), 3);
    EXPECT_EQ(stored().toJson().at("getAchUnclickedArr"), Json({10001}));
    EXPECT_EQ(onDisk().at("achData").at("10001"), 0);
    EXPECT_EQ(onDisk().at("getAchUnclickedArr"), Json::array());
    EXPECT_EQ(onDisk().at("achStateArr").at(0).at("state"), 0);
    // A lost run loses them.
    restart();
    // restart() does not flush on the way out, so it acts like a run that ended abruptly.
    EXPECT_EQ(mem().achCount(10001), 0);
    // The next flushing writer carries them.
    data().addAchCount(10001, 3);
    data().writeAchState(10001);
    data().pushUnclickedAch(10001);
    // The flush writes the whole record, so this unrelated writer takes the counter, the badge and
    // the state along.
    data().writeCanPlayCount(4);
    EXPECT_EQ(onDisk().at("achData").at("10001"), 3);
    EXPECT_EQ(onDisk().at("getAchUnclickedArr"), Json({10001}));
    EXPECT_EQ(onDisk().at("achStateArr").at(0).at("state"), 1);
    restart();
    EXPECT_EQ(mem().achCount(10001), 3);
    EXPECT_EQ(GameModel::getInstance().getAchState(10001), 1);
}

TEST_F(UserDataTest, ACounterRaisedThroughTheInMemoryMapReachesTheFileAtTheNextFlush) {
    (*mem().achData)[30002] += 7;
    // No writer was called: the store sees 7 because both records point at the same map.
    EXPECT_EQ(stored().achCount(30002), 7);
    data().flush();
    EXPECT_EQ(onDisk().at("achData").at("30002"), 7);
}

TEST_F(UserDataTest, ClearedBadgeListIsSharedAgain) {
    data().pushUnclickedAch(10002);
    auto old = mem().getAchUnclickedArr;
    data().clearUnclikedAch();
    // Clearing puts a new list in place, so a pointer taken earlier no longer follows the save.
    // Memory and store must both move to the new list, or later pushes would reach just one of
    // them.
    EXPECT_NE(mem().getAchUnclickedArr, old);
    EXPECT_EQ(mem().getAchUnclickedArr, stored().getAchUnclickedArr);
    EXPECT_TRUE(mem().getAchUnclickedArr->empty());
    data().pushUnclickedAch(20001);
    EXPECT_EQ(*mem().getAchUnclickedArr, std::vector<int>{20001});
    data().flush();
    EXPECT_EQ(onDisk().at("getAchUnclickedArr"), Json({20001}));
}

TEST_F(UserDataTest, PlayedFlagIsSeenThroughTheSharedList) {
    data().writePlayedArr(4, 1);
    EXPECT_EQ(mem().isPlayed(4), 1);
    EXPECT_EQ(onDisk().at("isPlayedArr").at(4), 1);
}

TEST_F(UserDataTest, ListReadsAndWritesOutsideTheGamesAreBoundsChecked) {
    // -1 and 15 are the nearest indexes outside the 15 games. The score list can grow, so a write
    // at 1000000 that got through would leave missionScore non-empty and huge.
    for (int index : {-1, 15, 16, 1000000}) {
        EXPECT_EQ(mem().bestScore(index), 0) << index;
        EXPECT_EQ(mem().missionState(index), 0) << index;
        EXPECT_EQ(mem().isPlayed(index), 0) << index;
        data().writeScore(index, 5);
        data().writeMissionState(index, 1);
        data().writePlayedArr(index, 1);
    }
    EXPECT_TRUE(mem().missionScore->empty());
    EXPECT_EQ(mem().missionStateArr->size(), 15u);
    EXPECT_EQ(mem().isPlayedArr->size(), 15u);
}

TEST_F(UserDataTest, AGroupOfWritesFlushesOnceAtItsEnd) {
    {
        // Groups nest: while the outer one lives, writers change memory and store but do not
        // flush. The end of the inner one leaves that as it is, and the file is written when the
        // outer one goes out of scope.
        UserData::Group outer(data());
        data().writeCanPlayCount(2);
        {
            UserData::Group inner(data());
            data().writeDate(int64_t{777});
        }
        EXPECT_EQ(onDisk().at("canPlayCount"), 5);  // the inner group's end does not flush
        EXPECT_TRUE(onDisk().at("lastDate").is_null());
        EXPECT_EQ(stored().canPlayCount, 2);
    }
    EXPECT_EQ(onDisk().at("canPlayCount"), 2);
    EXPECT_EQ(onDisk().at("lastDate"), 777);
    data().grouped([&] {
        data().writeDay(3);
        data().writeLastLoginDate(int64_t{888});
        data().addClockNum(5);
        EXPECT_EQ(onDisk().at("day"), 0);
    });
    EXPECT_EQ(onDisk().at("day"), 3);
    EXPECT_EQ(onDisk().at("lastLoginDate"), 888);
    EXPECT_EQ(onDisk().at("clockNum"), 8);
    // Single writers keep their own flush again.
    data().writeDay(5);
    EXPECT_EQ(onDisk().at("day"), 5);
}

TEST_F(UserDataTest, AFieldThatCannotBeReadStartsAfreshTheRestIsKeptAndTheRecordKeptAside) {
    const std::string file = data().store()->filePath();
    // Shuts the game down first, so that nothing it still holds can be flushed over the file
    // written next.
    runtime.reset();
    {
        std::ofstream out(file, std::ios::trunc);
        // Valid JSON with one field of the wrong type: "lots" cannot be read as a number, while
        // the flag beside it can be read.
        out << R"({"userVo": {"clockNum": "lots", "isOnce": false}})";
    }
    start();
    EXPECT_FALSE(mem().isOnce) << "the readable field survives";
    EXPECT_EQ(mem().clockNum, 3);
    // Rewrites the save from the repaired record, so the checks below see the file as it is after
    // loading and saving.
    data().flush();
    std::ifstream in(file);
    Json doc = Json::parse(in);
    EXPECT_FALSE(doc.contains("userVo.unreadable")) << "what is set aside lives beside the save, not in it";
    EXPECT_EQ(doc.at("userVo").at("clockNum"), 3);
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().find(".unreadable-") != std::string::npos) {
            std::ifstream aside(e.path());
            // The copy set aside still has the original "lots", so the replaced value is not lost.
            EXPECT_EQ(Json::parse(aside).at("userVo").at("clockNum"), "lots");
            ++kept;
        }
    EXPECT_EQ(kept, 1);
}

TEST_F(UserDataTest, AnUnreadableFileIsKeptAsideAndTheGameStartsAfresh) {
    data().addExp(500);
    const std::string file = data().store()->filePath();
    runtime.reset();
    {
        std::ofstream out(file, std::ios::trunc);
        // The text breaks off inside the object, so the parse fails as a whole: unlike a single
        // bad field, even the legible exp of 500 is not rescued.
        out << "{\"userVo\": {\"exp\": 500, trunc";
    }
    start();
    EXPECT_EQ(mem().exp, 0);
    EXPECT_TRUE(mem().isOnce);
    int kept = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().find(".unreadable") != std::string::npos) {
            std::ifstream in(e.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_NE(text.find("trunc"), std::string::npos);
            ++kept;
        }
    EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace zorvik::testing
