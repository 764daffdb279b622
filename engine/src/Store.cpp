#include <engine/Store.h>

#include "JsonText.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <variant>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string& dataDirOverride() {
    static std::string dir;
    return dir;
}

std::function<void(const std::string&)>& beforeRenameHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

std::function<void(const std::string&)>& folderSyncHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

// Makes the entries of `dir` (a rename into it, a folder made in it) durable.
void syncFolder(const fs::path& dir) {
    if (folderSyncHook()) folderSyncHook()(dir.string());
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// Open stores by file, so two opens of one store never write over each other. Never destroyed: a
// store held by something that outlives the statics of this file still finds it when it closes.
std::map<std::string, std::weak_ptr<LocalStore>>& openStores() {
    static auto* stores = new std::map<std::string, std::weak_ptr<LocalStore>>;
    return *stores;
}

std::string envOr(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// Keeps [A-Za-z0-9._-] and escapes every other byte as %XX, so the result holds no separator and
// distinct inputs give distinct names.
std::string escapeForFileName(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
            c == '-') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string fileNameFor(const std::string& name, const std::string& path) {
    std::string file = escapeForFileName(name);
    if (path != "/") file += "@" + escapeForFileName(path);
    return file + ".json";
}

bool readWholeFile(const std::string& path, std::string& out, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        why = "read error";
        return false;
    }
    out = ss.str();
    return true;
}

// Makes `dir` and the folders above it that are missing. The folders made are durable only once
// each one's parent is synced: otherwise a crash soon after the first save can take the whole
// folder, file and all, with it.
void makeFolders(const fs::path& dir, std::error_code& ec) {
    std::vector<fs::path> made;
    for (fs::path p = dir; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        made.push_back(p);
        if (p == p.parent_path()) break;
    }
    fs::create_directories(dir, ec);
    if (ec) return;
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        const fs::path parent = it->parent_path();
        syncFolder(parent.empty() ? fs::path(".") : parent);
    }
}

// Files kept aside beside a store file are named `<file>.unreadable-<seconds>[-<n>]`; this gives
// their order (oldest first) or false for any other name.
bool asideOrder(const std::string& fileName, const std::string& storeFileName, std::pair<long long, long long>& order) {
    const std::string prefix = storeFileName + ".unreadable-";
    if (fileName.rfind(prefix, 0) != 0) return false;
    const char* p = fileName.c_str() + prefix.size();
    char* end = nullptr;
    order.first = std::strtoll(p, &end, 10);
    if (end == p) return false;
    order.second = 0;
    if (*end == '-') order.second = std::strtoll(end + 1, &end, 10);
    return *end == '\0';
}

// A name beside `path` that nothing uses yet, for keeping an unreadable file: its time in seconds,
// numbered on within one second, and always after every file kept before it (even when the clock
// went back), so that the oldest are the ones pruned.
std::string asideName(const std::string& path) {
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::pair<long long, long long> last{-1, 0};
    std::error_code ec;
    const fs::path file(path);
    const std::string storeName = file.filename().string();
    for (auto& e : fs::directory_iterator(file.parent_path().empty() ? fs::path(".") : file.parent_path(), ec)) {
        std::pair<long long, long long> order;
        if (asideOrder(e.path().filename().string(), storeName, order)) last = std::max(last, order);
    }
    std::pair<long long, long long> next{now, 0};
    if (next <= last) next = {last.first, last.second + 1};
    std::string candidate = path + ".unreadable-" + std::to_string(next.first);
    if (next.second > 0) candidate += "-" + std::to_string(next.second);
    return candidate;
}

// Past MAX_ASIDE_FILES files or MAX_ASIDE_BYTES bytes, the oldest files kept aside beside `file` are
// removed; the newest one always stays, whatever its size.
void pruneAside(const fs::path& file) {
    std::error_code ec;
    struct Kept {
        std::pair<long long, long long> order;
        fs::path path;
        std::uintmax_t size;
    };
    std::vector<Kept> kept;
    const std::string storeName = file.filename().string();
    for (auto& e : fs::directory_iterator(file.parent_path(), ec)) {
        std::pair<long long, long long> order;
        if (!asideOrder(e.path().filename().string(), storeName, order)) continue;
        if (!e.is_regular_file(ec)) continue;
        kept.push_back({order, e.path(), e.file_size(ec)});
    }
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.order > b.order; });
    std::uintmax_t total = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        total += kept[i].size;
        if (i > 0 && (i >= LocalStore::MAX_ASIDE_FILES || total > LocalStore::MAX_ASIDE_BYTES))
            fs::remove(kept[i].path, ec);
    }
}

// Temporary files are named `<file>.tmp-<pid>-<random>`: one left by a process that is gone is the
// remains of a flush cut short. The fixed name older builds used is taken as left over once it has
// not changed for a minute (a flush takes far less).
void removeStaleTemporaries(const fs::path& file) {
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".tmp";
    for (auto& e : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || !e.is_regular_file(ec)) continue;
        if (name.size() == prefix.size()) {
            const auto age = fs::file_time_type::clock::now() - e.last_write_time(ec);
            if (!ec && age > std::chrono::minutes(1)) fs::remove(e.path(), ec);
            continue;
        }
        if (name[prefix.size()] != '-') continue;
        const char* p = name.c_str() + prefix.size() + 1;
        char* end = nullptr;
        const long pid = std::strtol(p, &end, 10);
        if (end == p || *end != '-' || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) fs::remove(e.path(), ec);
    }
}

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

struct LocalStore::Impl {
    std::string name;
    std::string path;
    std::string file;
    using Entry = std::variant<nlohmann::json, std::shared_ptr<const StoreRecord>>;
    std::map<std::string, Entry> entries;
    // Set when an unreadable file could not be moved aside: flushing would overwrite it.
    bool blocked = false;
    bool failureReported = false;

    nlohmann::json jsonOf(const Entry& e) const {
        if (auto* j = std::get_if<nlohmann::json>(&e)) return *j;
        const auto& rec = std::get<std::shared_ptr<const StoreRecord>>(e);
        return rec ? rec->toJson() : nlohmann::json(nullptr);
    }

    // The bytes of the file as it was read, until the first flush: what keepAside keeps.
    std::string asRead;
    bool haveAsRead = false;
    // What was found wrong in a file that could still be read, and where its copy went: said in one
    // message at the first flush (or when the store closes unflushed).
    std::vector<std::string> notes;
    std::string asidePath;
    std::string asideFailure;
    // The later values of keys the file held more than once at its top.
    std::map<std::string, std::vector<nlohmann::json>> laterValues;
    bool notesPending = false;

    void load() {
        std::error_code ec;
        removeStaleTemporaries(file);
        if (!fs::exists(fs::symlink_status(file, ec))) return;
        std::string text, why;
        if (fs::is_directory(file, ec)) {
            why = "it is a folder, not a file";
        } else if (readWholeFile(file, text, why)) {
            if (detail::jsonDepth(text) > detail::MAX_JSON_DEPTH) {
                why = "nested deeper than " + std::to_string(detail::MAX_JSON_DEPTH) + " levels";
            } else {
                // One bad byte in a name, one number too large or one repeated key must not cost the
                // rest of the file: each costs only its own value, and the file as it was is kept
                // beside it.
                std::string original = text;
                const std::size_t repaired = detail::repairUtf8(text);
                const std::size_t nonFinite = detail::nullNonFiniteNumbers(text);
                detail::RepeatedKeys repeated;
                // Parse errors are summed up by position only: the text may hold the player's data.
                nlohmann::json doc = detail::parseKeepingFirstKeys(text, repeated);
                if (doc.is_discarded()) {
                    why = "not valid JSON";
                } else if (!doc.is_object()) {
                    why = "not a JSON object";
                } else {
                    asRead = std::move(original);
                    haveAsRead = true;
                    if (repaired > 0)
                        keepAside(counted(repaired, "byte that is", "bytes that are") +
                                  " not valid UTF-8 read as U+FFFD");
                    if (nonFinite > 0)
                        keepAside(counted(nonFinite, "number", "numbers") +
                                  " beyond the range of a double, NaN or Infinity read as null");
                    if (repeated.count > 0)
                        keepAside(counted(repeated.count, "repeated key", "repeated keys") +
                                  " left out: the first value of each key is the one read");
                    laterValues = std::move(repeated.laterAtTop);
                    for (auto& [k, v] : doc.items()) entries[k] = std::move(v);
                    return;
                }
            }
        }
        const std::string aside = asideName(file);
        if (std::rename(file.c_str(), aside.c_str()) == 0) {
            pruneAside(file);
            std::fprintf(stderr, "zorvik: store file %s could not be read (%s); kept as %s, starting empty\n",
                         file.c_str(), why.c_str(), aside.c_str());
        } else {
            blocked = true;
            std::fprintf(stderr,
                         "zorvik: store file %s could not be read (%s) nor moved aside (%s); starting empty and "
                         "leaving the file untouched\n",
                         file.c_str(), why.c_str(), std::strerror(errno));
        }
    }

    std::string keepAside(const std::string& note) {
        notes.push_back(note);
        notesPending = true;
        if (!asidePath.empty() || !asideFailure.empty() || !haveAsRead) return asidePath;
        const std::string aside = asideName(file);
        int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        bool ok = fd >= 0 && writeAll(fd, asRead) && ::fsync(fd) == 0;
        const int err = errno;
        if (fd >= 0 && ::close(fd) != 0) ok = false;
        if (!ok) {
            if (fd >= 0) ::unlink(aside.c_str());
            asideFailure = std::strerror(err);
            return asidePath;
        }
        syncFolder(fs::path(file).parent_path());
        asidePath = aside;
        pruneAside(file);
        return asidePath;
    }

    void sayNotes() {
        if (!notesPending) return;
        notesPending = false;
        std::string all;
        for (auto& n : notes) all += (all.empty() ? "" : "; ") + n;
        if (!asidePath.empty())
            std::fprintf(stderr, "zorvik: store file %s: %s; the file as it was is kept as %s\n", file.c_str(),
                         all.c_str(), asidePath.c_str());
        else
            std::fprintf(stderr, "zorvik: store file %s: %s; the file as it was could not be kept aside (%s)\n",
                         file.c_str(), all.c_str(),
                         asideFailure.empty() ? "it was saved over since it was read" : asideFailure.c_str());
    }

    bool fail(const std::string& what) {
        if (!failureReported) {
            std::fprintf(stderr,
                         "zorvik: store %s could not be saved (%s); the game plays on, but its progress will not be "
                         "kept until it can be saved; the last saved file is kept\n",
                         file.c_str(), what.c_str());
            failureReported = true;
        }
        return false;
    }

    bool flush() {
        sayNotes();
        // Once a flush is tried the bytes as read are no longer needed: they are either kept aside
        // already or could not be.
        haveAsRead = false;
        std::string().swap(asRead);
        if (blocked) return fail("an unreadable file is in the way");
        std::string data;
        try {
            nlohmann::json doc = nlohmann::json::object();
            for (auto& [k, e] : entries) doc[k] = jsonOf(e);
            // Text that is not valid UTF-8 is replaced rather than failing the whole save.
            data = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
        } catch (const std::exception& ex) {
            return fail(std::string("a record could not be serialised: ") + ex.what());
        }
        const fs::path target(file);
        const fs::path dir = target.parent_path();
        std::error_code ec;
        makeFolders(dir, ec);
        if (ec) return fail("cannot create " + dir.string() + ": " + ec.message());

        // A temporary file of this flush's own: two writers on one folder never write into each
        // other's file, and one left by a process that is gone is found by its number.
        std::string tmp = file + ".tmp-" + std::to_string(::getpid()) + "-XXXXXX";
        int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
        if (fd < 0) return fail("cannot create a temporary file beside " + file + ": " + std::strerror(errno));
        bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
        const int err = errno;
        if (::close(fd) != 0 && ok) ok = false;
        if (!ok) {
            ::unlink(tmp.c_str());
            return fail("cannot write " + tmp + ": " + std::strerror(err));
        }
        if (beforeRenameHook()) beforeRenameHook()(tmp);
        if (std::rename(tmp.c_str(), file.c_str()) != 0) {
            const int renameErr = errno;
            ::unlink(tmp.c_str());
            return fail("cannot replace " + file + ": " + std::strerror(renameErr));
        }
        // The rename is durable only once the folder is synced.
        syncFolder(dir);
        failureReported = false;
        return true;
    }
};

void LocalStore::setDataDir(std::string dir) { dataDirOverride() = std::move(dir); }

std::string LocalStore::dataDir() {
    if (!dataDirOverride().empty()) return dataDirOverride();
    if (auto d = envOr("ZORVIK_DATA_DIR"); !d.empty()) return d;
    if (auto x = envOr("XDG_DATA_HOME"); !x.empty()) return (fs::path(x) / "zorvik").string();
    if (auto h = envOr("HOME"); !h.empty()) return (fs::path(h) / ".local" / "share" / "zorvik").string();
    return (fs::current_path() / "zorvik-data").string();
}

std::shared_ptr<LocalStore> LocalStore::open(const std::string& name, const std::string& path) {
    if (name.empty()) throw std::invalid_argument("LocalStore::open: the store name is empty");
    const std::string file = (fs::path(dataDir()) / fileNameFor(name, path)).string();
    auto& stores = openStores();
    if (auto it = stores.find(file); it != stores.end()) {
        if (auto live = it->second.lock()) return live;
    }
    auto impl = std::make_unique<Impl>();
    impl->name = name;
    impl->path = path;
    impl->file = file;
    impl->load();
    std::shared_ptr<LocalStore> store(new LocalStore(std::move(impl)));
    stores[file] = store;
    return store;
}

LocalStore::LocalStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

LocalStore::~LocalStore() {
    impl_->sayNotes();
    auto& stores = openStores();
    if (auto it = stores.find(impl_->file); it != stores.end() && it->second.expired()) stores.erase(it);
}

std::optional<nlohmann::json> LocalStore::read(const std::string& key) const {
    auto it = impl_->entries.find(key);
    if (it == impl_->entries.end()) return std::nullopt;
    return impl_->jsonOf(it->second);
}

bool LocalStore::contains(const std::string& key) const { return impl_->entries.count(key) != 0; }

void LocalStore::write(const std::string& key, std::shared_ptr<const StoreRecord> record) {
    impl_->entries[key] = std::move(record);
}

void LocalStore::writeJson(const std::string& key, nlohmann::json value) { impl_->entries[key] = std::move(value); }

void LocalStore::remove(const std::string& key) { impl_->entries.erase(key); }

bool LocalStore::flush() { return impl_->flush(); }

std::vector<std::string> LocalStore::keys() const {
    std::vector<std::string> out;
    for (auto& [k, e] : impl_->entries) out.push_back(k);
    return out;
}

std::vector<nlohmann::json> LocalStore::repeatedValues(const std::string& key) const {
    auto it = impl_->laterValues.find(key);
    return it == impl_->laterValues.end() ? std::vector<nlohmann::json>{} : it->second;
}

std::string LocalStore::keepAside(const std::string& why) { return impl_->keepAside(why); }

bool LocalStore::lockDataDir() {
    // Held until the process ends: the system lets go of it then, even after a crash.
    static auto* held = new std::map<std::string, int>;
    const fs::path dir = dataDir();
    if (held->count(dir.string())) return true;
    std::error_code ec;
    makeFolders(dir, ec);
    const fs::path lock = dir / "zorvik.lock";
    int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock file made read-only still takes a lock.
    if (fd < 0) fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Without a lock file the folder cannot be written either, so no two copies can tear a save
        // in it; the store says so itself at its first flush.
        std::fprintf(stderr, "zorvik: cannot lock the data folder %s (%s); playing on\n", dir.c_str(),
                     std::strerror(errno));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return false;
        std::fprintf(stderr, "zorvik: cannot lock the data folder %s (%s); playing on\n", dir.c_str(),
                     std::strerror(err));
        return true;
    }
    (*held)[dir.string()] = fd;
    return true;
}

const std::string& LocalStore::filePath() const { return impl_->file; }

namespace store_testing {
void setBeforeRenameHook(std::function<void(const std::string&)> hook) { beforeRenameHook() = std::move(hook); }
void setFolderSyncHook(std::function<void(const std::string&)> hook) { folderSyncHook() = std::move(hook); }
}  // namespace store_testing

}  // namespace engine
