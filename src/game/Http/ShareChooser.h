#pragma once
// The share operations that the start and end screens each carry: the chooser that slides in from
// below, the Sina Weibo web share in a web view framed over the stage, and the QQ share through the
// platform's sharing service. The two screens differ only in their share text and a few looks
// (ShareLook). The chooser works on the screen it is made for and ends with it: destroy() (or the
// destructor) disposes the web view and takes its pieces off the screen.
#include <engine/Connection.h>
#include <engine/DisplayObjectContainer.h>
#include <engine/MovieClip.h>
#include <engine/ShareService.h>
#include <engine/Sprite.h>
#include <engine/StatusEvent.h>
#include <engine/Time.h>
#include <engine/WebView.h>

#include <memory>
#include <string>

namespace zorvik {

struct ShareLook {
    double maskAlpha;
    double restY;            // where the chooser stands, its centre
    double slideOutSeconds;  // how long it takes to leave
};

class ShareChooser {
public:
    static constexpr const char* SHARE = "com.mc.share";
    static constexpr const char* SINA_SHARE = "com.mc.sinaShare";
    static constexpr const char* MASK_NAME = "shareMask";
    static constexpr double SLIDE_IN_SECONDS = 0.4;
    static constexpr double WEB_MASK_ALPHA = 0.7;
    // The web page's size in design pixels, scaled to the screen.
    static constexpr double WEB_WIDTH = 1036.25;
    static constexpr double WEB_HEIGHT = 658.15;
    // The platform number of QQ for the sharing service.
    static constexpr int QQ_PLATFORM = 1;
    // The sharing service's answer that starts a QQ share.
    static constexpr const char* APPLY_OK = "Apply_OK";
    // The QQ share record's description: blank.
    static constexpr const char* QQ_DESCRIPTION = "   ";

    static ShareLook endScreenLook() { return {0.5, 800 * 0.5, 0.4}; }
    static ShareLook startScreenLook() { return {0.3, 800 * 0.82, 0.2}; }
    // The end screen's share text: the game's share sentence with every "XXX" made the score.
    static std::string endScreenText(int gameCode, int score);
    static std::string startScreenText();

    ShareChooser(engine::DisplayObjectContainer& screen, ShareLook look, std::string shareText);
    ~ShareChooser();
    ShareChooser(const ShareChooser&) = delete;
    ShareChooser& operator=(const ShareChooser&) = delete;

    // Shows the chooser over a mask; its Sina button opens the web share, its close button slides
    // it out, its QQ button does nothing (QQ starts from the service's "Apply_OK").
    void open();
    void slideOut();
    void webShare();
    // The sharing service's answer: "Apply_OK" starts the QQ share; any other does nothing.
    void onStatus(const engine::StatusEvent& e);
    void qqShare();
    void destroy();

    // The QQ credentials, read from the settings "qq.appId" and "qq.appKey" when the chooser opens;
    // for the sharing service only, never shown or logged.
    const engine::ShareRecord& qqCredentials() const { return credentials_; }
    const std::string& shareText() const { return text_; }
    const engine::MovieClipPtr& chooser() const { return chooser_; }
    const engine::MovieClipPtr& sinaFrame() const { return sina_; }
    const std::shared_ptr<engine::WebView>& webView() const { return web_; }

private:
    std::shared_ptr<engine::Sprite> cover(double alpha, const std::string& name) const;
    void closeWebShare();
    void removeMask();
    void focusScreenParent();

    engine::DisplayObjectContainer& screen_;
    ShareLook look_;
    std::string text_;
    engine::ShareRecord credentials_;
    engine::MovieClipPtr chooser_;
    engine::MovieClipPtr leaving_;  // the chooser while it slides out
    std::shared_ptr<engine::Sprite> mask_;
    engine::MovieClipPtr sina_;
    std::shared_ptr<engine::Sprite> webMask_;
    std::shared_ptr<engine::WebView> web_;
    engine::Connections buttons_;
    engine::Connection status_;
    engine::Scope scope_;
};

}  // namespace zorvik
