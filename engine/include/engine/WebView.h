#pragma once
// A web page laid over the stage. The desktop has no embedded browser: its stand-in opens the
// address in the system browser (http and https addresses only) and keeps the viewport it is given;
// dispose does nothing there. Headless runs get a ScriptedWebView that records what it was asked.
#include <engine/Geometry.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebView {
public:
    virtual ~WebView() = default;
    // The page's area in screen pixels.
    virtual void setViewport(const Rectangle& screenPixels) = 0;
    virtual Rectangle viewport() const = 0;
    virtual void loadURL(const std::string& url) = 0;
    virtual void dispose() = 0;

    // True for the addresses a web view opens: http and https.
    static bool openable(const std::string& url);
};

class ScriptedWebView : public WebView {
public:
    void setViewport(const Rectangle& r) override { viewport_ = r; }
    Rectangle viewport() const override { return viewport_; }
    void loadURL(const std::string& url) override { loaded_.push_back(url); }
    void dispose() override { disposed_ = true; }

    const std::vector<std::string>& loaded() const { return loaded_; }
    bool disposed() const { return disposed_; }

private:
    Rectangle viewport_;
    std::vector<std::string> loaded_;
    bool disposed_ = false;
};

std::shared_ptr<WebView> makeDesktopWebView();
// A web view for the current runtime: from the factory set below, else desktop in a window and
// scripted when headless.
std::shared_ptr<WebView> makeWebView();
void setWebViewFactory(std::function<std::shared_ptr<WebView>()> factory);

}  // namespace engine
