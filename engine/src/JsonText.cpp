#include "JsonText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace engine::detail {

int jsonDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

namespace {
// Length of the valid UTF-8 sequence starting at `i`, or 0.
std::size_t sequenceAt(const std::string& s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    if (c < 0x80) return 1;
    std::size_t n;
    unsigned lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;  // no overlong forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return n;
}
}  // namespace

std::size_t repairUtf8(std::string& text) {
    std::size_t bad = 0;
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceAt(text, i);
        if (n == 0) {
            if (bad == 0) out.assign(text, 0, i);
            ++bad;
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (bad > 0) out.append(text, i, n);
        i += n;
    }
    if (bad > 0) text = std::move(out);
    return bad;
}

}  // namespace engine::detail

namespace engine::detail {

namespace {
bool isNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }
bool isWordChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

std::size_t nullNonFiniteNumbers(std::string& text) {
    std::size_t found = 0;
    std::string out;
    std::size_t copied = 0;  // text[0, copied) is in `out` once something was found
    const auto replace = [&](std::size_t from, std::size_t to) {
        if (found++ == 0) out.reserve(text.size());
        out.append(text, copied, from - copied);
        out += "null";
        copied = to;
    };
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            ++i;
            continue;
        }
        if (c == '"') {
            inString = true;
            ++i;
            continue;
        }
        const bool signedWord =
            (c == '-' || c == '+') && i + 1 < text.size() && (text[i + 1] == 'I' || text[i + 1] == 'N');
        if (signedWord || c == 'N' || c == 'I') {
            std::size_t end = i + (signedWord ? 1 : 0);
            while (end < text.size() && isWordChar(text[end])) ++end;
            const std::string word = text.substr(i + (signedWord ? 1 : 0), end - i - (signedWord ? 1 : 0));
            if (word == "NaN" || word == "Infinity") replace(i, end);
            i = end;
            continue;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            bool exponent = false;
            while (end < text.size() && isNumberChar(text[end])) {
                exponent = exponent || text[end] == 'e' || text[end] == 'E';
                ++end;
            }
            // Only an exponent or some three hundred digits can take a number past a double's range;
            // the parser judges whether the token is a number at all.
            if (exponent || end - i > 300) {
                const std::string token = text.substr(i, end - i);
                char* stop = nullptr;
                const double v = std::strtod(token.c_str(), &stop);
                if (stop == token.c_str() + token.size() && std::isinf(v)) replace(i, end);
            }
            i = end;
            continue;
        }
        if (isWordChar(c)) {
            // true, false, null and stray words go to the parser as they are.
            while (i < text.size() && isWordChar(text[i])) ++i;
            continue;
        }
        ++i;
    }
    if (found > 0) {
        out.append(text, copied, std::string::npos);
        text = std::move(out);
    }
    return found;
}

namespace {
using json = nlohmann::json;

// Builds the document as nlohmann's own DOM parser does, but drops the value of a key already seen
// in the same object instead of letting it replace the first one; at the top of the document such
// values are kept aside, in order.
class FirstKeyBuilder {
public:
    json root;
    RepeatedKeys repeated;
    bool failed = false;

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return put(v); }
    bool string(json::string_t& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        if (skipDepth_ > 0) return true;
        if (stack_.back()->contains(k)) {
            ++repeated.count;
            if (stack_.size() == 1) later_ = &repeated.laterAtTop[k].emplace_back();
            else skipNext_ = true;
        } else {
            key_ = std::move(k);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const json::exception&) {
        failed = true;
        return false;
    }

private:
    // Puts a value where the parser stands; gives where it went.
    json* place(json&& v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        if (later_) {
            json* slot = std::exchange(later_, nullptr);
            *slot = std::move(v);
            return slot;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        json& slot = top[key_];
        slot = std::move(v);
        return &slot;
    }
    bool put(json&& v) {
        if (skipDepth_ > 0) return true;
        if (skipNext_) {
            skipNext_ = false;
            return true;
        }
        place(std::move(v));
        return true;
    }
    bool open(json&& container) {
        if (skipDepth_ > 0 || skipNext_) {
            skipNext_ = false;
            ++skipDepth_;
            return true;
        }
        stack_.push_back(place(std::move(container)));
        return true;
    }
    bool close() {
        if (skipDepth_ > 0) --skipDepth_;
        else stack_.pop_back();
        return true;
    }

    std::vector<json*> stack_;
    json::string_t key_;
    json* later_ = nullptr;  // where the value of a repeated key at the top goes
    bool skipNext_ = false;  // the next value belongs to a repeated key inside the document
    int skipDepth_ = 0;      // inside the containers of a skipped value
};
}  // namespace

nlohmann::json parseKeepingFirstKeys(const std::string& text, RepeatedKeys& repeated) {
    FirstKeyBuilder builder;
    bool ok = false;
    try {
        ok = json::sax_parse(text, &builder, json::input_format_t::json, true);
    } catch (const json::exception&) {
        ok = false;
    }
    repeated = std::move(builder.repeated);
    if (!ok || builder.failed) return json(json::value_t::discarded);
    return std::move(builder.root);
}

}  // namespace engine::detail
