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

    nlohmann::json toJson() const override;
    // Throws std::invalid_argument when `j` is not a whole record of this shape.
    static UserVo fromJson(const nlohmann::json& j);
};

}  // namespace zorvik
