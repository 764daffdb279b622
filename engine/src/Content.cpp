/*
 * Keeps a table of embedded byte blocks by name and hands them out raw, as checked UTF-8 text or
 * as parsed XML. Registration objects fill the table; find reports a missing name as an empty
 * optional, while require, and so text and xml, throws.
 */
#include <engine/Content.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

namespace engine::content {

namespace {
std::map<std::string, std::string_view, std::less<>>& table() {
    // Built on first use, so Registration objects in other source files can fill it during static
    // initialization whatever their order. std::less<> allows lookup by string_view without
    // building a string.
    static std::map<std::string, std::string_view, std::less<>> t;
    return t;
}
}  // namespace

Registration::Registration(const char* name, const unsigned char* data, std::size_t size) {
    // Only a view is stored, so `data` must outlive its use through the table. A repeated name
    // replaces the earlier entry.
    table()[name] = std::string_view(reinterpret_cast<const char*>(data), size);
}

std::optional<std::string_view> find(std::string_view name) {
    auto it = table().find(name);
    if (it == table().end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> names() {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (auto& [k, v] : table()) out.push_back(k);
    return out;
}

std::string_view require(std::string_view name) {
    auto bytes = find(name);
    if (!bytes) throw std::runtime_error("embedded content not found: " + std::string(name));
    return *bytes;
}

namespace {
// Offset of the first byte that does not start a well-formed UTF-8 sequence, or npos.
size_t firstBadUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        uint32_t cp = 0;
        // The lead byte gives the length and the first bits of the code point, and each following
        // byte adds six. For E2 82 AC, cp goes from 2 to 0x82 to 0x20AC.
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            return i;
        }
        // A sequence cut off by the end of the text is reported at its lead byte, before any byte
        // past the end is read.
        if (i + len > s.size()) return i;
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static const uint32_t minOf[] = {0, 0, 0x80, 0x800, 0x10000};
        // minOf is indexed by length: C0 80 decodes to 0, below the two-byte minimum 0x80, and is
        // refused.
        if (cp < minOf[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return i;
        i += len;
    }
    return std::string_view::npos;
}
}  // namespace

std::string text(std::string_view name) {
    std::string_view bytes = require(name);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (size_t bad = firstBadUtf8(bytes); bad != std::string_view::npos)
        throw std::runtime_error("embedded text " + std::string(name) + " is not valid UTF-8 at byte " +
                                 std::to_string(bad));
    return std::string(bytes);
}

pugi::xml_document xml(std::string_view name) {
    const std::string_view bytes = require(name);
    pugi::xml_document doc;
    // load_buffer parses its own copy, so the embedded bytes stay unchanged and the document does
    // not depend on them.
    const pugi::xml_parse_result result =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw std::runtime_error("embedded XML " + std::string(name) + " is not well-formed: " + result.description() +
                                 " at offset " + std::to_string(result.offset));
    return doc;
}

}  // namespace engine::content
