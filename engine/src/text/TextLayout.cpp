/*
 * Decodes and cleans UTF-8 and breaks text into lines for the text fields. The other functions
 * step through a string with nextCodePoint(), which moves forward even over malformed bytes, so
 * their loops end. Widths come from the caller's measure function, and lines are returned as byte
 * ranges into the caller's text.
 */
#include "TextLayout.h"

namespace engine::detail {

namespace {

// The ranges also take in CJK and fullwidth punctuation, so a break needs noLineStart() to agree
// as well.
bool isCjk(uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that never starts a line.
bool noLineStart(uint32_t c) {
    static const char32_t set[] = U"，。、；：！？）」』】》〉…・,.;:!?)]}%";
    // The loop also visits the literal's closing zero, which the test on x skips.
    for (char32_t x : set)
        if (x && x == c) return true;
    return false;
}

}  // namespace

// The caller must ensure i < s.size(). An error consumes one byte only, so decoding can resume at
// the next: C3 41 gives U+FFFD and then "A".
uint32_t nextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The first byte's high bits give the length; 0 marks a byte that cannot start a code point.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    static const uint32_t minFor[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses values written in more bytes than they need, surrogates, and values past Unicode's
    // end. C0 80, for example, decodes to 0, below the two-byte minimum of 0x80.
    if (c < minFor[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += len;
    return c;
}

size_t codePointCount(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) nextCodePoint(s, i);
    return n;
}

std::string cleanText(std::string_view s, bool keepNewlines) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const size_t at = i;
        const uint32_t c = nextCodePoint(s, i);
        // U+FFFD may also stand in the text itself, as the bytes EF BF BD; that one is kept, and
        // only the decoder's error result is dropped.
        if (c == 0xFFFD && !(i - at == 3 && s.substr(at, 3) == "\xEF\xBF\xBD")) continue;
        if (c == '\r' || c == '\n') {
            if (keepNewlines) out += '\n';
            // Takes CR LF as one break, so "a\r\nb" becomes "a\nb", or "ab" when newlines are not
            // kept.
            if (c == '\r' && i < s.size() && s[i] == '\n') ++i;
            continue;
        }
        if (c < 0x20 || c == 0x7F) {
            if (c == '\t') out += ' ';
            continue;
        }
        out.append(s.substr(at, i - at));
    }
    return out;
}

// Returns at least one line, even for empty text. Ranges keep the spaces at a line's end, but its
// width leaves them out.
std::vector<LayoutLine> breakLines(const std::string& text, bool wrap, double maxWidth, const Measure& measure) {
    std::vector<LayoutLine> lines;
    const std::string_view all(text);
    auto widthOf = [&](size_t a, size_t b) {
        while (b > a && all[b - 1] == ' ') --b;  // trailing spaces take no room
        return b > a ? measure(all.substr(a, b - a)) : 0.0;
    };
    size_t para = 0;
    while (para <= text.size()) {
        size_t paraEnd = text.find_first_of("\r\n", para);
        if (paraEnd == std::string::npos) paraEnd = text.size();
        if (!wrap) {
            lines.push_back({para, paraEnd, widthOf(para, paraEnd)});
        } else {
            // Greedy: a character that does not fit ends the line at the last break opportunity;
            // a word wider than the line is split between characters.
            size_t start = para, lastBreak = para, i = para;
            uint32_t prev = 0;
            while (i < paraEnd) {
                const size_t at = i;
                const uint32_t c = nextCodePoint(all, i);
                // A break falls before the current code point, after a space or beside a CJK
                // character, and never at the line's own start, which would give an empty line.
                if (at > start && c != ' ' && !noLineStart(c) && (prev == ' ' || isCjk(c) || isCjk(prev)))
                    lastBreak = at;
                if (widthOf(start, i) > maxWidth) {
                    // With 10 per character and room for 50, "ab cdef" overflows at "e" and breaks
                    // after the space, giving "ab " with width 20 and then "cdef".
                    if (lastBreak > start) {
                        lines.push_back({start, lastBreak, widthOf(start, lastBreak)});
                        start = lastBreak;
                    }
                    // Whatever moved to the new line may still be too wide. At the same widths
                    // "abcdefg" splits into "abcde" and "fg". Requiring at > start leaves at least
                    // one code point on a line, even when maxWidth is 0.
                    if (at > start && widthOf(start, i) > maxWidth) {
                        lines.push_back({start, at, widthOf(start, at)});
                        start = lastBreak = at;
                    }
                }
                prev = c;
            }
            lines.push_back({start, paraEnd, widthOf(start, paraEnd)});
        }
        if (paraEnd >= text.size()) break;
        para = paraEnd + ((text[paraEnd] == '\r' && paraEnd + 1 < text.size() && text[paraEnd + 1] == '\n') ? 2 : 1);
        // Text that ends in a line break gets an empty last line: "a\n" gives the ranges 0 to 1
        // and 2 to 2.
        if (para == text.size()) {
            lines.push_back({para, para, 0});
            break;
        }
    }
    return lines;
}

}  // namespace engine::detail
