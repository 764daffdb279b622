// A save that is older, damaged or hostile keeps every field that can be read: a missing field takes
// its first-start value quietly; a field of the wrong type or out of range takes it too, and then
// the record as read is kept aside; fields this build does not know are written back untouched.
#include "SaveFixture.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace zorvik::testing {
namespace {

using Json = nlohmann::json;

// A record from a player who has played a while: every field away from its first-start value.
Json playedRecord(const Json& fresh) {
    Json r = fresh;
    r["isOnce"] = false;
    r["clockNum"] = 42;
    r["starNum"] = 2;
    r["isAllUnlock"] = true;
    r["missionScore"] = Json::array({120, nullptr, 33});
    r["achStateArr"][3]["state"] = 1;
    r["missionStateArr"] = Json::array({1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    r["isPlayedArr"] = Json::array({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    r["exp"] = 77;
    r["lastDate"] = 1700000000000;
    r["canPlayCount"] = 7;
    r["achData"]["10001"] = 9;
    r["getAchUnclickedArr"] = Json::array({10004});
    r["day"] = 4;
    r["lastLoginDate"] = 1700000500000;
    r["ime"] = "u-17";
    r["playerName"] = "Pip";
    r["markOnHTTP"] = 512;
    r["soundLuck"] = Json::array({false, true});
    return r;
}

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The files kept aside beside the save `file`.
std::vector<std::filesystem::path> keptAside(const std::filesystem::path& folder, const std::string& file) {
    std::vector<std::filesystem::path> out;
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().string().rfind(file + ".unreadable-", 0) == 0) out.push_back(e.path());
    return out;
}

struct FieldCase {
    std::string name;
    std::string field;
    // Changes the played record's field; null Json means "remove it".
    std::function<void(Json&)> damage;
    bool replaced;  // a damaged field (kept aside, named on stderr) rather than a missing one
};

std::ostream& operator<<(std::ostream& os, const FieldCase& c) { return os << c.name; }

FieldCase missing(const std::string& f) {
    return {f + "_missing", f, [f](Json& r) { r.erase(f); }, false};
}
FieldCase set(const std::string& f, const std::string& how, Json value) {
    return {f + "_" + how, f, [f, value](Json& r) { r[f] = value; }, true};
}

std::vector<FieldCase> cases() {
    std::vector<FieldCase> out;
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, Json>>>> table = {
        {"isOnce", {{"text", "no"}}},
        {"clockNum", {{"text", "lots"}, {"negative", -1}, {"huge", 1e300}, {"int64max", INT64_MAX}}},
        {"starNum", {{"float", 1.5}, {"negative", -3}}},
        {"isAllUnlock", {{"number", 1}}},
        {"missionScore", {{"object", Json::object()}}},
        {"achStateArr", {{"text", "all"}}},
        {"missionStateArr", {{"number", 3}}},
        {"isPlayedArr", {{"null", nullptr}}},
        {"exp", {{"huge", 5000000000LL}, {"negative", -10}}},
        {"lastDate", {{"text", "yesterday"}, {"int64min", INT64_MIN}, {"int64max", INT64_MAX}}},
        {"canPlayCount", {{"bool", true}, {"negative", -5}}},
        {"achData", {{"array", Json::array({1, 2})}}},
        {"getAchUnclickedArr", {{"text", "x"}}},
        {"day", {{"outOfCycle", 7}, {"negative", -1}}},
        {"lastLoginDate", {{"uint64max", UINT64_MAX}, {"negative", -1}}},
        {"ime", {{"number", 5}}},
        {"playerName", {{"array", Json::array()}}},
        {"markOnHTTP", {{"text", "x"}}},
        {"soundLuck", {{"short", Json::array({true})}, {"numbers", Json::array({1, 0})}}},
    };
    for (auto& [field, bad] : table) {
        out.push_back(missing(field));
        for (auto& [how, value] : bad) out.push_back(set(field, how, value));
    }
    return out;
}

class SaveFileFixture : public SaveFixture {
protected:
    void writeRecord(const Json& record) {
        const std::string file = data().store()->filePath();
        runtime.reset();
        std::ofstream(file, std::ios::trunc) << Json{{"userVo", record}}.dump();
    }
    Json storedJson() { return stored().toJson(); }
};

class SaveFieldTest : public SaveFileFixture, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(SaveFieldTest, OnlyTheDamagedFieldStartsAfresh) {
    const Json fresh = storedJson();
    const Json played = playedRecord(fresh);
    Json damaged = played;
    GetParam().damage(damaged);
    writeRecord(damaged);
    ::testing::internal::CaptureStderr();
    start();
    const std::string err = ::testing::internal::GetCapturedStderr();

    const Json now = storedJson();
    for (auto& [key, value] : played.items()) {
        if (key == GetParam().field) EXPECT_EQ(now.at(key), fresh.at(key)) << key << " takes its first-start value";
        else EXPECT_EQ(now.at(key), value) << key << " survives";
    }
    // What the game shows comes from memory: the played clocks and hearts are there.
    if (GetParam().field != "clockNum") {
        EXPECT_EQ(mem().clockNum, 42);
    }
    data().flush();
    const std::string file = data().store()->filePath();
    EXPECT_EQ(Json::parse(readAll(file)).size(), 1u) << "nothing but the record lives in the save";
    const auto aside = keptAside(dir.path(), file);
    if (GetParam().replaced) {
        ASSERT_EQ(aside.size(), 1u) << "the file as it was is kept beside the save";
        EXPECT_EQ(Json::parse(readAll(aside[0])), (Json{{"userVo", damaged}}));
        EXPECT_NE(err.find(GetParam().field), std::string::npos) << err;
        EXPECT_NE(err.find(aside[0].string()), std::string::npos) << "the message names the copy: " << err;
    } else {
        EXPECT_TRUE(aside.empty()) << "a missing field is not damage";
        EXPECT_EQ(err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryField, SaveFieldTest, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

class SaveRepairTest : public SaveFileFixture {};

TEST_F(SaveRepairTest, ARecordOfThisBuildRoundTripsExactly) {
    const Json played = playedRecord(storedJson());
    writeRecord(played);
    start();
    data().flush();
    EXPECT_EQ(onDisk(), played);
    restart();
    EXPECT_EQ(onDisk(), played);
}

TEST_F(SaveRepairTest, ListsOfTheWrongLengthArePaddedOrCut) {
    Json r = playedRecord(storedJson());
    r["missionStateArr"] = Json::array({1, 2});  // an older build's shorter list
    r["isPlayedArr"] = Json::array();
    for (int i = 0; i < 20; ++i) r["isPlayedArr"].push_back(1);  // five places too many
    writeRecord(r);
    start();
    ASSERT_EQ(mem().missionStateArr->size(), 15u);
    EXPECT_EQ((*mem().missionStateArr)[1], 2);
    EXPECT_EQ((*mem().missionStateArr)[2], 0);
    EXPECT_EQ(*mem().isPlayedArr, std::vector<int>(15, 1));
}

TEST_F(SaveRepairTest, FieldsOfANewerBuildSurviveAFlush) {
    Json r = playedRecord(storedJson());
    r["petName"] = "Fluff";
    r["seasonPass"] = {{"tier", 3}};
    writeRecord(r);
    start();
    data().addExp(1);
    EXPECT_EQ(onDisk().at("petName"), "Fluff");
    EXPECT_EQ(onDisk().at("seasonPass").at("tier"), 3);
    EXPECT_EQ(onDisk().at("exp"), 78);
}

TEST_F(SaveRepairTest, AdditionsStopAtTheLargestInt) {
    Json r = playedRecord(storedJson());
    r["exp"] = INT_MAX - 1;
    r["clockNum"] = INT_MAX;
    r["achData"]["10001"] = INT_MAX;
    writeRecord(r);
    start();
    data().addExp(10);
    data().addClockNum(5);
    data().addAchCount(10001, 3);
    EXPECT_EQ(mem().exp, INT_MAX);
    EXPECT_EQ(mem().clockNum, INT_MAX);
    EXPECT_EQ(mem().achCount(10001), INT_MAX);
    data().addClockNum(-INT_MAX);
    EXPECT_EQ(mem().clockNum, 0);
}

// Files that no release would write, through the store as start-up opens it: each one starts the
// game, says what is wrong in one message, keeps what can be read, leaves the original bytes on disk
// beside the save, and the save holds nothing but the record.
struct HostileFile {
    std::string name;
    std::function<std::string()> bytes;
    std::string says;
    bool keepsProgress;
    int exp = -1;  // the experience read, when the row is about it
};

std::ostream& operator<<(std::ostream& os, const HostileFile& c) { return os << c.name; }

class HostileSaveTest : public SaveFileFixture, public ::testing::WithParamInterface<HostileFile> {};

std::string recordText(const std::string& playerName) {
    return R"({"userVo": {"isOnce": false, "clockNum": 42, "playerName": ")" + playerName + R"("}})";
}
// A played record whose experience is written as `exp`, then `rest` after the record.
std::string recordWithExp(const std::string& exp, const std::string& rest = "") {
    return R"({"userVo": {"isOnce": false, "clockNum": 42, "exp": )" + exp + "}" + rest + "}";
}

TEST_P(HostileSaveTest, TheGameStartsSaysWhyAndKeepsTheOriginal) {
    const std::string file = data().store()->filePath();
    const std::string bytes = GetParam().bytes();
    runtime.reset();
    std::ofstream(file, std::ios::trunc | std::ios::binary) << bytes;
    ::testing::internal::CaptureStderr();
    start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(GetParam().says), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "said once: " << err;
    EXPECT_EQ(mem().clockNum, GetParam().keepsProgress ? 42 : 3);
    if (GetParam().exp >= 0) {
        EXPECT_EQ(mem().exp, GetParam().exp);
    }
    // The original bytes are somewhere in the folder, untouched, and named in the message.
    bool found = false;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) {
        if (e.path() == file || !e.is_regular_file()) continue;
        if (readAll(e.path()) != bytes) continue;
        found = true;
        EXPECT_NE(err.find(e.path().string()), std::string::npos) << err;
    }
    EXPECT_TRUE(found);
    data().flush();
    const Json saved = Json::parse(readAll(file));
    EXPECT_EQ(saved.size(), 1u) << saved.dump().substr(0, 200);
    EXPECT_EQ(saved.at("userVo").at("clockNum"), mem().clockNum);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSaveTest,
    ::testing::Values(
        HostileFile{"deepNesting", [] { return std::string(20000, '[') + std::string(20000, ']'); }, "nested deeper",
                    false},
        HostileFile{"deepInsideTheRecord",
                    [] {
                        return R"({"userVo": {"clockNum": 42, "x": )" + std::string(5000, '[') +
                               std::string(5000, ']') + "}}";
                    },
                    "nested deeper", false},
        HostileFile{"invalidUtf8InAName", [] { return recordText("P\xC3(ip\xFF"); }, "not valid UTF-8", true},
        HostileFile{"numberBeyondADouble", [] { return recordWithExp("1e400"); }, "exp could not be read", true, 0},
        HostileFile{"negativeNumberBeyondADouble", [] { return recordWithExp("-1e400"); }, "beyond the range", true, 0},
        HostileFile{"nan", [] { return recordWithExp("NaN"); }, "exp could not be read", true, 0},
        HostileFile{"infinity", [] { return recordWithExp("Infinity"); }, "exp could not be read", true, 0},
        HostileFile{"minusInfinity", [] { return recordWithExp("-Infinity"); }, "exp could not be read", true, 0},
        HostileFile{"repeatedRecord", [] { return recordWithExp("4321", R"(, "userVo": {})"); }, "repeated key", true,
                    4321},
        HostileFile{"repeatedField", [] { return recordWithExp("4321, \"exp\": 0, \"clockNum\": 7"); },
                    "2 repeated keys", true, 4321},
        HostileFile{"empty", [] { return std::string(); }, "not valid JSON", false},
        HostileFile{"notAnObject", [] { return std::string("[42]"); }, "not a JSON object", false}),
    [](const auto& info) { return info.param.name; });

// A record written into the file more than once: play goes on from the first complete one (every
// field there and readable), or from the first when none is; the file as it was is kept aside.
TEST_F(SaveRepairTest, ARecordWrittenTwiceIsPlayedOnFromTheFirstCompleteOne) {
    const Json played = playedRecord(storedJson());
    Json other = played;
    other["clockNum"] = 9;
    Json partial = {{"clockNum", 5}, {"isOnce", false}};
    Json damaged = played;
    damaged["clockNum"] = "lots";
    struct Case {
        const char* what;
        std::vector<Json> records;
        int clocks;
    };
    const std::vector<Case> cases = {
        {"an empty one, then a complete one", {Json::object(), played}, 42},
        {"a partial one, then a complete one", {partial, played}, 42},
        {"a damaged one, then two complete ones", {damaged, played, other}, 42},
        {"two complete ones", {other, played}, 9},
        {"none complete", {partial, Json::object()}, 5},
    };
    const std::string file = data().store()->filePath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.reset();
        for (auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(e.path());
        std::string text = "{";
        for (size_t i = 0; i < c.records.size(); ++i)
            text += (i ? ", " : "") + std::string(R"("userVo": )") + c.records[i].dump();
        text += "}";
        std::ofstream(file, std::ios::trunc) << text;
        ::testing::internal::CaptureStderr();
        start();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(mem().clockNum, c.clocks);
        EXPECT_NE(err.find("repeated key"), std::string::npos) << err;
        const auto aside = keptAside(dir.path(), file);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readAll(aside[0]), text);
    }
}

TEST_F(SaveRepairTest, AFolderWhereTheSaveShouldBeIsNamedAsSuch) {
    const std::string file = data().store()->filePath();
    runtime.reset();
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    ::testing::internal::CaptureStderr();
    start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("folder"), std::string::npos) << err;
    EXPECT_EQ(err.find("not valid JSON"), std::string::npos) << err;
    EXPECT_EQ(mem().clockNum, 3);
}

// The bytes of every file in the folder but the save itself.
std::vector<std::string> othersIn(const std::filesystem::path& folder, const std::string& save) {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.path() == save || !e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        out.push_back(ss.str());
    }
    return out;
}

TEST_F(SaveRepairTest, ASaveCutShortAnywhereStartsTheGameAndIsKeptAside) {
    writeRecord(playedRecord(storedJson()));
    start();
    data().flush();
    const std::string file = data().store()->filePath();
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string whole = ss.str();
    ASSERT_GT(whole.size(), 1000u);
    for (size_t cut = 0; cut < whole.size(); cut += 10) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        runtime.reset();
        for (auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(e.path());
        std::ofstream(file, std::ios::trunc | std::ios::binary) << whole.substr(0, cut);
        ::testing::internal::CaptureStderr();
        start();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("could not be read"), std::string::npos) << err;
        EXPECT_EQ(mem().clockNum, 3);
        const auto others = othersIn(dir.path(), file);
        EXPECT_NE(std::find(others.begin(), others.end(), whole.substr(0, cut)), others.end());
        // The next save goes beside the kept copy, never over it.
        data().addClockNum(1);
        const auto after = othersIn(dir.path(), file);
        EXPECT_NE(std::find(after.begin(), after.end(), whole.substr(0, cut)), after.end());
        if (HasFailure()) return;
    }
}

TEST_F(SaveRepairTest, VeryLongListsAndTextsAreCutToTheirPlacesOrKept) {
    Json r = playedRecord(storedJson());
    r["missionStateArr"] = Json::array();
    for (int i = 0; i < 200000; ++i) r["missionStateArr"].push_back(1);
    r["getAchUnclickedArr"] = Json::array();
    for (int i = 0; i < 100000; ++i) r["getAchUnclickedArr"].push_back(10001);
    r["playerName"] = std::string(1 << 20, 'P');
    writeRecord(r);
    ::testing::internal::CaptureStderr();
    start();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(mem().clockNum, 42);
    EXPECT_EQ(*mem().missionStateArr, std::vector<int>(15, 1));
    data().addClockNum(1);
    EXPECT_EQ(onDisk().at("clockNum"), 43);
    EXPECT_EQ(onDisk().at("missionStateArr").size(), 15u);
}

// Lists of a million places: each takes what fits its places (or its first-start value), the file
// as it was goes beside the save, and the save written back keeps its normal size, so this start and
// every later one are quick.
TEST_F(SaveRepairTest, MillionElementListsStartQuicklyAndLeaveTheSaveItsNormalSize) {
    data().flush();
    const std::string file = data().store()->filePath();
    const auto normalSize = std::filesystem::file_size(file);
    Json r = playedRecord(storedJson());
    for (const char* list : {"missionScore", "missionStateArr", "isPlayedArr", "getAchUnclickedArr"})
        r[list] = Json(std::vector<int>(1000000, 1));
    writeRecord(r);
    const std::string bytes = readAll(file);
    ::testing::internal::CaptureStderr();
    const auto t0 = std::chrono::steady_clock::now();
    start();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::printf("[ save ] a start on four million-element lists took %.2f s (%zu-byte file)\n", seconds, bytes.size());
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(seconds, 2.0);
#endif
    EXPECT_EQ(mem().clockNum, 42);
    EXPECT_EQ(mem().exp, 77);
    const auto aside = keptAside(dir.path(), file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readAll(aside[0]), bytes);
    EXPECT_NE(err.find(aside[0].string()), std::string::npos) << err;
    // The badge list keeps its first thousand codes: a few kilobytes more than a fresh save at most.
    const auto size = std::filesystem::file_size(file);
    std::printf("[ save ] the save written back is %ju bytes (a fresh one %ju)\n", static_cast<uintmax_t>(size),
                static_cast<uintmax_t>(normalSize));
    EXPECT_LT(size, normalSize + 16384);
    // The next start finds nothing wrong.
    ::testing::internal::CaptureStderr();
    restart();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(keptAside(dir.path(), file).size(), 1u);
    EXPECT_EQ(mem().clockNum, 42);
}

// Older builds kept what they gave up inside the save under keys of its own: it moves out to a file
// beside the save, whole, and the save keeps the record alone.
TEST_F(SaveRepairTest, WhatOlderBuildsSetAsideInsideTheSaveMovesOutWhole) {
    const Json played = playedRecord(storedJson());
    const std::string file = data().store()->filePath();
    runtime.reset();
    const Json old = {{"userVo", played},
                      {"userVo.unreadable", {{"clockNum", "lots"}, {"exp", 12}}},
                      {"userVo.unreadable.2", {{"day", 9}}}};
    std::ofstream(file, std::ios::trunc) << old.dump();
    ::testing::internal::CaptureStderr();
    start();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(mem().clockNum, 42);
    EXPECT_EQ(onDisk(), played);
    EXPECT_EQ(Json::parse(readAll(file)).size(), 1u);
    const auto aside = keptAside(dir.path(), file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Json::parse(readAll(aside[0])), old);
    EXPECT_NE(err.find("userVo.unreadable.2"), std::string::npos) << err;
    EXPECT_NE(err.find(aside[0].string()), std::string::npos) << err;
}

TEST_F(SaveRepairTest, AFiftyMegabyteSaveStartsTheGameWithItsProgress) {
    Json r = playedRecord(storedJson());
    r["padding"] = std::string(50u << 20, 'x');
    writeRecord(r);
    ::testing::internal::CaptureStderr();
    start();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(mem().clockNum, 42);
    EXPECT_EQ(mem().canPlayCount, 7);
    data().addClockNum(1);
    EXPECT_EQ(onDisk().at("clockNum"), 43);
}

// A data folder that cannot be written (here: its path runs through a file, which stops root too):
// the game plays on with its progress in memory, and says once that it will not be kept.
TEST(SaveFolderTest, AFolderThatCannotBeWrittenLetsTheGamePlayOnAndSaysSoOnce) {
    TempDir dir;
    std::ofstream(dir.path() / "blocker") << "a file, not a folder";
    engine::LocalStore::setDataDir((dir.path() / "blocker" / "zorvik").string());
    ::testing::internal::CaptureStderr();
    {
        engine::testing::Headless runtime;
        auto& data = Game::getInstance().userData();
        data.initData(engine::LocalStore::open(UserData::STORE_NAME, UserData::STORE_PATH));
        data.addClockNum(4);
        data.writeCanPlayCount(2);
        data.flush();
        EXPECT_EQ(GameModel::getInstance().userVo.clockNum, 7);
        EXPECT_EQ(GameModel::getInstance().userVo.canPlayCount, 2);
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    engine::LocalStore::setDataDir("");
    size_t says = 0;
    for (size_t at = err.find("will not be kept"); at != std::string::npos; at = err.find("will not be kept", at + 1))
        ++says;
    EXPECT_EQ(says, 1u) << err;
}

}  // namespace
}  // namespace zorvik::testing
