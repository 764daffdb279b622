/*
 * Looks up text settings by dotted key: an environment variable comes first, then a value from the
 * JSON file or from set, then the caller's fallback. The file is read once, at construction; one
 * that cannot be used is reported on stderr and leaves the values empty. settings() shares one
 * instance and replaces it when the data folder changes.
 */
#include <engine/Settings.h>
#include <engine/Store.h>

#include <nlohmann/json.hpp>

#include "JsonText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace engine {

namespace {
// Turns {"net": {"port": 80, "hosts": ["a"]}} into net.port = 80 and net.hosts = ["a"], both as
// text: arrays are stored as JSON, not walked. Nulls are left out, so a lookup falls through to
// the fallback.
void flatten(const nlohmann::json& j, const std::string& prefix, std::map<std::string, std::string>& out) {
    for (auto& [k, v] : j.items()) {
        const std::string key = prefix.empty() ? k : prefix + "." + k;
        if (v.is_object()) flatten(v, key, out);
        else if (v.is_string()) out[key] = v.get<std::string>();
        else if (!v.is_null()) out[key] = v.dump();
    }
}
}  // namespace

Settings::Settings(std::string filePath) : filePath_(std::move(filePath)) {
    std::error_code ec;
    // A missing file is normal and passes without a message.
    if (filePath_.empty() || !std::filesystem::exists(filePath_, ec)) return;
    if (std::filesystem::is_directory(filePath_, ec)) {
        std::fprintf(stderr, "zorvik: settings file %s is a folder, not a file; it is ignored\n", filePath_.c_str());
        return;
    }
    std::ifstream in(filePath_, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "zorvik: settings file %s cannot be opened (%s); it is ignored\n", filePath_.c_str(),
                     std::strerror(errno));
        return;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    // The parser's own message quotes the text it stopped at, which may be a secret: only the
    // position is reported.
    if (detail::jsonDepth(text) > detail::MAX_JSON_DEPTH) {
        // The limit also bounds how deep flatten can recurse.
        std::fprintf(stderr, "zorvik: settings file %s is nested deeper than %d levels; it is ignored\n",
                     filePath_.c_str(), detail::MAX_JSON_DEPTH);
        return;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::fprintf(stderr, "zorvik: settings file %s is not valid JSON (at byte %zu); it is ignored\n",
                     filePath_.c_str(), static_cast<size_t>(e.byte));
        return;
    } catch (const nlohmann::json::exception& e) {
        // A number beyond a double's range and the like: the same as a parse error.
        std::fprintf(stderr, "zorvik: settings file %s cannot be read (error %d); it is ignored\n", filePath_.c_str(),
                     e.id);
        return;
    }
    if (!doc.is_object()) {
        std::fprintf(stderr, "zorvik: settings file %s does not hold a JSON object; it is ignored\n",
                     filePath_.c_str());
        return;
    }
    flatten(doc, "", values_);
}

// "audio.volume" becomes ZORVIK_SETTING_AUDIO_VOLUME. The mapping is not one to one:
// "audio_volume" reads the same variable.
std::string Settings::environmentName(const std::string& key) {
    std::string name = "ZORVIK_SETTING_";
    for (unsigned char c : key) {
        if (c >= 'a' && c <= 'z') name += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += static_cast<char>(c);
        else name += '_';
    }
    return name;
}

std::string Settings::get(const std::string& key, const std::string& fallback) const {
    // A variable that is set but empty still counts and hides the file's value.
    if (const char* env = std::getenv(environmentName(key).c_str())) return env;
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Settings::has(const std::string& key) const {
    return std::getenv(environmentName(key).c_str()) != nullptr || values_.count(key) != 0;
}

// Changes memory only, and get still prefers an environment variable over it.
void Settings::set(const std::string& key, std::string value) { values_[key] = std::move(value); }

Settings& settings() {
    static std::unique_ptr<Settings> current;
    static std::string loadedFrom;
    const std::string dir = LocalStore::dataDir();
    // Replacing the instance drops values given through set and ends the life of references
    // returned earlier, so callers should not hold one across a change of data folder.
    if (!current || loadedFrom != dir) {
        current = std::make_unique<Settings>((std::filesystem::path(dir) / "settings.json").string());
        loadedFrom = dir;
    }
    return *current;
}

}  // namespace engine
