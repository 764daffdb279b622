#pragma once
// What the game shares: the site's address, the title, the share text and summary, the pictures.
// The addresses belong to the installation (settings "share.siteUrl" and "share.pictureUrl", empty
// unless set). The getters give their value percent-encoded as a URI component, ready to stand as
// one value of a query.
#include <string>
#include <vector>

namespace zorvik {

class ShareContent {
public:
    ShareContent() = delete;

    static constexpr const char* TITLE = "《Zorvik》";
    static constexpr const char* DEFAULT_TEXT =
        "Come and play Zorvik with the chicks: fifteen little games are waiting for you!";

    // The share text and summary; the screens set both before each web share.
    static inline std::string _desc = DEFAULT_TEXT;
    static inline std::string _summary = DEFAULT_TEXT;

    // The site's address as set (shown as the source of a share).
    static std::string _site();

    static std::string url();
    static std::string title();
    static std::string desc();
    static std::string summary();
    static std::string site();
    // The picture addresses as set: one, or none when the setting is empty.
    static std::vector<std::string> pics();

    // Every byte outside A-Z a-z 0-9 - _ . ! ~ * ' ( ) becomes a %XX escape of its UTF-8 byte.
    static std::string encodeComponent(const std::string& text);
    // The inverse; a malformed escape stays as it is.
    static std::string decodeComponent(const std::string& text);
};

}  // namespace zorvik
