/*
 * Loads the save record at start-up, mends what cannot be read, and carries later changes into two
 * UserVo objects: the stored one, handed to the store, and the in-memory one in GameModel.
 * initData has to come first, because until then there is no stored record and a change reaches
 * memory at most. After it both share their lists and counter map, so an element needs writing
 * once, while scalars are set on each side. Writers end in commit(), the achievement ones only
 * when asked; it flushes at once, or inside a Group leaves a mark that the outermost Group turns
 * into one flush.
 */
#include "game/model/data/UserData.h"

#include "game/model/GameModel.h"
#include "game/model/xml/AchXml.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace zorvik {

namespace {
constexpr int ACH_PER_GAME = 4;
constexpr int FIRST_START_CLOCKS = 3;

// Counts in the record stop at the largest int instead of wrapping round to a negative number.
int saturatingAdd(int a, int b) {
    // Added in 64 bits because an int sum could overflow before the clamp sees it: 2147483647 + 1
    // gives 2147483648 here and is cut back to 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

UserVo& UserData::memory() { return GameModel::getInstance().userVo; }

// Also the yardstick for loading: fromJson takes its list lengths from this record, so
// totalGameCount must be set before initData. With a count of 0 the stored scores and states would
// be cut to nothing.
UserVo UserData::firstStartRecord() {
    const int games = GameModel::getInstance().totalGameCount;
    UserVo v;
    v.isOnce = true;
    v.clockNum = FIRST_START_CLOCKS;
    v.starNum = 0;
    v.isAllUnlock = false;
    v.missionScore->clear();
    *v.achStateArr = AchXml::getInstance().getAllAch();
    for (auto& a : *v.achStateArr) a.state = 0;
    v.missionStateArr->assign(games, 0);
    // State 0 is locked, so a new player starts with the first game open. The test guards the
    // empty list, which has no element 0.
    if (games > 0) (*v.missionStateArr)[0] = 1;
    v.isPlayedArr->assign(games, 0);
    v.exp = 0;
    v.lastDate.reset();
    v.canPlayCount = GlobalVars::FULL_COUNT;
    v.achData->clear();
    // Counter codes run from 10001 to 10004 for game 0, from 20001 to 20004 for game 1, and so on.
    for (int i = 0; i < games; ++i)
        for (int j = 0; j < ACH_PER_GAME; ++j) (*v.achData)[(i + 1) * 10000 + 1 + j] = 0;
    v.getAchUnclickedArr->clear();
    v.day = 0;
    v.lastLoginDate.reset();
    v.ime.reset();
    v.playerName.clear();
    v.markOnHTTP = 0;
    v.soundLuck = {true, true};
    return v;
}

bool UserData::isComplete(const nlohmann::json& record) {
    if (!record.is_object()) return false;
    // Two tests are needed: fromJson reports unreadable fields but passes over missing ones, so
    // the names are checked first against what toJson writes.
    const UserVo firstStart = firstStartRecord();
    // Kept in a variable because items() only refers to its object; a temporary would be gone
    // while the loop still runs.
    const nlohmann::json fields = firstStart.toJson();
    for (auto& [field, value] : fields.items())
        if (!record.contains(field)) return false;
    std::vector<std::string> replaced;
    try {
        UserVo::fromJson(record, firstStart, replaced);
    } catch (const std::exception&) {
        return false;
    }
    return replaced.empty();
}

bool UserData::initData(std::shared_ptr<engine::LocalStore> store) {
    store_ = std::move(store);
    stored_.reset();
    if (store_) {
        // Older builds kept what they had to give up inside the save itself, under keys of its own,
        // where it made every later start read and write it again: it moves out to the file kept
        // beside the save (the file as it was holds it whole).
        const std::string legacyPrefix = std::string(RECORD_KEY) + ".unreadable";
        std::vector<std::string> legacy;
        for (auto& key : store_->keys())
            if (key.rfind(legacyPrefix, 0) == 0) legacy.push_back(key);
        if (!legacy.empty()) {
            std::string names;
            for (auto& k : legacy) names += (names.empty() ? "\"" : ", \"") + k + "\"";
            store_->keepAside("records set aside by an earlier start (" + names + ") moved out of the save");
            for (auto& k : legacy) store_->remove(k);
        }
        auto json = store_->read(RECORD_KEY);
        // A record written into the file more than once: the first complete one is played on (the
        // store has kept the file as it was and says so).
        if (json) {
            const auto later = store_->repeatedValues(RECORD_KEY);
            // Later copies count only when the first is incomplete. If none of them is complete
            // either, the first stays and is mended field by field below.
            if (!later.empty() && !isComplete(*json)) {
                for (auto& candidate : later)
                    if (isComplete(candidate)) {
                        json = candidate;
                        break;
                    }
            }
        }
        if (json) {
            try {
                std::vector<std::string> replaced;
                stored_ = std::make_shared<UserVo>(UserVo::fromJson(*json, firstStartRecord(), replaced));
                // Missing fields are not in this list, so a record that merely lacks a newer field
                // loads without anything being set aside. The call comes before the mended record
                // is written over the old one.
                if (!replaced.empty()) {
                    std::string names;
                    for (auto& f : replaced) names += (names.empty() ? "" : ", ") + f;
                    store_->keepAside("save record fields " + names +
                                      " could not be read as they were: each starts afresh, or a list keeps what fits "
                                      "its places; the rest is kept");
                }
            } catch (const std::exception& e) {
                // Not a record at all: it counts as missing.
                store_->keepAside(std::string(e.what()) + ", starting afresh");
            }
        }
    }
    // Still null when there is no store, no record under the key, or a value that is no object and
    // made fromJson throw.
    if (!stored_) stored_ = std::make_shared<UserVo>(firstStartRecord());
    // Handed over as a shared pointer, once: the writers change this same object and then only
    // flush, so stored_ must not be swapped for another object without a new write().
    if (store_) store_->write(RECORD_KEY, stored_);

    // Load: scalars copied, lists and the counter map shared with the stored record. The player's
    // name stays unset in memory until it is written, and the sound switches go to the model.
    UserVo& m = memory();
    // unknownFields is not copied below; those fields live on in the stored record alone.
    const UserVo& s = *stored_;
    m.clockNum = s.clockNum;
    m.missionScore = s.missionScore;
    m.starNum = s.starNum;
    m.isAllUnlock = s.isAllUnlock;
    m.missionStateArr = s.missionStateArr;
    m.isPlayedArr = s.isPlayedArr;
    m.exp = s.exp;
    m.lastDate = s.lastDate;
    m.canPlayCount = s.canPlayCount;
    m.achData = s.achData;
    m.getAchUnclickedArr = s.getAchUnclickedArr;
    m.isOnce = s.isOnce;
    m.achStateArr = s.achStateArr;
    m.lastLoginDate = s.lastLoginDate;
    m.day = s.day;
    m.ime = s.ime;
    m.markOnHTTP = s.markOnHTTP;

    GameModel& model = GameModel::getInstance();
    // setSoundLuck() saves from these two model values, so they must hold the loaded switches
    // before it runs, or it would overwrite the player's choice.
    model.setBgMusicState = s.soundLuck[0];
    SoundManager::setBgMusicState(s.soundLuck[0]);
    model.setGameMusicState = s.soundLuck[1];
    SoundManager::setGameMusicState(s.soundLuck[1]);

    // Calls flush() and not commit(), so the opened record is made durable even while a Group is
    // open.
    flush();
    return false;
}

void UserData::flush() {
    // The store reports a failed write itself and keeps the old file.
    if (store_) store_->flush();
}

void UserData::commit() {
    if (groupDepth_ > 0) flushPending_ = true;
    else flush();
}

UserData::Group::Group(UserData& data) : data_(data) { ++data_.groupDepth_; }

UserData::Group::~Group() {
    // With two nested groups the inner end takes the depth from 2 to 1 and does nothing; the outer
    // one reaches 0 and flushes. Being a destructor, it also does so when the grouped writes
    // throw.
    if (--data_.groupDepth_ == 0 && data_.flushPending_) {
        data_.flushPending_ = false;
        data_.flush();
    }
}

// A list shorter than the game count reads as 0, so its absent games count as locked. With no
// games at all the answer is true.
bool UserData::isHaveUnLock() const {
    const UserVo& m = memory();
    for (int i = 0; i < GameModel::getInstance().totalGameCount; ++i)
        if (m.missionState(i) == 0) return false;
    return true;
}

bool UserData::validGameIndex(int index) const {
    // Writes outside the games' places would grow the lists without bound or index before them.
    return index >= 0 && index < GameModel::getInstance().totalGameCount;
}

void UserData::changeOnce(bool value) {
    if (stored_) stored_->isOnce = value;
    commit();
}

// Takes no values of its own: the caller sets the model's switches first.
void UserData::setSoundLuck() {
    const GameModel& model = GameModel::getInstance();
    if (stored_) stored_->soundLuck = {model.setBgMusicState, model.setGameMusicState};
    commit();
}

void UserData::addExp(int n) {
    UserVo& m = memory();
    m.exp = saturatingAdd(m.exp, n);
    if (stored_) stored_->exp = m.exp;
    commit();
}

void UserData::addClockNum(int n) {
    UserVo& m = memory();
    m.clockNum = saturatingAdd(m.clockNum, n);
    // 3 clocks and n = -5 give -2, held at 0. A negative count would be refused at the next load
    // and replaced by the first-start 3.
    if (m.clockNum < 0) m.clockNum = 0;
    if (stored_) stored_->clockNum = m.clockNum;
    commit();
}

void UserData::writeCanPlayCount(int n) { write(&UserVo::canPlayCount, n); }

void UserData::writeDate(UserVo::Date date) { write(&UserVo::lastDate, date); }

// Expects 0 to 6; the loader refuses any other day and puts back 0.
void UserData::writeDay(int day) { write(&UserVo::day, day); }

void UserData::writeLastLoginDate(UserVo::Date date) { write(&UserVo::lastLoginDate, date); }

namespace {
template <class List, class V>
void putAt(List& list, int index, V value) {
    // Writing place 4 of a list of 2 makes it 5 long, with empty values at places 2 and 3. The
    // index must not be negative, which the callers check beforehand.
    if (static_cast<int>(list.size()) <= index) list.resize(index + 1);
    list[index] = value;
}
}  // namespace

void UserData::writeScore(int index, int score) {
    if (!validGameIndex(index)) return;
    putAt(*memory().missionScore, index, std::optional<int>(score));
    // After initData both pointers are equal and the write above has served both records; a second
    // write is needed only for separate lists.
    if (stored_ && stored_->missionScore != memory().missionScore)
        putAt(*stored_->missionScore, index, std::optional<int>(score));
    commit();
}

void UserData::writeMissionState(int index, int state) {
    if (!validGameIndex(index)) return;
    putAt(*memory().missionStateArr, index, state);
    if (stored_ && stored_->missionStateArr != memory().missionStateArr) putAt(*stored_->missionStateArr, index, state);
    commit();
}

void UserData::writePlayedArr(int index, int value) {
    if (!validGameIndex(index)) return;
    auto& list = stored_ ? stored_->isPlayedArr : memory().isPlayedArr;
    putAt(*list, index, value);
    commit();
}

void UserData::setAllUnlock() {
    // Only locked games move to 2; open ones keep their state. Each of these calls commits, so a
    // Group around setAllUnlock() joins them into one flush.
    for (int i = 0; i < GameModel::getInstance().totalGameCount; ++i)
        if (memory().missionState(i) == 0) writeMissionState(i, 2);
    memory().isAllUnlock = true;
    if (stored_) stored_->isAllUnlock = true;
    commit();
}

void UserData::writeMark(int mark) { write(&UserVo::markOnHTTP, mark); }

void UserData::writePlayerName(const std::string& name) { write(&UserVo::playerName, name); }

void UserData::writeIme(const std::string& ime) { write(&UserVo::ime, ime); }

void UserData::addAchCount(int code, int count, bool flushNow) {
    auto& map = stored_ ? stored_->achData : memory().achData;
    (*map)[code] = saturatingAdd((*map)[code], count);
    // Without flushNow not even a pending mark is left: a Group holding only such writes ends
    // without a flush.
    if (flushNow) commit();
}

bool UserData::writeAchState(int code, bool flushNow) {
    auto& list = *memory().achStateArr;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].code != code) continue;
        // The first entry with the code is taken, and true means the code was found, even if it
        // was already earned.
        list[i].state = 1;
        if (stored_ && stored_->achStateArr != memory().achStateArr && i < stored_->achStateArr->size())
            (*stored_->achStateArr)[i].state = 1;
        if (flushNow) commit();
        return true;
    }
    return false;
}

void UserData::pushUnclickedAch(int code, bool flushNow) {
    auto& list = stored_ ? stored_->getAchUnclickedArr : memory().getAchUnclickedArr;
    list->push_back(code);
    if (flushNow) commit();
}

void UserData::clearUnclikedAch(bool flushNow) {
    // Both records must get the same new list: pushUnclickedAch() writes through the stored one
    // only, and memory would miss its entries otherwise.
    auto fresh = std::make_shared<UserVo::IntList>();
    if (stored_) stored_->getAchUnclickedArr = fresh;
    memory().getAchUnclickedArr = fresh;
    if (flushNow) commit();
}

}  // namespace zorvik
