#pragma once
// Checks on JSON text from disk before it reaches the parser, which recurses once per level of
// nesting, rejects a whole document for one bad byte inside a string or one number it cannot hold,
// and lets a repeated key silently replace the value read before it.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine::detail {

// Documents nested deeper than this are refused (our own files go three or four levels deep).
constexpr int MAX_JSON_DEPTH = 64;

// The deepest nesting of arrays and objects in `text`, brackets inside strings not counted.
int jsonDepth(const std::string& text);

// Replaces every byte that is not part of a valid UTF-8 sequence with U+FFFD; gives the number of
// bytes replaced.
std::size_t repairUtf8(std::string& text);

// Replaces every number beyond the range of a double (1e400) and every NaN, Infinity or -Infinity
// outside strings with null, so that each costs only the value it stands for; gives how many.
std::size_t nullNonFiniteNumbers(std::string& text);

// What parseKeepingFirstKeys found beside the document it gives.
struct RepeatedKeys {
    // Keys repeated within one object, at any depth: their later values are left out of the document.
    std::size_t count = 0;
    // The later values of keys repeated at the top of the document, in the order of the text.
    std::map<std::string, std::vector<nlohmann::json>> laterAtTop;
};

// Parses `text` like nlohmann::json::parse without exceptions (a discarded value when it is not
// JSON), except that a key repeated within one object keeps its first value.
nlohmann::json parseKeepingFirstKeys(const std::string& text, RepeatedKeys& repeated);

}  // namespace engine::detail
