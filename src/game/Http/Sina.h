#pragma once
// The address of Sina Weibo's web share page for what ShareContent holds now. The page's host is
// the installation's setting "share.sinaHost" (a host name, optionally with ":port"); without a
// usable host there is no address.
#include <string>

namespace zorvik {

class Sina {
public:
    Sina() = delete;

    static constexpr const char* HOST_SETTING = "share.sinaHost";
    static constexpr const char* PATH = "/share/share.php";

    // The https address with the query url, type, language, default_text, title, source and, when a
    // picture is set, pic; every value percent-encoded. Empty when the host setting is unset or is
    // not a plain host name.
    static std::string url();
};

}  // namespace zorvik
