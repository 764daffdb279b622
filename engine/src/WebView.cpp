/*
 * Decides which addresses may be opened and makes web views through a factory held as a service of
 * the current runtime, so replacing the factory changes what later makeWebView calls give.
 */
#include <engine/Runtime.h>
#include <engine/WebView.h>

#include <algorithm>
#include <cctype>

#include "ServiceSlot.h"

namespace engine {

bool WebView::openable(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return false;
    // A host must follow, and nothing that a launcher could read as another argument or line.
    if (url.compare(colon, 3, "://") != 0 || url.size() <= colon + 3) return false;
    // Taken as unsigned, UTF-8 bytes from 0x80 up pass; as negative chars they would count as
    // below 0x20.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

namespace {
struct WebViewFactory {
    std::function<std::shared_ptr<WebView>()> make;
};
struct MakeFactory {
    std::shared_ptr<WebViewFactory> operator()(Runtime& rt) const {
        auto f = std::make_shared<WebViewFactory>();
        if (rt.options().headless) f->make = [] { return std::make_shared<ScriptedWebView>(); };
        else f->make = [] { return makeDesktopWebView(); };
        return f;
    }
};
using FactorySlot = detail::ServiceSlot<WebViewFactory, MakeFactory>;
}  // namespace

std::shared_ptr<WebView> makeWebView() { return Runtime::current().service<FactorySlot>().impl->make(); }

// An empty factory makes the next makeWebView throw std::bad_function_call.
void setWebViewFactory(std::function<std::shared_ptr<WebView>()> factory) {
    Runtime::current().service<FactorySlot>().impl->make = std::move(factory);
}

}  // namespace engine
