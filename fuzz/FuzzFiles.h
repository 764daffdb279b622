#pragma once
// What the fuzz targets share: a folder of their own for the files they hand to the code under test,
// emptied before every input so that kept-aside copies do not pile up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zorvik::fuzz {

inline const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "zorvik-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// Empties the folder `name` is in and writes `data` to `name`; returns its path.
inline std::filesystem::path freshFile(const std::string& name, const uint8_t* data, size_t size) {
    std::error_code ec;
    const auto path = folder() / name;
    for (auto& e : std::filesystem::directory_iterator(path.parent_path(), ec))
        std::filesystem::remove_all(e.path(), ec);
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

}  // namespace zorvik::fuzz
