#pragma once
// Breaking text into lines: at line breaks always, and with word wrap at spaces and between CJK
// characters (never before closing punctuation), splitting a word only when it is wider than a line.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// Decodes the code point at `i` and moves `i` past it; a malformed byte gives U+FFFD.
uint32_t nextCodePoint(std::string_view s, size_t& i);
size_t codePointCount(std::string_view s);
// Valid UTF-8 only: malformed bytes dropped, and control characters too (newlines kept if asked).
std::string cleanText(std::string_view s, bool keepNewlines);

struct LayoutLine {
    size_t start = 0;  // byte range in the text, line break excluded
    size_t end = 0;
    double width = 0;  // without trailing spaces
};

using Measure = std::function<double(std::string_view)>;
std::vector<LayoutLine> breakLines(const std::string& text, bool wrap, double maxWidth, const Measure& measure);

}  // namespace engine::detail
