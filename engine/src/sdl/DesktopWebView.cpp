// The desktop stand-in for the web view: the system browser shows the page.
#include <SDL.h>
#include <engine/WebView.h>

#include <cstdio>

namespace engine {

namespace {

class DesktopWebView : public WebView {
public:
    void setViewport(const Rectangle& r) override { viewport_ = r; }
    Rectangle viewport() const override { return viewport_; }
    void loadURL(const std::string& url) override {
        if (!openable(url)) {
            std::fprintf(stderr, "zorvik: the web view opens only http and https addresses\n");
            return;
        }
        if (SDL_OpenURL(url.c_str()) != 0)
            std::fprintf(stderr, "zorvik: cannot open the browser: %s\n", SDL_GetError());
    }
    // The browser's page is the player's; there is nothing of ours to close.
    void dispose() override {}

private:
    Rectangle viewport_;
};

}  // namespace

std::shared_ptr<WebView> makeDesktopWebView() { return std::make_shared<DesktopWebView>(); }

}  // namespace engine
