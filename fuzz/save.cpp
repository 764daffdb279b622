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

// The record as a careful reader takes it: standard JSON (valid UTF-8, finite numbers, else the
// parse fails), a key repeated in an object read at its first place only, no nesting past what the
// store takes. Null when the input is not such a document with an object under "userVo".
std::unique_ptr<json> plainRecord(const std::string& text) {
    bool deep = false;
    std::vector<std::set<std::string>> keys;
    json::parser_callback_t firstKeys = [&](int depth, json::parse_event_t event, json& parsed) {
        if (depth > 60) deep = true;
        if (event == json::parse_event_t::object_start) keys.emplace_back();
        else if (event == json::parse_event_t::object_end && !keys.empty()) keys.pop_back();
        else if (event == json::parse_event_t::key && !keys.empty())
            return keys.back().insert(parsed.get<std::string>()).second;  // false drops a repeat's value
        return true;
    };
    json doc = json::parse(text, firstKeys, false);
    if (doc.is_discarded() || deep || !doc.is_object()) return nullptr;
    auto it = doc.find("userVo");
    if (it == doc.end() || !it->is_object()) return nullptr;
    return std::make_unique<json>(*it);
}

void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "save oracle: %s: %s\n", what, detail.c_str());
    std::abort();
}

// Each field that holds a value the record can keep still holds it, in the stored record and, for
// the fields start-up copies, in memory.
void checkFieldsKept(const json& given, const json& stored, const zorvik::UserVo& memory) {
    const auto intIn = [&](const char* name, int64_t hi, int inMemory, bool copied) {
        auto it = given.find(name);
        if (it == given.end() || !it->is_number_integer()) return;
        if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(hi)) return;
        const int64_t v = it->get<int64_t>();
        if (v < 0 || v > hi) return;
        if (stored.at(name) != v) fail("a readable field was not kept", std::string(name) + " = " + it->dump());
        if (copied && inMemory != v) fail("a readable field did not reach memory", name);
    };
    intIn("clockNum", INT32_MAX, memory.clockNum, true);
    intIn("starNum", INT32_MAX, memory.starNum, true);
    intIn("exp", INT32_MAX, memory.exp, true);
    intIn("canPlayCount", INT32_MAX, memory.canPlayCount, true);
    intIn("markOnHTTP", INT32_MAX, memory.markOnHTTP, true);
    intIn("day", 6, memory.day, true);
    for (const char* name : {"isOnce", "isAllUnlock"}) {
        auto it = given.find(name);
        if (it != given.end() && it->is_boolean() && stored.at(name) != *it)
            fail("a readable field was not kept", std::string(name) + " = " + it->dump());
    }
    if (auto it = given.find("playerName"); it != given.end() && it->is_string() && stored.at("playerName") != *it)
        fail("a readable field was not kept", "playerName");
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

    if (auto given = plainRecord(input))
        checkFieldsKept(*given, save.storedRecord()->toJson(), zorvik::GameModel::getInstance().userVo);
    checkKeptAside(said, input);

    save.addClockNum(1);
    save.addAchCount(10001, 1, true);
    return 0;
}
