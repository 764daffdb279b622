// The save file as start-up reads it: the store's file, then the record field by field, then a
// flush of what was read. One runtime serves every input; the inputs take turns between two
// folders, so that each one opens a store of its own while the last one's is still held.
//
// Two checks on every input: every readable field of a record that is standard JSON keeps its value
// (a silent reset to the first-start record fails), and every copy the store says it kept aside is
// on disk holding the input's bytes.
#include <engine/Store.h>
#include <engine/testing/Headless.h>

#include "FuzzFiles.h"
#include "game/Game.h"
#include "game/model/GameModel.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every record under "userVo" at the top of the input, in order, as a careful reader takes each one:
// standard JSON (valid UTF-8, finite numbers, else the parse fails), a key repeated inside a record
// read at its first place only. Empty when the input is not such a document or is nested past what
// the store takes.
std::vector<json> records(const std::string& text) {
    bool deep = false;
    std::vector<std::set<std::string>> keys;
    std::string topKey;
    std::vector<json> found;
    json::parser_callback_t watch = [&](int depth, json::parse_event_t event, json& parsed) {
        if (depth > 60) deep = true;
        if (event == json::parse_event_t::object_start) {
            keys.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            if (!keys.empty()) keys.pop_back();
            if (depth == 1 && topKey == "userVo") found.push_back(parsed);
        } else if (event == json::parse_event_t::key && !keys.empty()) {
            const std::string k = parsed.get<std::string>();
            if (depth == 1) topKey = k;
            // Inside a record a repeat's value is dropped; at the top every record is seen.
            return keys.back().insert(k).second || depth == 1;
        }
        return true;
    };
    const json doc = json::parse(text, watch, false);
    if (doc.is_discarded() || deep || !doc.is_object()) return {};
    return found;
}

void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "save oracle: %s: %s\n", what, detail.c_str());
    std::abort();
}

// The fields of `given` that hold a value the record can keep, each with that value.
std::vector<std::pair<std::string, json>> readableFields(const json& given) {
    std::vector<std::pair<std::string, json>> out;
    const auto intIn = [&](const char* name, int64_t hi) {
        auto it = given.find(name);
        if (it == given.end() || !it->is_number_integer()) return;
        if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(hi)) return;
        const int64_t v = it->get<int64_t>();
        if (v >= 0 && v <= hi) out.emplace_back(name, *it);
    };
    for (const char* name : {"clockNum", "starNum", "exp", "canPlayCount", "markOnHTTP"}) intIn(name, INT32_MAX);
    intIn("day", 6);
    for (const char* name : {"isOnce", "isAllUnlock"})
        if (auto it = given.find(name); it != given.end() && it->is_boolean()) out.emplace_back(name, *it);
    if (auto it = given.find("playerName"); it != given.end() && it->is_string()) out.emplace_back("playerName", *it);
    return out;
}

// What of `fields` the stored record or memory (for the fields start-up copies there) lost.
std::string lost(const std::vector<std::pair<std::string, json>>& fields, const json& stored,
                 const zorvik::UserVo& memory) {
    const json inMemory = {{"clockNum", memory.clockNum},
                           {"starNum", memory.starNum},
                           {"exp", memory.exp},
                           {"canPlayCount", memory.canPlayCount},
                           {"markOnHTTP", memory.markOnHTTP},
                           {"day", memory.day},
                           {"isOnce", memory.isOnce},
                           {"isAllUnlock", memory.isAllUnlock}};
    for (auto& [name, value] : fields) {
        if (stored.at(name) != value) return name + " = " + value.dump() + " not in the stored record";
        if (inMemory.contains(name) && inMemory.at(name) != value)
            return name + " = " + value.dump() + " not in memory";
    }
    return "";
}

// Every readable field of one record is kept: of the only record, or, when the input holds several,
// of one that has no fewer readable fields than the first (the game may play on a later, complete
// one, never on one emptier than the first).
void checkFieldsKept(const std::vector<json>& given, const json& stored, const zorvik::UserVo& memory) {
    if (given.empty()) return;
    const size_t firstCount = readableFields(given.front()).size();
    std::string why;
    for (auto& record : given) {
        const auto fields = readableFields(record);
        if (fields.size() < firstCount) continue;
        why = lost(fields, stored, memory);
        if (why.empty()) return;
    }
    fail("a readable field was not kept", why);
}

// Every "kept as PATH" the store said names a file that holds the input as it was.
void checkKeptAside(const std::string& said, const std::string& input) {
    const std::string marker = "kept as ";
    for (size_t at = said.find(marker); at != std::string::npos; at = said.find(marker, at + 1)) {
        const size_t from = at + marker.size();
        size_t to = said.find_first_of(",\n", from);
        if (to == std::string::npos) to = said.size();
        const std::string path = said.substr(from, to - from);
        if (!std::filesystem::is_regular_file(path)) fail("a copy said to be kept aside is not there", path);
        if (readAll(path) != input) fail("a copy kept aside does not hold the file as it was", path);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto runtime = std::make_unique<engine::testing::Headless>();
    static int turn = 0;
    const std::string sub = (turn++ % 2) ? "b" : "a";
    const auto file = zorvik::fuzz::freshFile(sub + "/zorv1k.json", data, size);
    const std::string input(reinterpret_cast<const char*>(data), size);
    engine::LocalStore::setDataDir(file.parent_path().string());
    auto& save = zorvik::Game::getInstance().userData();

    // What the store says goes to a file of its own for the second check.
    const auto errPath = zorvik::fuzz::folder() / "stderr.txt";
    std::fflush(stderr);
    const int savedErr = ::dup(2);
    std::FILE* errFile = std::fopen(errPath.c_str(), "w");
    if (!errFile || savedErr < 0) std::abort();
    ::dup2(::fileno(errFile), 2);
    save.initData(engine::LocalStore::open(zorvik::UserData::STORE_NAME, zorvik::UserData::STORE_PATH));
    std::fflush(stderr);
    ::dup2(savedErr, 2);
    ::close(savedErr);
    std::fclose(errFile);
    const std::string said = readAll(errPath);
    std::fputs(said.c_str(), stderr);

    checkFieldsKept(records(input), save.storedRecord()->toJson(), zorvik::GameModel::getInstance().userVo);
    checkKeptAside(said, input);

    save.addClockNum(1);
    save.addAchCount(10001, 1, true);
    return 0;
}
