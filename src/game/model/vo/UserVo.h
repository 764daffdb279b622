#pragma once
// The player's save record. The stored record and the in-memory record are two UserVo objects whose
// lists and counter map are the same objects: a change made to an element through one is seen
// through the other, while a scalar field changes only in the copy that is written.
#include <engine/Store.h>

#include "game/model/vo/AchState.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik {

class UserVo : public engine::StoreRecord {
public:
    // Milliseconds since the Unix epoch (UTC); unset is "no date".
    using Date = std::optional<int64_t>;
    using IntList = std::vector<int>;
    using ScoreList = std::vector<std::optional<int>>;  // a game that never scored has no entry
    using AchList = std::vector<AchState>;
    using CounterMap = std::map<int, int>;

    bool isOnce = true;
    int clockNum = 3;
    int starNum = 0;
    bool isAllUnlock = false;
    std::shared_ptr<ScoreList> missionScore = std::make_shared<ScoreList>();
    std::shared_ptr<AchList> achStateArr = std::make_shared<AchList>();
    std::shared_ptr<IntList> missionStateArr = std::make_shared<IntList>();
    std::shared_ptr<IntList> isPlayedArr = std::make_shared<IntList>();
    int exp = 0;
    Date lastDate;
    int canPlayCount = 5;
    std::shared_ptr<CounterMap> achData = std::make_shared<CounterMap>();
    std::shared_ptr<IntList> getAchUnclickedArr = std::make_shared<IntList>();
    int day = 0;
    Date lastLoginDate;
    std::optional<std::string> ime;
    std::string playerName;
    int markOnHTTP = 0;
    std::array<bool, 2> soundLuck{true, true};  // the player's switches: music, effects

    // Bounds-checked reads of the lists by game index: outside the list a best score and a state
    // read as 0, a played flag as 0.
    int bestScore(int index) const;
    int missionState(int index) const;
    int isPlayed(int index) const;
    int achCount(int code) const;

    // Fields a newer build stored that this one does not know: kept and written back as they were.
    nlohmann::json unknownFields = nlohmann::json::object();

    nlohmann::json toJson() const override;
    // Reads a stored record field by field. A missing field takes its value from `firstStart`; so
    // does a field of the wrong type or out of range, whose name is then added to `replaced`. A list
    // by game or of achievements is padded from `firstStart` or cut to its length. Throws
    // std::invalid_argument only when `j` is not an object at all.
    static UserVo fromJson(const nlohmann::json& j, const UserVo& firstStart, std::vector<std::string>& replaced);

    // The latest date a record may hold (the end of year 9999, in ms since the epoch): the calendar
    // arithmetic stays far from overflow below it.
    static constexpr int64_t MAX_DATE = 253402300799999;
};

}  // namespace zorvik
