/*
 * Turns the save record into JSON and back, and answers list reads outside the bounds with 0.
 * fromJson starts from a copy of the first-start values and lets Reader overwrite a field only
 * when the stored value passes its type and range test, so damage costs as little as possible. The
 * names of refused fields go back to the caller, and UserData uses them to tell a complete record
 * from a mended one. Fields unknown to this build pass through unknownFields in both directions. A
 * field's name therefore has to agree in toJson, fromJson and KNOWN_FIELDS.
 */
#include "game/model/vo/UserVo.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace zorvik {

namespace {

using nlohmann::json;

// No date is written as null, which dateField reads back as unset and not as damage.
json dateJson(const UserVo::Date& d) { return d ? json(*d) : json(nullptr); }

// The stored record's reader: every field on its own, so that one bad or missing field costs that
// field only, never the rest of the player's progress.
class Reader {
public:
    Reader(const json& j, std::vector<std::string>& replaced) : j_(j), replaced_(replaced) {}

    // The value under `name`, or null when it is missing (missing fields are not "replaced").
    const json* find(const char* name) const {
        auto it = j_.find(name);
        return it == j_.end() ? nullptr : &*it;
    }
    // A name is entered once, however many elements of its list are bad.
    void replace(const std::string& name) {
        if (std::find(replaced_.begin(), replaced_.end(), name) == replaced_.end()) replaced_.push_back(name);
    }

    static std::optional<int> intIn(const json& v, int64_t lo, int64_t hi) {
        if (!v.is_number_integer()) return std::nullopt;
        // Unsigned values above INT64_MAX are out of every range.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
        // The range is tested before narrowing: 4294967297 cast straight to int would usually come
        // out as 1 and pass. Both bounds must themselves fit an int.
        const auto n = v.get<int64_t>();
        if (n < lo || n > hi) return std::nullopt;
        return static_cast<int>(n);
    }

    // `out` already holds the first-start value. A missing field leaves it silently, a good one
    // overwrites it, and a bad one leaves it and is reported; the bool, date and text readers
    // follow the same pattern.
    void intField(const char* name, int& out, int64_t lo = 0, int64_t hi = INT32_MAX) {
        const json* v = find(name);
        if (!v) return;
        if (auto n = intIn(*v, lo, hi)) out = *n;
        else replace(name);
    }
    void boolField(const char* name, bool& out) {
        const json* v = find(name);
        if (!v) return;
        if (v->is_boolean()) out = v->get<bool>();
        else replace(name);
    }
    void dateField(const char* name, UserVo::Date& out) {
        const json* v = find(name);
        if (!v) return;
        if (v->is_null()) {
            out.reset();
            return;
        }
        // Large unsigned values are turned away here, because reading them as int64_t below could
        // make them negative.
        if (!v->is_number_integer() || (v->is_number_unsigned() && v->get<uint64_t>() > UserVo::MAX_DATE)) {
            replace(name);
            return;
        }
        const auto ms = v->get<int64_t>();
        if (ms < 0 || ms > UserVo::MAX_DATE) replace(name);
        else out = ms;
    }
    void textField(const char* name, std::string& out) {
        const json* v = find(name);
        if (!v) return;
        if (v->is_string()) out = v->get<std::string>();
        else replace(name);
    }
    // A list read element by element: `element` answers false for a bad one, which keeps the
    // first-start value at its place (or is dropped beyond the first-start length when `cut`).
    template <class T, class F>
    void listField(const char* name, std::vector<T>& out, size_t length, F element) {
        const json* v = find(name);
        if (!v) return;
        if (!v->is_array()) {
            replace(name);
            return;
        }
        // Too long a list is reported, yet its first `length` elements are still read.
        if (v->size() > length) replace(name);
        const std::vector<T> base = out;
        // Grows but never shrinks. With a length of 10, first-start states of 10 and 4 stored ones
        // stay 10, the last 6 from the first start; scores, empty at first start, become 4 long
        // for 4 stored and 10 for 12.
        out.resize(std::max(out.size(), std::min(v->size(), length)));
        for (size_t i = 0; i < v->size() && i < length; ++i) {
            // Elements are read into a copy, so one that fails halfway leaves out[i] untouched.
            // Beyond the first-start list that is the type's empty value, for a score "never
            // scored".
            T value = i < base.size() ? base[i] : T{};
            if (element((*v)[i], value)) out[i] = std::move(value);
            else replace(name);
        }
    }

private:
    const json& j_;
    std::vector<std::string>& replaced_;
};

// Names left out of unknownFields. They are compared with std::string keys, so by their text and
// not by pointer.
const char* const KNOWN_FIELDS[] = {
    "isOnce",        "clockNum", "starNum",    "isAllUnlock",  "missionScore", "achStateArr",        "missionStateArr",
    "isPlayedArr",   "exp",      "lastDate",   "canPlayCount", "achData",      "getAchUnclickedArr", "day",
    "lastLoginDate", "ime",      "playerName", "markOnHTTP",   "soundLuck"};

constexpr int LAST_DAY = 6;
// The highest mission state a load accepts, and the one setAllUnlock() writes. A new, higher state
// would be reset at the next start unless this rises with it.
constexpr int LAST_STATE = 2;
// No list in the record comes near this; a longer one is damage, not progress.
constexpr size_t MAX_BADGES = 1000;

}  // namespace

int UserVo::bestScore(int index) const {
    if (index < 0 || index >= static_cast<int>(missionScore->size())) return 0;
    // A game never scored also reads as 0, so the result cannot tell it from a real score of 0.
    return (*missionScore)[index].value_or(0);
}

int UserVo::missionState(int index) const {
    if (index < 0 || index >= static_cast<int>(missionStateArr->size())) return 0;
    return (*missionStateArr)[index];
}

int UserVo::isPlayed(int index) const {
    if (index < 0 || index >= static_cast<int>(isPlayedArr->size())) return 0;
    return (*isPlayedArr)[index];
}

int UserVo::achCount(int code) const {
    // Looked up with find, so that asking for an unknown code adds no counter.
    auto it = achData->find(code);
    return it == achData->end() ? 0 : it->second;
}

nlohmann::json UserVo::toJson() const {
    // Begun as an array so that an empty list is written as []. A plain json starts as null, which
    // listField would refuse; the counters below begin as an object for the same reason.
    json scores = json::array();
    // The null keeps the place: scores of 10, none and 30 become [10, null, 30], and each index
    // still means the same game.
    for (auto& s : *missionScore) scores.push_back(s ? json(*s) : json(nullptr));
    json achs = json::array();
    for (auto& a : *achStateArr)
        achs.push_back({{"code", a.code}, {"des", a.des}, {"icon", a.icon}, {"state", a.state}});
    json counters = json::object();
    for (auto& [code, n] : *achData) counters[std::to_string(code)] = n;
    // The library makes an object of a list whose items are all pairs starting with a string. The
    // inner soundLuck list holds plain booleans and so becomes an array.
    json out{
        {"isOnce", isOnce},
        {"clockNum", clockNum},
        {"starNum", starNum},
        {"isAllUnlock", isAllUnlock},
        {"missionScore", scores},
        {"achStateArr", achs},
        {"missionStateArr", *missionStateArr},
        {"isPlayedArr", *isPlayedArr},
        {"exp", exp},
        {"lastDate", dateJson(lastDate)},
        {"canPlayCount", canPlayCount},
        {"achData", counters},
        {"getAchUnclickedArr", *getAchUnclickedArr},
        {"day", day},
        {"lastLoginDate", dateJson(lastLoginDate)},
        {"ime", ime ? json(*ime) : json(nullptr)},
        {"playerName", playerName},
        {"markOnHTTP", markOnHTTP},
        {"soundLuck", {soundLuck[0], soundLuck[1]}},
    };
    // The record's own fields win over an unknown one of the same name.
    for (auto& [key, value] : unknownFields.items())
        if (!out.contains(key)) out[key] = value;
    return out;
}

// `replaced` is only added to, so a caller that tests it for emptiness has to pass an empty list.
UserVo UserVo::fromJson(const nlohmann::json& j, const UserVo& firstStart, std::vector<std::string>& replaced) {
    if (!j.is_object()) throw std::invalid_argument("save record: not an object");
    UserVo v;
    // Values first, then fresh lists and map of its own (the first-start record's are not shared).
    v.isOnce = firstStart.isOnce;
    v.clockNum = firstStart.clockNum;
    v.starNum = firstStart.starNum;
    v.isAllUnlock = firstStart.isAllUnlock;
    *v.missionScore = *firstStart.missionScore;
    *v.achStateArr = *firstStart.achStateArr;
    *v.missionStateArr = *firstStart.missionStateArr;
    *v.isPlayedArr = *firstStart.isPlayedArr;
    v.exp = firstStart.exp;
    v.lastDate = firstStart.lastDate;
    v.canPlayCount = firstStart.canPlayCount;
    *v.achData = *firstStart.achData;
    *v.getAchUnclickedArr = *firstStart.getAchUnclickedArr;
    v.day = firstStart.day;
    v.lastLoginDate = firstStart.lastLoginDate;
    v.ime = firstStart.ime;
    v.playerName = firstStart.playerName;
    v.markOnHTTP = firstStart.markOnHTTP;
    v.soundLuck = firstStart.soundLuck;

    Reader r(j, replaced);
    r.boolField("isOnce", v.isOnce);
    r.intField("clockNum", v.clockNum);
    r.intField("starNum", v.starNum);
    r.boolField("isAllUnlock", v.isAllUnlock);
    // Taken from the mission states because the first-start score list is empty; its own length
    // would cut away every stored score.
    const size_t games = firstStart.missionStateArr->size();
    r.listField("missionScore", *v.missionScore, games, [](const json& e, std::optional<int>& out) {
        // Null is a proper entry, a game without a score, and is not reported.
        if (e.is_null()) {
            out.reset();
            return true;
        }
        auto n = Reader::intIn(e, 0, INT32_MAX);
        if (n) out = n;
        return n.has_value();
    });
    r.listField("achStateArr", *v.achStateArr, firstStart.achStateArr->size(), [](const json& e, AchState& out) {
        // The code, text and icon come from the achievement list; only the state is the player's.
        if (!e.is_object()) return false;
        auto code = e.find("code");
        auto state = e.find("state");
        if (code == e.end() || state == e.end()) return false;
        auto c = Reader::intIn(*code, 0, INT32_MAX);
        auto st = Reader::intIn(*state, 0, 1);
        // Entries are matched by place: if the list has 10002 where the record holds 10003, the
        // stored entry is refused and the first-start one stays unearned. A listed code of 0
        // accepts any stored code.
        if (!c || !st || (out.code != 0 && *c != out.code)) return false;
        out.code = *c;
        out.state = *st;
        if (auto des = e.find("des"); des != e.end() && des->is_string()) out.des = des->get<std::string>();
        if (auto icon = e.find("icon"); icon != e.end() && icon->is_string()) out.icon = icon->get<std::string>();
        return true;
    });
    const auto stateOf = [](int64_t hi) {
        // `hi` is captured by value because stateOf has returned by the time listField calls this
        // reader.
        return [hi](const json& e, int& out) {
            auto n = Reader::intIn(e, 0, hi);
            if (n) out = *n;
            return n.has_value();
        };
    };
    r.listField("missionStateArr", *v.missionStateArr, games, stateOf(LAST_STATE));
    r.listField("isPlayedArr", *v.isPlayedArr, games, stateOf(1));
    r.intField("exp", v.exp);
    r.dateField("lastDate", v.lastDate);
    r.intField("canPlayCount", v.canPlayCount);

    if (const json* counters = r.find("achData")) {
        if (!counters->is_object()) {
            r.replace("achData");
        } else {
            for (auto& [key, n] : counters->items()) {
                int code = 0;
                auto [end, err] = std::from_chars(key.data(), key.data() + key.size(), code);
                auto count = Reader::intIn(n, 0, INT32_MAX);
                // The whole key must be a positive number: "10001" passes, while "10001x" stops
                // early and "0" is too small. A bad entry costs that counter only, and counters
                // the record lacks keep their first-start 0.
                if (err != std::errc{} || end != key.data() + key.size() || code <= 0 || !count) r.replace("achData");
                else (*v.achData)[code] = *count;
            }
        }
    }
    // The first-start list is empty here, so a fixed bound takes the place of its length.
    r.listField("getAchUnclickedArr", *v.getAchUnclickedArr, MAX_BADGES, stateOf(INT32_MAX));
    r.intField("day", v.day, 0, LAST_DAY);
    r.dateField("lastLoginDate", v.lastLoginDate);
    if (const json* ime = r.find("ime")) {
        if (ime->is_null()) v.ime.reset();
        else if (ime->is_string()) v.ime = ime->get<std::string>();
        else r.replace("ime");
    }
    r.textField("playerName", v.playerName);
    r.intField("markOnHTTP", v.markOnHTTP);
    if (const json* luck = r.find("soundLuck")) {
        // Both switches are read or neither: [true] or [true, 1] leaves the first-start pair.
        if (!luck->is_array() || luck->size() != 2 || !(*luck)[0].is_boolean() || !(*luck)[1].is_boolean())
            r.replace("soundLuck");
        else v.soundLuck = {(*luck)[0].get<bool>(), (*luck)[1].get<bool>()};
    }
    for (auto& [key, value] : j.items())
        if (std::find(std::begin(KNOWN_FIELDS), std::end(KNOWN_FIELDS), key) == std::end(KNOWN_FIELDS))
            v.unknownFields[key] = value;
    return v;
}

}  // namespace zorvik
