/*
 * Puts a share chooser over a screen and leads from it to one of two shares: its Sina button swaps
 * it for a web page in a frame, and the sharing service's answer sends the same text to QQ.
 * slideOut() moves the clip from chooser_ to leaving_, so a new chooser can open while the old one
 * is still on its way out. Callbacks that use this object hang on status_, buttons_ and scope_,
 * and destroy() ends all three before it takes the pieces down.
 */
#include "game/Http/ShareChooser.h"

#include "game/Http/ShareContent.h"
#include "game/Http/Sina.h"
#include "game/model/xml/GameXml.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Settings.h>
#include <engine/Stage.h>

namespace zorvik {

namespace {
constexpr const char* SCORE_MARK = "XXX";

// The search resumes after the inserted text, so a replacement that contained the mark would not
// be replaced again. With "XXX-XXX" and 42, the first hit at 0 gives "42-XXX", the search goes on
// from 2 and finds the next at 3.
void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// A press on a button plays the button sound, then acts.
engine::Connection onClick(const engine::DisplayObjectPtr& button, std::function<void()> act) {
    // A clip without the named button gives an empty connection, so the rest of the clip still
    // works.
    if (!button) return {};
    return button->addEventListener(engine::MouseEvent::CLICK, [act = std::move(act)](engine::Event&) {
        SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1);
        act();
    });
}
}  // namespace

std::string ShareChooser::endScreenText(int gameCode, int score) {
    auto info = GameXml::getInstance().getGameInfo(gameCode);
    // An unknown game code or a game without its own sentence falls back to the default text,
    // which holds no mark and so stays as it is.
    std::string text = info && !info->shareText.empty() ? info->shareText : ShareContent::DEFAULT_TEXT;
    replaceAll(text, SCORE_MARK, std::to_string(score));
    return text;
}

std::string ShareChooser::startScreenText() { return ShareContent::DEFAULT_TEXT; }

ShareChooser::ShareChooser(engine::DisplayObjectContainer& screen, ShareLook look, std::string shareText)
    : screen_(screen), look_(look), text_(std::move(shareText)) {
    // Held apart from buttons_, because slideOut() clears those and the service's answer must
    // still be heard afterwards.
    status_ = engine::shareService().on<engine::StatusEvent>(engine::StatusEvent::STATUS,
                                                             [this](engine::StatusEvent& e) { onStatus(e); });
}

ShareChooser::~ShareChooser() { destroy(); }

// Returns a filled sprite that is not yet on display; the caller adds it before the clip that is
// to stand above it.
std::shared_ptr<engine::Sprite> ShareChooser::cover(double alpha, const std::string& name) const {
    auto s = std::make_shared<engine::Sprite>();
    s->graphics().beginFill(0x000000, alpha);
    s->graphics().drawRect(0, 0, GlobalVars::BACK_WIDTH, GlobalVars::BACK_HEIGHT);
    s->graphics().endFill();
    s->setName(name);
    return s;
}

void ShareChooser::open() {
    if (chooser_) return;  // already showing
    auto& s = engine::settings();
    credentials_ = engine::ShareRecord{{"app_id", s.get("qq.appId")}, {"app_key", s.get("qq.appKey")}};
    // The mask of an earlier chooser may still be up while that one slides out.
    removeMask();
    mask_ = cover(look_.maskAlpha, MASK_NAME);
    screen_.addChild(mask_);
    chooser_ = engine::library().make(SHARE);
    // Starts below the bottom edge by the clip's full height, out of sight, and rises to restY.
    chooser_->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT + chooser_->height());
    screen_.addChild(chooser_);
    scope_.tween(chooser_, SLIDE_IN_SECONDS, {{"y", look_.restY}});
    buttons_.clear();
    buttons_ += onClick(chooser_->getChildByName("btn_sina"), [this] {
        // The mask goes first, so slideOut() captures none and its end leaves the masks alone.
        removeMask();
        slideOut();
        webShare();
    });
    buttons_ += onClick(chooser_->getChildByName("btn_close"), [this] { slideOut(); });
    // The QQ button waits for the sharing service's go-ahead and does nothing itself.
}

void ShareChooser::slideOut() {
    if (!chooser_) return;
    auto clip = chooser_;
    auto mask = mask_;
    // Cleared at the start of the slide rather than its end: a second slideOut() returns at once,
    // and open() may already build a new chooser.
    chooser_.reset();
    buttons_.clear();
    // A clip still leaving from an earlier call is taken off now; its own tween end then finds
    // another clip in leaving_ and does not clear it.
    if (leaving_) leaving_->removeFromParent();
    leaving_ = clip;
    engine::TweenOptions o;
    o.onComplete = [this, clip, mask] {
        clip->removeFromParent();
        if (leaving_ == clip) leaving_.reset();
        // The mask it came with, unless the Sina button took it already or a new chooser brought
        // its own.
        if (mask && mask == mask_) removeMask();
        focusScreenParent();
    };
    scope_.tween(clip, look_.slideOutSeconds, {{"y", GlobalVars::BACK_HEIGHT + clip->height()}}, o);
}

void ShareChooser::webShare() {
    // Drops an earlier web view and frame first, since the fields hold one set.
    closeWebShare();
    webMask_ = cover(WEB_MASK_ALPHA, "sinaMask");
    screen_.addChild(webMask_);
    sina_ = engine::library().make(SINA_SHARE);
    sina_->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    screen_.addChild(sina_);

    web_ = engine::makeWebView();
    // Global coordinates depend on the frame's place on display, so this comes after addChild.
    // Without the marker child the frame's own origin serves as the corner.
    engine::Point corner = sina_->localToGlobal({0, 0});
    if (auto place = sina_->getChildByName("mc_StageWebView")) corner = place->localToGlobal({0, 0});
    double stageW = GlobalVars::BACK_WIDTH, stageH = GlobalVars::BACK_HEIGHT;
    if (auto* stage = sina_->stage()) stageW = stage->stageWidth(), stageH = stage->stageHeight();
    // The corner is already in stage coordinates; only the size needs scaling. On a stage twice
    // the design size in both directions the view is 2072.5 by 1316.3.
    web_->setViewport({corner.x, corner.y, WEB_WIDTH * stageW / GlobalVars::BACK_WIDTH,
                       WEB_HEIGHT * stageH / GlobalVars::BACK_HEIGHT});
    // Sina::url() reads these shared fields, so both must be set before it is called.
    ShareContent::_summary = text_;
    ShareContent::_desc = text_;
    const std::string url = Sina::url();
    // Without a share host set for this installation there is no page to load: the frame stays
    // with its close button.
    if (engine::WebView::openable(url)) web_->loadURL(url);
    buttons_ += onClick(sina_->getChildByName("btn_close"), [this] { closeWebShare(); });
}

// Each piece is checked on its own, so a call with nothing open, or a repeated one, does nothing.
void ShareChooser::closeWebShare() {
    if (web_) web_->dispose();
    web_.reset();
    if (sina_) sina_->removeFromParent();
    sina_.reset();
    if (webMask_) webMask_->removeFromParent();
    webMask_.reset();
}

void ShareChooser::onStatus(const engine::StatusEvent& e) {
    if (e.code == APPLY_OK) qqShare();
}

void ShareChooser::qqShare() {
    // Does nothing when no chooser is up, so the share goes out either way.
    slideOut();
    const auto pics = ShareContent::pics();
    const std::string site = ShareContent::_site();
    engine::ShareRecord record{{"title", ShareContent::TITLE},
                               {"titleUrl", site},
                               {"text", text_},
                               {"imageUrl", pics.empty() ? std::string() : pics.front()},
                               {"site", ShareContent::TITLE},
                               {"siteUrl", site},
                               {"description", QQ_DESCRIPTION}};
    engine::shareService().share(QQ_PLATFORM, std::move(record));
}

void ShareChooser::removeMask() {
    if (mask_) mask_->removeFromParent();
    mask_.reset();
}

void ShareChooser::focusScreenParent() {
    // The slide may end after the screen has left the stage; there is then no focus to set.
    auto* stage = screen_.stage();
    if (!stage) return;
    if (auto parent = screen_.parentPtr()) stage->setFocus(parent);
}

// May run twice, once by the owner and again from the destructor. Clearing scope_ stops the slide
// whose end would have removed the leaving clip, so that clip is removed here by hand.
void ShareChooser::destroy() {
    status_.disconnect();
    buttons_.clear();
    scope_.clear();
    closeWebShare();
    if (chooser_) chooser_->removeFromParent();
    chooser_.reset();
    if (leaving_) leaving_->removeFromParent();
    leaving_.reset();
    removeMask();
}

}  // namespace zorvik
