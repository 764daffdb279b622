#pragma once
// Documents compiled into the binary at build time (cmake/Embed.cmake); no file is looked up at run
// time.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::content {

// Made by the generated sources, one per embedded file.
struct Registration {
    Registration(const char* name, const unsigned char* data, std::size_t size);
};

// The bytes of an embedded file by its file name ("gameList.xml"), if it was embedded.
std::optional<std::string_view> find(std::string_view name);
// Names of everything embedded, sorted.
std::vector<std::string> names();

}  // namespace engine::content
