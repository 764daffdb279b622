#include <engine/Store.h>

#include "JsonText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A name beside `path` that nothing uses yet, for keeping an unreadable file.
std::string asideName(const std::string& path) {
    const auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::string base = path + ".unreadable-" + std::to_string(stamp);
    std::string candidate = base;
    for (int n = 1; fs::exists(fs::symlink_status(candidate)); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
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

    void load() {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(file, ec))) return;
        std::string text, why;
        if (fs::is_directory(file, ec)) {
            why = "it is a folder, not a file";
        } else if (readWholeFile(file, text, why)) {
            if (detail::jsonDepth(text) > detail::MAX_JSON_DEPTH) {
                why = "nested deeper than " + std::to_string(detail::MAX_JSON_DEPTH) + " levels";
            } else {
                // One bad byte in a name must not cost the rest of the file: the bytes are repaired
                // and the file as it was is kept beside it.
                std::string original = text;
                const std::size_t repaired = detail::repairUtf8(text);
                // Parse errors are summed up by position only: the text may hold the player's data.
                nlohmann::json doc;
                try {
                    doc = nlohmann::json::parse(text, nullptr, false);
                } catch (const nlohmann::json::exception&) {
                    doc = nlohmann::json(nlohmann::json::value_t::discarded);
                }
                if (doc.is_discarded()) {
                    why = "not valid JSON";
                } else if (!doc.is_object()) {
                    why = "not a JSON object";
                } else {
                    if (repaired > 0) keepCopyAside(original, repaired);
                    for (auto& [k, v] : doc.items()) entries[k] = v;
                    return;
                }
            }
        }
        const std::string aside = asideName(file);
        if (std::rename(file.c_str(), aside.c_str()) == 0) {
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

    void keepCopyAside(const std::string& original, std::size_t badBytes) {
        const std::string aside = asideName(file);
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << original;
        out.close();
        if (out)
            std::fprintf(stderr,
                         "zorvik: store file %s held %zu bytes that are not valid UTF-8; they read as U+FFFD and "
                         "the file as it was is kept as %s\n",
                         file.c_str(), badBytes, aside.c_str());
        else
            std::fprintf(stderr, "zorvik: store file %s held %zu bytes that are not valid UTF-8; they read as U+FFFD\n",
                         file.c_str(), badBytes);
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
        // The folders made here are durable only once each one's parent is synced: otherwise a
        // crash soon after the first save can take the whole folder, file and all, with it.
        std::vector<fs::path> made;
        for (fs::path p = dir; !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
            made.push_back(p);
            if (p == p.parent_path()) break;
        }
        fs::create_directories(dir, ec);
        if (ec) return fail("cannot create " + dir.string() + ": " + ec.message());
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            const fs::path parent = it->parent_path();
            syncFolder(parent.empty() ? fs::path(".") : parent);
        }

        const std::string tmp = file + ".tmp";
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return fail("cannot create " + tmp + ": " + std::strerror(errno));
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

const std::string& LocalStore::filePath() const { return impl_->file; }

namespace store_testing {
void setBeforeRenameHook(std::function<void(const std::string&)> hook) { beforeRenameHook() = std::move(hook); }
void setFolderSyncHook(std::function<void(const std::string&)> hook) { folderSyncHook() = std::move(hook); }
}  // namespace store_testing

}  // namespace engine
