/*
 * Builds the share page's address from the host setting and the current ShareContent values, and
 * gives an empty string when the host does not pass plainHost().
 */
#include "game/Http/Sina.h"

#include "game/Http/ShareContent.h"

#include <engine/Settings.h>

namespace zorvik {

namespace {
// Letters, digits, dots and dashes, then an optional ":port": nothing that could change the
// address's path, query or scheme.
bool plainHost(const std::string& host) {
    if (host.empty()) return false;
    const auto colon = host.find(':');
    // Without a colon this takes the whole string. With two, as in "a:1:2", the port part is "1:2"
    // and fails the digit check.
    const std::string name = host.substr(0, colon);
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
            return false;
    if (colon != std::string::npos) {
        const std::string port = host.substr(colon + 1);
        // The length and the digits are checked, not the value, so 99999 passes.
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (c < '0' || c > '9') return false;
    }
    return true;
}
}  // namespace

std::string Sina::url() {
    const std::string host = engine::settings().get(HOST_SETTING);
    if (!plainHost(host)) return "";
    std::string u = "https://" + host + PATH;
    // The ShareContent getters used here encode their values already; encoding them again would
    // turn each "%" into "%25".
    u += "?url=" + ShareContent::url();
    u += "&type=button";
    u += "&language=zh_cn";
    u += "&default_text=" + ShareContent::desc();
    u += "&title=" + ShareContent::summary();
    u += "&source=" + ShareContent::site();
    const auto pics = ShareContent::pics();
    // pics() gives the address as set, so it is encoded here.
    if (!pics.empty()) u += "&pic=" + ShareContent::encodeComponent(pics.front());
    return u;
}

}  // namespace zorvik
