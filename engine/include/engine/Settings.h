#pragma once
// Addresses, credentials and switches that belong to the installation rather than the code: read
// from an optional JSON file `settings.json` in the data folder (LocalStore::dataDir()), and
// overridden per key by the environment. Every setting defaults to the empty text. Values are never
// logged.
//
// The file holds one object; nested objects name their keys with dots, so
//   {"ranking": {"baseUrl": "https://rank.example.org"}, "carrier.sound": "off"}
// sets "ranking.baseUrl" and "carrier.sound". Numbers and booleans are read as their JSON text.
//
// The environment variable for a key is ZORVIK_SETTING_ followed by the key in capitals with every
// character outside [A-Z0-9] turned into "_": "ranking.baseUrl" is ZORVIK_SETTING_RANKING_BASEURL.
// A variable that is set (even to the empty text) wins over the file.
//
// Settings the engine itself reads: "carrier.sound" (the desktop carrier stand-in's answer to the
// sound query: "on" or "off"; empty means on).
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    // Reads `filePath` if it exists; a file that cannot be read is reported once on stderr (by
    // position, never by content) and ignored.
    explicit Settings(std::string filePath);

    // The value of `key`, or `fallback` when neither the environment nor the file sets it.
    std::string get(const std::string& key, const std::string& fallback = "") const;
    bool has(const std::string& key) const;
    // Sets a value for this run (tests, command-line flags); the environment still wins.
    void set(const std::string& key, std::string value);

    const std::string& filePath() const { return filePath_; }
    static std::string environmentName(const std::string& key);

private:
    std::string filePath_;
    std::map<std::string, std::string> values_;
};

// The settings of the current data folder, read on first use and again when the folder changes.
Settings& settings();

}  // namespace engine
