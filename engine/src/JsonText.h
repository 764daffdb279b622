#pragma once
// Checks on JSON text from disk before it reaches the parser, which recurses once per level of
// nesting and rejects a whole document for one bad byte inside a string.
#include <cstddef>
#include <string>

namespace engine::detail {

// Documents nested deeper than this are refused (our own files go three or four levels deep).
constexpr int MAX_JSON_DEPTH = 64;

// The deepest nesting of arrays and objects in `text`, brackets inside strings not counted.
int jsonDepth(const std::string& text);

// Replaces every byte that is not part of a valid UTF-8 sequence with U+FFFD; gives the number of
// bytes replaced.
std::size_t repairUtf8(std::string& text);

}  // namespace engine::detail
