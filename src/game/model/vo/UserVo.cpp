#include "game/model/vo/UserVo.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace zorvik {

namespace {

using nlohmann::json;

json dateJson(const UserVo::Date& d) { return d ? json(*d) : json(nullptr); }

[[noreturn]] void bad(const std::string& field) {
    throw std::invalid_argument("save record: field \"" + field + "\" is missing or malformed");
}

const json& field(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end()) bad(name);
    return *it;
}

int intOf(const json& v, const std::string& name) {
    if (!v.is_number_integer()) bad(name);
    auto n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) bad(name);
    return static_cast<int>(n);
}

int intField(const json& j, const char* name) { return intOf(field(j, name), name); }

bool boolField(const json& j, const char* name) {
    const json& v = field(j, name);
    if (!v.is_boolean()) bad(name);
    return v.get<bool>();
}

UserVo::Date dateField(const json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return std::nullopt;
    if (!it->is_number_integer()) bad(name);
    return it->get<int64_t>();
}

std::shared_ptr<UserVo::IntList> intListField(const json& j, const char* name) {
    const json& v = field(j, name);
    if (!v.is_array()) bad(name);
    auto out = std::make_shared<UserVo::IntList>();
    for (auto& e : v) out->push_back(intOf(e, name));
    return out;
}

}  // namespace

int UserVo::bestScore(int index) const {
    if (index < 0 || index >= static_cast<int>(missionScore->size())) return 0;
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
    auto it = achData->find(code);
    return it == achData->end() ? 0 : it->second;
}

nlohmann::json UserVo::toJson() const {
    json scores = json::array();
    for (auto& s : *missionScore) scores.push_back(s ? json(*s) : json(nullptr));
    json achs = json::array();
    for (auto& a : *achStateArr) achs.push_back({{"code", a.code}, {"des", a.des}, {"icon", a.icon}, {"state", a.state}});
    json counters = json::object();
    for (auto& [code, n] : *achData) counters[std::to_string(code)] = n;
    return json{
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
}

UserVo UserVo::fromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("save record: not an object");
    UserVo v;
    v.isOnce = boolField(j, "isOnce");
    v.clockNum = intField(j, "clockNum");
    v.starNum = intField(j, "starNum");
    v.isAllUnlock = boolField(j, "isAllUnlock");

    const json& scores = field(j, "missionScore");
    if (!scores.is_array()) bad("missionScore");
    for (auto& s : scores) {
        if (s.is_null())
            v.missionScore->push_back(std::nullopt);
        else
            v.missionScore->push_back(intOf(s, "missionScore"));
    }

    const json& achs = field(j, "achStateArr");
    if (!achs.is_array()) bad("achStateArr");
    for (auto& a : achs) {
        if (!a.is_object()) bad("achStateArr");
        AchState s;
        s.code = intField(a, "code");
        s.state = intField(a, "state");
        const json& des = field(a, "des");
        const json& icon = field(a, "icon");
        if (!des.is_string() || !icon.is_string()) bad("achStateArr");
        s.des = des.get<std::string>();
        s.icon = icon.get<std::string>();
        v.achStateArr->push_back(std::move(s));
    }

    v.missionStateArr = intListField(j, "missionStateArr");
    v.isPlayedArr = intListField(j, "isPlayedArr");
    v.exp = intField(j, "exp");
    v.lastDate = dateField(j, "lastDate");
    v.canPlayCount = intField(j, "canPlayCount");

    const json& counters = field(j, "achData");
    if (!counters.is_object()) bad("achData");
    for (auto& [key, n] : counters.items()) {
        int code = 0;
        auto [end, err] = std::from_chars(key.data(), key.data() + key.size(), code);
        if (err != std::errc{} || end != key.data() + key.size()) bad("achData");
        (*v.achData)[code] = intOf(n, "achData");
    }

    v.getAchUnclickedArr = intListField(j, "getAchUnclickedArr");
    v.day = intField(j, "day");
    v.lastLoginDate = dateField(j, "lastLoginDate");
    auto ime = j.find("ime");
    if (ime != j.end() && !ime->is_null()) {
        if (!ime->is_string()) bad("ime");
        v.ime = ime->get<std::string>();
    }
    const json& name = field(j, "playerName");
    if (!name.is_string()) bad("playerName");
    v.playerName = name.get<std::string>();
    v.markOnHTTP = intField(j, "markOnHTTP");
    const json& luck = field(j, "soundLuck");
    if (!luck.is_array() || luck.size() != 2 || !luck[0].is_boolean() || !luck[1].is_boolean()) bad("soundLuck");
    v.soundLuck = {luck[0].get<bool>(), luck[1].get<bool>()};
    return v;
}

}  // namespace zorvik
