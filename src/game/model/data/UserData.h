#pragma once
// The only writer of the stored save record. It opens the record (building the first-start one when
// the store has none it can read), keeps the in-memory record GameModel::userVo in step, and makes
// each change durable as its column says: most writers flush at once, the achievement bookkeeping
// waits for the next flush. Several writes that belong together can share one flush (Group).
#include <engine/Store.h>

#include "game/model/vo/UserVo.h"

#include <memory>
#include <optional>
#include <string>

namespace zorvik {

class UserData {
public:
    static constexpr const char* STORE_NAME = "zorv1k";
    static constexpr const char* STORE_PATH = "/";
    static constexpr const char* RECORD_KEY = "userVo";

    UserData() = default;
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // Creates or loads the record and fills the in-memory one; returns false (start-up goes on).
    bool initData(std::shared_ptr<engine::LocalStore> store);
    // Makes the store durable, when one is open.
    void flush();
    // True only when no game is locked.
    bool isHaveUnLock() const;

    void changeOnce(bool value);
    void setSoundLuck();
    void addExp(int n);
    void addClockNum(int n);
    void writeCanPlayCount(int n);
    void writeDate(UserVo::Date date);
    void writeDay(int day);
    void writeLastLoginDate(UserVo::Date date);
    void writeScore(int index, int score);
    void writeMissionState(int index, int state);
    void writePlayedArr(int index, int value);
    void setAllUnlock();
    void writeMark(int mark);
    void writePlayerName(const std::string& name);
    // The installation's ranking-service id (made once by the ranking window).
    void writeIme(const std::string& ime);

    // The achievement bookkeeping: written at once, durable with the next flush unless `flushNow`.
    void addAchCount(int code, int count, bool flushNow = false);
    bool writeAchState(int code, bool flushNow = false);
    void pushUnclickedAch(int code, bool flushNow = false);
    void clearUnclikedAch(bool flushNow = false);

    // While a Group lives, the flushing writers hold their flush back; the last group to end flushes
    // once if any of them asked for it. Groups nest.
    class Group {
    public:
        explicit Group(UserData& data);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        UserData& data_;
    };
    template <class F>
    void grouped(F&& writes) {
        Group g(*this);
        writes();
    }

    // The stored record (null before initData); for the sharing of lists and for tests.
    const UserVo* storedRecord() const { return stored_.get(); }
    const std::shared_ptr<engine::LocalStore>& store() const { return store_; }

private:
    static UserVo firstStartRecord();
    // Holds every field of the record, each readable as it is.
    static bool isComplete(const nlohmann::json& record);
    static UserVo& memory();
    bool validGameIndex(int index) const;
    // A flushing writer's flush: now, or at the end of the open group.
    void commit();
    // The plain write: one field of the record in memory and of the stored record, then commit().
    template <class Field, class V>
    void write(Field UserVo::*field, const V& value) {
        memory().*field = value;
        if (stored_) (*stored_).*field = value;
        commit();
    }

    std::shared_ptr<engine::LocalStore> store_;
    std::shared_ptr<UserVo> stored_;
    int groupDepth_ = 0;
    bool flushPending_ = false;
};

}  // namespace zorvik
