/*
 * Turns linkage names into shared file records, working out each path under the sound folder and
 * the length from the WAV header. Lookups go through one process-wide registry that caches misses
 * as well as hits. Changing the folder empties that cache, while records already handed out live
 * on through their shared pointers.
 */
#include "SoundFiles.h"

#include <engine/Sound.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace engine {
namespace detail {

namespace {

// The warned names survive a change of folder, as setSoundDir clears just the files, so a name is
// reported once per run.
struct Registry {
    std::string dir;
    std::map<std::string, SoundFilePtr> files;
    std::set<std::string> warned;
};

Registry& registry() {
    static Registry r;
    return r;
}

// The top byte is widened to unsigned before the shift, since 0x80 or more shifted by 24 would not
// fit a signed int.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

// Walks the chunks in file order up to the data chunk and writes out only on success. A file that
// runs out first ends the loop at a failed read.
bool readWavInfo(const std::string& path, WavInfo& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    unsigned char head[12];
    if (!f.read(reinterpret_cast<char*>(head), 12)) return false;
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return false;
    bool haveFmt = false;
    WavInfo info;
    for (;;) {
        unsigned char ch[8];
        if (!f.read(reinterpret_cast<char*>(ch), 8)) return false;
        const std::string id(reinterpret_cast<char*>(ch), 4);
        const uint32_t size = le32(ch + 4);
        if (id == "fmt ") {
            if (size < 16) return false;
            unsigned char fmt[16];
            if (!f.read(reinterpret_cast<char*>(fmt), 16)) return false;
            info.channels = le16(fmt + 2);
            info.rate = static_cast<int>(le32(fmt + 4));
            info.blockAlign = le16(fmt + 12);
            // A zero in any of the three leaves the format unset, and the data chunk is then
            // refused.
            haveFmt = info.channels > 0 && info.rate > 0 && info.blockAlign > 0;
            // Sixteen bytes are already read and chunks are padded to an even length: a size of 18
            // skips 2 more, a size of 19 skips 4.
            f.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            if (!haveFmt) return false;
            // A header written before the length was known may claim more than the file holds.
            const auto here = f.tellg();
            f.seekg(0, std::ios::end);
            const auto end = f.tellg();
            const uint64_t avail = end > here ? static_cast<uint64_t>(end - here) : 0;
            info.dataBytes = std::min<uint64_t>(size, avail);
            out = info;
            return true;
        } else {
            f.seekg(size + (size & 1), std::ios::cur);
        }
        if (!f) return false;
    }
}

// Splits at the last dot, so the family part may itself contain dots.
std::string soundPath(const std::string& dir, const std::string& linkage) {
    const auto dot = linkage.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == linkage.size()) return {};
    // Linkage names come from code, but keep them inside the sound folder all the same.
    if (linkage.find('/') != std::string::npos || linkage.find('\\') != std::string::npos ||
        linkage.find("..") != std::string::npos)
        return {};
    return (std::filesystem::path(dir) / linkage.substr(0, dot) / (linkage.substr(dot + 1) + ".wav")).string();
}

SoundFilePtr soundFile(const std::string& linkage, bool warn) {
    Registry& r = registry();
    auto it = r.files.find(linkage);
    if (it == r.files.end()) {
        auto file = std::make_shared<SoundFile>();
        file->linkage = linkage;
        const std::string path = r.dir.empty() ? std::string() : soundPath(r.dir, linkage);
        WavInfo info;
        if (!path.empty() && readWavInfo(path, info)) {
            file->path = path;
            file->lengthMs = info.lengthMs();
        }
        // A miss is stored too, so a file added to the folder later stays unseen until the folder
        // setting changes.
        it = r.files.emplace(linkage, std::move(file)).first;
    }
    // The order of the tests matters: with warn false the insert is not reached, so Sound::exists
    // does not use up the one report.
    if (warn && it->second->path.empty() && r.warned.insert(linkage).second) {
        const std::string where = r.dir.empty() ? std::string("no sound folder is set") : soundPath(r.dir, linkage);
        std::fprintf(stderr, "sound: no sound \"%s\" (%s); it plays silently\n", linkage.c_str(),
                     where.empty() ? "not a family.name linkage" : where.c_str());
    }
    return it->second;
}

}  // namespace detail

void sound::setSoundDir(std::string dir) {
    auto& r = detail::registry();
    if (dir == r.dir) return;
    r.dir = std::move(dir);
    r.files.clear();
}

const std::string& sound::soundDir() { return detail::registry().dir; }

}  // namespace engine
