#pragma once
// A local key-value store: one JSON file per named store in the user's data folder. Records are
// handed over as objects and serialised when the store is flushed, so a record's lists may be
// objects the game shares with its in-memory copy. Writes change the open store; flush() makes it
// durable (temporary file, fsync, rename over the old file, sync the folder): a crash leaves the
// old or the new file, never half of one. Every flush writes through a temporary file of its own,
// so two processes flushing one store never tear each other's file. A file that cannot be read is
// renamed aside, never overwritten, and the store opens empty; a file that can be read only in part
// (bytes that are not UTF-8, numbers no double holds, repeated keys) opens with what can be read and
// is copied aside as it was. At most MAX_ASIDE_FILES such files, MAX_ASIDE_BYTES bytes in all, are
// kept beside a store (the newest always); the oldest go first.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Anything the store can hold: it is turned into JSON when the store flushes.
class StoreRecord {
public:
    virtual ~StoreRecord() = default;
    virtual nlohmann::json toJson() const = 0;
};

class LocalStore {
public:
    // The folder store files live in: --data-dir, else $ZORVIK_DATA_DIR, else $XDG_DATA_HOME/zorvik,
    // else ~/.local/share/zorvik. Set before opening a store. An empty text goes back to the default.
    static void setDataDir(std::string dir);
    static std::string dataDir();
    // Takes an advisory lock on the data folder (its file "zorvik.lock", made when missing) for the
    // rest of the process; the system lets go of it when the process ends, however it ends. Returns
    // false when another process holds it. A folder where no lock can be made is played on (said on
    // stderr): nothing can be saved in it either.
    static bool lockDataDir();

    static constexpr std::size_t MAX_ASIDE_FILES = 8;
    static constexpr std::uintmax_t MAX_ASIDE_BYTES = 256u << 20;

    // Opens (or creates, on the first flush) the store `name`. `path` is part of the store's
    // identity as on the original platform ("/" is the usual one). The file is named from both with
    // every character outside [A-Za-z0-9._-] escaped, so no name or path reaches outside the folder.
    // Opening a store that is already open gives the same object. Throws std::invalid_argument for
    // an empty name.
    static std::shared_ptr<LocalStore> open(const std::string& name, const std::string& path = "/");
    // Does not flush: what was not flushed is lost, as after a crash.
    ~LocalStore();

    // The value under `key`: the JSON of a held record, or what the file held when opened.
    std::optional<nlohmann::json> read(const std::string& key) const;
    bool contains(const std::string& key) const;
    // Holds `record` under `key`; its JSON is taken again at every flush. A null record holds null.
    void write(const std::string& key, std::shared_ptr<const StoreRecord> record);
    void writeJson(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    std::vector<std::string> keys() const;
    // A key the file held more than once at its top reads as its first value; these are the later
    // ones, in the file's order (none for most keys), for a reader that knows which one is whole.
    std::vector<nlohmann::json> repeatedValues(const std::string& key) const;
    // Keeps the file as it was read beside the store, once per open, for the reason `why` (what was
    // given up in reading it); gives the copy's path, or an empty text when there was no such file or
    // it could not be copied. All the reasons of one open are said in one message on stderr, with the
    // copy's path, at the first flush or when the store closes. Only before the first flush.
    std::string keepAside(const std::string& why);
    // Makes the store durable. Returns false (and keeps the old file) when it cannot be written; the
    // first failure after a success is reported on stderr.
    bool flush();

    const std::string& filePath() const;

    struct Impl;

private:
    explicit LocalStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

namespace store_testing {
// Runs after the temporary file is written and synced, before it is renamed over the old file, so
// a test can end the process there (a crash in the middle of a flush). Empty to remove.
void setBeforeRenameHook(std::function<void(const std::string& tempPath)> hook);
// Runs with each folder just before it is synced. Empty to remove.
void setFolderSyncHook(std::function<void(const std::string& folder)> hook);
}  // namespace store_testing

}  // namespace engine
