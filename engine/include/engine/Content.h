#pragma once
// Documents compiled into the binary at build time (cmake/Embed.cmake); no file is looked up at run
// time.
#include <pugixml.hpp>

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

// The bytes of an embedded file; throws std::runtime_error naming the file when it was not embedded.
std::string_view require(std::string_view name);
// An embedded UTF-8 text without its byte-order mark, if it has one. Throws std::runtime_error when
// the file is missing or is not valid UTF-8 (with the byte offset of the first bad sequence).
std::string text(std::string_view name);
// An embedded XML document, parsed. Throws std::runtime_error when the file is missing or is not
// well-formed XML (with the parser's description and offset).
pugi::xml_document xml(std::string_view name);

}  // namespace engine::content
