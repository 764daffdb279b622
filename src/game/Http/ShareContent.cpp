/*
 * Holds the shared text and the installation's addresses, and turns them into values for a query.
 * Addresses are read from the settings at each call, so a changed setting shows in the next share.
 * The encoded getters all pass through encodeComponent(), while _site() and pics() give plain
 * values that a caller must encode before putting them in a query.
 */
#include "game/Http/ShareContent.h"

#include <engine/Settings.h>

namespace zorvik {

namespace {
constexpr const char* SITE_SETTING = "share.siteUrl";
constexpr const char* PICTURE_SETTING = "share.pictureUrl";

bool unreserved(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    switch (c) {
        case '-':
        case '_':
        case '.':
        case '!':
        case '~':
        case '*':
        case '\'':
        case '(':
        case ')':
            return true;
        default:
            return false;
    }
}

// Gives 0 to 15 for a hex digit of either case, and -1 for any other character.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::string ShareContent::_site() { return engine::settings().get(SITE_SETTING); }

std::string ShareContent::url() { return encodeComponent(_site()); }
std::string ShareContent::title() { return encodeComponent(TITLE); }
std::string ShareContent::desc() { return encodeComponent(_desc); }
std::string ShareContent::summary() { return encodeComponent(_summary); }
std::string ShareContent::site() { return encodeComponent(_site()); }

std::vector<std::string> ShareContent::pics() {
    std::string pic = engine::settings().get(PICTURE_SETTING);
    if (pic.empty()) return {};
    return {pic};
}

std::string ShareContent::encodeComponent(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // Unsigned bytes matter here: a negative char shifted right would index before HEX. The first
    // character of TITLE has the bytes E3 80 8A and becomes "%E3%80%8A".
    for (unsigned char c : text) {
        if (unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string ShareContent::decodeComponent(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a "%4" at the end is copied as it stands. "%41"
        // gives 4 * 16 + 1 = 65, the letter A.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace zorvik
