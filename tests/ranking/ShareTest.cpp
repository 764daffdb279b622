// Sharing: the Sina Weibo share address, the chooser, the web share and the QQ share record.
#include "../support/Drawn.h"
#include "game/Http/ShareChooser.h"
#include "game/Http/ShareContent.h"
#include "game/Http/Sina.h"

#include "../shell/TempDir.h"

#include <engine/Library.h>
#include <engine/Settings.h>
#include <engine/Store.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvik {
namespace {

using Query = std::vector<std::pair<std::string, std::string>>;

// Splits an address's query into its decoded name=value pairs, in order.
Query queryOf(const std::string& url) {
    Query out;
    const auto q = url.find('?');
    if (q == std::string::npos) return out;
    std::string rest = url.substr(q + 1);
    size_t start = 0;
    // The bound includes the end of the string, so a trailing '&' still yields a last, empty pair:
    // "a=1&" gives a=1 and then an empty name with an empty value. An address ending in '?' gives
    // that empty pair alone.
    while (start <= rest.size()) {
        const size_t amp = rest.find('&', start);
        const std::string pair = rest.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const size_t eq = pair.find('=');
        // Cutting comes before decoding, so an encoded '&' or '=' inside a value cannot split it.
        // Only the first '=' separates, and a part without one becomes a name with an empty value.
        out.emplace_back(ShareContent::decodeComponent(pair.substr(0, eq)),
                         eq == std::string::npos ? "" : ShareContent::decodeComponent(pair.substr(eq + 1)));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

// Gives every test its own data directory, a headless runtime, fixed share settings and a factory
// of scripted web views that record which addresses they were asked to load.
struct ShareTest : ::testing::Test {
    testing::TempDir dir;
    // Optional so that a test can call start() again and replace the runtime with one of another
    // size.
    std::optional<engine::testing::Headless> h;
    // Holds every view the factory made, oldest first. The shared ownership keeps a view readable
    // after the chooser has let go of it, which the disposed() checks depend on.
    std::vector<std::shared_ptr<engine::ScriptedWebView>> views;

    void SetUp() override {
        engine::LocalStore::setDataDir(dir.str());
        start({});
    }
    // Everything set here is set again on each call, so a second start() in a test leaves only the
    // runtime options different. The list of views is not emptied.
    void start(engine::RuntimeOptions o) {
        h.reset();
        h.emplace(o);
        engine::library().setRoot(ZORVIK_ASSETS_DIR);
        auto& s = engine::settings();
        s.set("share.sinaHost", "service.weibo.example");
        // The site address has its own '?', '=' and '&', and the picture address below has a
        // space. Both come back intact only if they are encoded as query values.
        s.set("share.siteUrl", "https://zorvik.example/play?from=share&lang=zh");
        s.set("share.pictureUrl", "https://zorvik.example/pic/chick 1.png");
        // These texts are static and outlive a test, so they are put back to the default to keep
        // one test's sentence out of the next.
        ShareContent::_desc = ShareContent::_summary = ShareContent::DEFAULT_TEXT;
        engine::setWebViewFactory([this] {
            views.push_back(std::make_shared<engine::ScriptedWebView>());
            return views.back();
        });
    }
    // The factory captures this fixture, so it must be cleared before the fixture is destroyed.
    void TearDown() override { engine::setWebViewFactory(nullptr); }
};

TEST_F(ShareTest, TheSinaAddressCarriesEveryValueEncodedAndDecodesBack) {
    // Mixes multi-byte characters with the ones that have a meaning in a query: '&', '?', '=',
    // '#', '%' and the space.
    const std::string text = "我得了 37 分 & 你呢? a=b #zorvik 100%";
    ShareContent::_desc = ShareContent::_summary = text;
    const std::string url = Sina::url();
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(url.rfind("https://service.weibo.example/share/share.php?", 0), 0u) << url;
    // Nothing but the query's own separators: no raw '#', no second '?', no spaces, ASCII only.
    const std::string query = url.substr(url.find('?') + 1);
    // Checks the raw bytes before any decoding. The casts matter where char is signed: a UTF-8
    // byte above 0x7f would then be negative and slip under the upper bound.
    for (char c : query) {
        EXPECT_NE(c, '#');
        EXPECT_NE(c, '?');
        EXPECT_NE(c, ' ');
        EXPECT_GT(static_cast<unsigned char>(c), 0x20);
        EXPECT_LT(static_cast<unsigned char>(c), 0x7f);
    }
    // The comparison covers order as well as content. The site address is sent twice, as url and
    // source, and so is the text, as default_text and title.
    const Query expected = {{"url", "https://zorvik.example/play?from=share&lang=zh"},
                            {"type", "button"},
                            {"language", "zh_cn"},
                            {"default_text", text},
                            {"title", text},
                            {"source", "https://zorvik.example/play?from=share&lang=zh"},
                            {"pic", "https://zorvik.example/pic/chick 1.png"}};
    EXPECT_EQ(queryOf(url), expected);
    // title() returns the encoded form, so it must be decoded before it is shown or compared as
    // plain text.
    EXPECT_EQ(ShareContent::title(), ShareContent::encodeComponent("《Zorvik》"));
    EXPECT_EQ(ShareContent::decodeComponent(ShareContent::title()), "《Zorvik》");
}

TEST_F(ShareTest, NoPictureNoPicKeyAndNoUsableHostNoAddress) {
    // With no picture the pic key is left out altogether rather than sent empty: seven pairs
    // become six, and source is the last.
    engine::settings().set("share.pictureUrl", "");
    auto q = queryOf(Sina::url());
    ASSERT_EQ(q.size(), 6u);
    EXPECT_EQ(q.back().first, "source");
    // None of these is a bare host with an optional numeric port: one is empty, the others carry a
    // path and query, a user part, a port with a letter, or a scheme. Each gives an empty address.
    for (const char* host : {"", "evil.example/phish?x=", "user@host", "host:80x", "https://h"}) {
        SCOPED_TRACE(host);
        engine::settings().set("share.sinaHost", host);
        EXPECT_EQ(Sina::url(), "");
    }
    // A numeric port is accepted and kept in the address.
    engine::settings().set("share.sinaHost", "127.0.0.1:8443");
    EXPECT_EQ(Sina::url().rfind("https://127.0.0.1:8443/share/share.php?url=", 0), 0u);
}

TEST_F(ShareTest, TheEndScreenTextHoldsTheScore) {
    const std::string text = ShareChooser::endScreenText(10001, 37);
    EXPECT_NE(text.find("37"), std::string::npos) << text;
    // A leftover XXX would mean that the score never took its place in the sentence.
    EXPECT_EQ(text.find("XXX"), std::string::npos) << text;
    // A code with no share sentence (the duel, the coming-soon card) shares the invitation.
    EXPECT_EQ(ShareChooser::endScreenText(10016, 5), ShareContent::DEFAULT_TEXT);
}

TEST_F(ShareTest, TwoWebSharesInARowEachCarryTheirOwnText) {
    auto screen = std::make_shared<engine::Sprite>();
    h->stage().addChild(screen);
    // The chooser is local to the loop body, so the first one is destroyed before the second is
    // made. The checks after the loop rely on that destruction to dispose the views and clear the
    // screen.
    for (int score : {37, 80}) {
        ShareChooser share(*screen, ShareChooser::endScreenLook(), ShareChooser::endScreenText(10001, score));
        share.webShare();
        ASSERT_FALSE(views.empty());
        // Exactly one address per view: a second share that reused the first view would make this
        // 2.
        ASSERT_EQ(views.back()->loaded().size(), 1u);
        const auto q = queryOf(views.back()->loaded().front());
        // Counted rather than just found, because a parameter carried over from the first share
        // would show up as a second pic in the next pass.
        int pics = 0;
        std::string desc;
        for (auto& [k, v] : q) {
            if (k == "pic") ++pics;
            if (k == "default_text") desc = v;
        }
        EXPECT_EQ(pics, 1);
        EXPECT_EQ(desc, share.shareText());
        EXPECT_NE(desc.find(std::to_string(score)), std::string::npos);
    }
    // Each chooser ended with its screen's use of it: web views disposed, nothing left behind.
    EXPECT_TRUE(views[0]->disposed());
    EXPECT_TRUE(views[1]->disposed());
    EXPECT_EQ(screen->numChildren(), 0);
}

TEST_F(ShareTest, TheWebViewCoversThePageAreaInScreenPixels) {
    start({1920, 1200});
    auto game = std::make_shared<engine::Sprite>();  // the game, scaled to the screen
    // The screen sits under a scaled parent, so local coordinates and stage pixels differ and the
    // viewport has to be converted.
    game->setScale(1.5);
    h->stage().addChild(game);
    auto screen = std::make_shared<engine::Sprite>();
    game->addChild(screen);
    ShareChooser share(*screen, ShareChooser::startScreenLook(), ShareChooser::startScreenText());
    share.webShare();
    ASSERT_EQ(views.size(), 1u);
    const auto r = views[0]->viewport();
    // Both sizes include the scale: 1036.25 x 1.5 = 1554.375 and 658.15 x 1.5 = 987.225.
    EXPECT_DOUBLE_EQ(r.width, 1554.375);
    EXPECT_DOUBLE_EQ(r.height, 987.225);
    const auto corner = share.sinaFrame()->getChildByName("mc_StageWebView")->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(r.x, corner.x);
    EXPECT_DOUBLE_EQ(r.y, corner.y);
    // The page is centred on x 640 and half its width is 518.125, so its left edge is at 121.875,
    // or 182.8125 after scaling.
    EXPECT_NEAR(r.x, (640 - 518.125) * 1.5, 1e-9);
    // The frame's close button disposes the page and takes the frame and its mask away.
    h->click(share.sinaFrame()->getChildByName("btn_close")->localToGlobal({0, 0}).x,
             share.sinaFrame()->getChildByName("btn_close")->localToGlobal({0, 0}).y);
    EXPECT_TRUE(views[0]->disposed());
    EXPECT_FALSE(share.sinaFrame());
    EXPECT_EQ(screen->numChildren(), 0);
}

TEST_F(ShareTest, TheChooserSlidesInAndItsButtonsWork) {
    auto screen = std::make_shared<engine::Sprite>();
    h->stage().addChild(screen);
    ShareChooser share(*screen, ShareChooser::endScreenLook(), ShareChooser::endScreenText(10001, 37));
    share.open();
    auto mask = screen->getChildByName(ShareChooser::MASK_NAME);
    ASSERT_TRUE(mask);
    auto clip = share.chooser();
    ASSERT_TRUE(clip);
    // The clip starts its own height below y 800 and slides up to 400.
    EXPECT_DOUBLE_EQ(clip->y(), 800 + clip->height());
    h->advance(400);
    EXPECT_DOUBLE_EQ(clip->x(), 640);
    EXPECT_DOUBLE_EQ(clip->y(), 400);
    // The position alone would also be right for a clip that draws nothing, so its pixels are
    // counted too.
    EXPECT_GT(zorvik::testing::pixelsDrawnBy(*h, *clip), 10000) << "the chooser, slid in";
    h->savePng("share");

    // QQ does nothing by itself.
    auto at = [&](const char* name) { return clip->getChildByName(name)->localToGlobal({0, 0}); };
    // The chooser stays open and nothing is shared, because the QQ share waits for the service's
    // status event.
    h->click(at("btn_qq").x, at("btn_qq").y);
    EXPECT_TRUE(share.chooser());
    EXPECT_FALSE(engine::shareService().lastShare());
    // Sina: the mask goes, the chooser slides out, the web share opens.
    h->click(at("btn_sina").x, at("btn_sina").y);
    // The mask goes and the web frame opens at once, while the clip is still on its way out; it
    // leaves the display only during the 400 ms below.
    EXPECT_FALSE(screen->getChildByName(ShareChooser::MASK_NAME));
    ASSERT_TRUE(share.sinaFrame());
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->loaded().size(), 1u);
    h->advance(400);
    EXPECT_FALSE(clip->parent());
    // Ends this chooser by hand, since it is still in scope when the next one opens on the same
    // screen.
    share.destroy();
    EXPECT_TRUE(views[0]->disposed());
    EXPECT_EQ(screen->numChildren(), 0);

    // Close: the chooser slides out over the start screen's time and takes its mask with it.
    ShareChooser start(*screen, ShareChooser::startScreenLook(), ShareChooser::startScreenText());
    start.open();
    h->advance(400);
    auto c2 = start.chooser();
    EXPECT_DOUBLE_EQ(c2->y(), 656);
    auto close = c2->getChildByName("btn_close")->localToGlobal({0, 0});
    h->click(close.x, close.y);
    // The clip is still on display 199 ms after the click and gone 20 ms later, so the slide out
    // ends between the two.
    h->advance(199);
    EXPECT_TRUE(c2->parent());
    h->advance(20);
    EXPECT_FALSE(c2->parent());
    EXPECT_EQ(screen->numChildren(), 0);
}

TEST_F(ShareTest, TheServicesGoAheadStartsTheQQShare) {
    auto service = std::make_shared<engine::ScriptedShareService>();
    engine::setShareService(service);
    engine::settings().set("qq.appId", "100000001");
    auto screen = std::make_shared<engine::Sprite>();
    h->stage().addChild(screen);
    ShareChooser share(*screen, ShareChooser::endScreenLook(), ShareChooser::endScreenText(10001, 37));
    share.open();
    EXPECT_EQ(share.qqCredentials()["app_id"], "100000001");
    // A status with another code must not start a share; only the APPLY_OK below does.
    service->dispatchEvent(engine::StatusEvent("Apply_Erro", ""));
    EXPECT_FALSE(service->lastShare());
    service->dispatchEvent(engine::StatusEvent(ShareChooser::APPLY_OK, ""));
    ASSERT_TRUE(service->lastShare());
    EXPECT_EQ(service->lastPlatform(), ShareChooser::QQ_PLATFORM);
    // Unlike the Sina address, the record holds plain, unencoded text.
    const engine::ShareRecord expected{
        {"title", "《Zorvik》"},     {"titleUrl", "https://zorvik.example/play?from=share&lang=zh"},
        {"text", share.shareText()}, {"imageUrl", "https://zorvik.example/pic/chick 1.png"},
        {"site", "《Zorvik》"},      {"siteUrl", "https://zorvik.example/play?from=share&lang=zh"},
        {"description", "   "}};
    EXPECT_EQ(*service->lastShare(), expected);
    // The record holds no credential.
    EXPECT_EQ(service->lastShare()->dump().find("100000001"), std::string::npos);
    h->advance(400);
    EXPECT_FALSE(share.chooser());
    EXPECT_EQ(screen->numChildren(), 0);
}

}  // namespace
}  // namespace zorvik
