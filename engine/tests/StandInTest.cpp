// Desktop stand-ins for the phone's services: carrier extension, web view, sharing service.
#include <engine/Carrier.h>
#include <engine/ShareService.h>
#include <engine/Store.h>
#include <engine/WebView.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <engine/testing/TempDir.h>

namespace {

using engine::CarrierExtension;
using engine::ExitPrompt;
using engine::ScriptedCarrier;
using engine::StatusEvent;

// Keeps the (code, level) pairs in the order they arrive. The callback captures this, so a Heard
// must stay where it is while its connection is live; the tests declare it before the connection,
// which makes it the later of the two to be destroyed.
struct Heard {
    std::vector<std::pair<std::string, std::string>> statuses;
    engine::Connection listen(engine::EventDispatcher& d) {
        return d.on<StatusEvent>(StatusEvent::STATUS,
                                 [this](StatusEvent& e) { statuses.emplace_back(e.code, e.level); });
    }
};

using Statuses = std::vector<std::pair<std::string, std::string>>;

// Settings from an empty data folder, so the machine's own settings file cannot change answers.
struct IsolatedSettings {
    // The body runs after dir has been constructed, so the folder already has its path here. On
    // the way out, the destructor body moves the store off the folder before dir itself is
    // destroyed.
    IsolatedSettings() { engine::LocalStore::setDataDir(dir.str()); }
    ~IsolatedSettings() { engine::LocalStore::setDataDir(""); }
    engine::testing::TempDir dir;
};

// Holds the environment variable at one value for a scope, with null meaning not set at all. The
// destructor unsets the variable instead of putting back an earlier value, so two of these must
// not overlap.
struct SoundSetting {
    explicit SoundSetting(const char* v) {
        if (v) setenv("ZORVIK_SETTING_CARRIER_SOUND", v, 1);
        else unsetenv("ZORVIK_SETTING_CARRIER_SOUND");
    }
    ~SoundSetting() { unsetenv("ZORVIK_SETTING_CARRIER_SOUND"); }
};

// The answer carries the query's own code twice: with the setting at "off", querySound("snd")
// gives code "snd" and level "snd:no". Of the values listed, off, no and 0 turn sound off, and OFF
// shows that letter case does not matter there.
TEST(Carrier, SoundQueryIsAnsweredFromTheSettingAtTheNextTurn) {
    struct Case {
        const char* setting;
        const char* level;
    };
    const Case cases[] = {
        {nullptr, "snd:yes"}, {"", "snd:yes"},   {"on", "snd:yes"}, {"yes", "snd:yes"},
        {"off", "snd:no"},    {"OFF", "snd:no"}, {"no", "snd:no"},  {"0", "snd:no"},
    };
    IsolatedSettings isolated;
    engine::testing::Headless h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(unset)");
        SoundSetting s(c.setting);
        // The desktop stand-in and the scripted one's default give the same answer.
        for (auto ext :
             {engine::makeDesktopCarrier(), std::shared_ptr<CarrierExtension>(std::make_shared<ScriptedCarrier>())}) {
            // A fresh listener for each carrier, so the expected list holds exactly one pair and
            // an answer left from the other carrier cannot hide in it.
            Heard heard;
            auto conn = heard.listen(*ext);
            ext->init("", "");
            ext->querySound("snd");
            EXPECT_TRUE(heard.statuses.empty());  // never inside the call that asked
            h.advance(1);
            EXPECT_EQ(heard.statuses, (Statuses{{"snd", c.level}}));
        }
    }
}

// The setting is read twice with the same bad value: both reads must fall back to true, while the
// captured error output must mention the value a single time.
TEST(Carrier, AValueNeitherOnNorOffKeepsSoundOnAndIsReportedOnce) {
    IsolatedSettings isolated;
    SoundSetting s("loud");
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(engine::carrierSoundWanted());
    EXPECT_TRUE(engine::carrierSoundWanted());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("carrier.sound = \"loud\""), std::string::npos) << err;
    // The first and last positions of "loud" agree when it occurs once. They would also agree if
    // it were missing, so this check counts only together with the one above it.
    EXPECT_EQ(err.find("loud"), err.rfind("loud")) << "said once: " << err;
}

TEST(Carrier, ScriptedExitConfirmationAnswersWithTheGamesTexts) {
    engine::testing::Headless h;
    // The first string comes back as the status code and one of the last two as its level:
    // confirming gives {"exit", "确认退出"}, cancelling gives {"exit", "取消"}. The texts "Leave" and
    // "Stay" are not in any expected answer.
    const ExitPrompt prompt{"exit", "Leave?", "Really leave the game?", "Leave", "Stay", "确认退出", "取消"};
    struct Case {
        const char* what;
        ScriptedCarrier::ExitAnswer mode;
        // Empty when the test itself gives no answer; otherwise the value handed to answerExit
        // once the silent wait is over.
        std::optional<bool> answerLater;
        Statuses expected;
    };
    const Case cases[] = {
        {"confirmed at once", ScriptedCarrier::ExitAnswer::Confirm, std::nullopt, {{"exit", "确认退出"}}},
        {"cancelled at once", ScriptedCarrier::ExitAnswer::Cancel, std::nullopt, {{"exit", "取消"}}},
        {"no answer", ScriptedCarrier::ExitAnswer::Silent, std::nullopt, {}},
        {"answered by the test later", ScriptedCarrier::ExitAnswer::Silent, true, {{"exit", "确认退出"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ext = std::make_shared<ScriptedCarrier>();
        ext->setExitAnswer(c.mode);
        Heard heard;
        auto conn = heard.listen(*ext);
        ext->confirmExit(0, prompt);
        // Goes well past the single step an immediate answer needs, so that Silent is shown to
        // stay quiet and not merely to be slow.
        h.advance(100);
        if (c.answerLater) {
            EXPECT_TRUE(heard.statuses.empty());
            // The prompt is still open after the wait, so the late answer is accepted; its status
            // is looked for only after one more step.
            EXPECT_TRUE(ext->answerExit(*c.answerLater));
            h.advance(1);
        }
        EXPECT_EQ(heard.statuses, c.expected);
        EXPECT_EQ(ext->exitArguments(), std::vector<int>{0});
        // Must be an ASSERT, because the next line dereferences the stored prompt.
        ASSERT_TRUE(ext->lastExitPrompt());
        EXPECT_EQ(ext->lastExitPrompt()->message, prompt.message);
    }
}

// The setting is "off" on purpose: the Yes row must still answer "q:yes", which shows that a fixed
// answer overrides the setting, while FromSetting follows it and gives "q:no".
TEST(Carrier, ScriptedSoundAnswersAndSilence) {
    engine::testing::Headless h;
    SoundSetting s("off");
    const std::pair<ScriptedCarrier::SoundAnswer, Statuses> cases[] = {
        {ScriptedCarrier::SoundAnswer::Yes, {{"q", "q:yes"}}},
        {ScriptedCarrier::SoundAnswer::No, {{"q", "q:no"}}},
        {ScriptedCarrier::SoundAnswer::FromSetting, {{"q", "q:no"}}},
        {ScriptedCarrier::SoundAnswer::Silent, {}},
    };
    for (const auto& [mode, expected] : cases) {
        auto ext = std::make_shared<ScriptedCarrier>();
        ext->setSoundAnswer(mode);
        Heard heard;
        auto conn = heard.listen(*ext);
        ext->querySound("q");
        h.advance(100);
        EXPECT_EQ(heard.statuses, expected);
        // The query is recorded in Silent mode too, so a test can tell "asked but not answered"
        // from "never asked".
        EXPECT_EQ(ext->soundQueries(), std::vector<std::string>{"q"});
    }
}

TEST(Carrier, AnswerToADestroyedExtensionGoesNowhere) {
    IsolatedSettings isolated;
    // With the variable unset and an empty data folder, the surviving carrier falls back to sound
    // on, hence "k:yes" below.
    SoundSetting unset(nullptr);
    engine::testing::Headless h;
    auto gone = std::make_shared<ScriptedCarrier>();
    auto kept = std::make_shared<ScriptedCarrier>();
    Heard heard;
    auto conn = heard.listen(*kept);
    gone->setExitAnswer(ScriptedCarrier::ExitAnswer::Confirm);
    gone->querySound("q");
    gone->confirmExit(0, {});
    kept->querySound("k");
    // Drops the test's only reference while a sound answer and an exit answer are still due. The
    // order matters: both requests come before the reset, and time moves on only after it.
    gone.reset();
    // The answers queued for the destroyed one find nobody (AddressSanitizer watches for a
    // use after free); the live one is answered as usual.
    h.advance(100);
    EXPECT_EQ(heard.statuses, (Statuses{{"k", "k:yes"}}));
}

TEST(Carrier, HeadlessRuntimeHasAScriptedCarrierThatTestsCanReplace) {
    engine::testing::Headless h;
    // The cast is made on a pointer, so a carrier of another type gives null and a failed check
    // instead of an exception.
    EXPECT_NE(dynamic_cast<ScriptedCarrier*>(&engine::carrier()), nullptr);
    auto mine = std::make_shared<ScriptedCarrier>();
    engine::setCarrier(mine);
    EXPECT_EQ(&engine::carrier(), mine.get());
}

TEST(WebView, OpensOnlyHttpAndHttpsAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://share.example.org/share/share.php?url=a&title=%E5%B0%8F", true},
        {"HTTP://example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:", false},
        {"https://example.org/ --new-window", false},
        {"https://example.org/\n/x", false},
        {"/share/share.php", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(engine::WebView::openable(url), ok) << url;
}

TEST(WebView, HeadlessWebViewRecordsWhatItWasAsked) {
    engine::testing::Headless h;
    auto view = engine::makeWebView();
    // A second, non-owning view of the same object, used to read the recordings; it is valid only
    // while view holds the object.
    auto* scripted = dynamic_cast<engine::ScriptedWebView*>(view.get());
    ASSERT_NE(scripted, nullptr);
    view->setViewport({10, 20, 1554.375, 987.225});
    view->loadURL("https://share.example.org/share/share.php");
    // Disposed before anything is checked, so the viewport and the list of loaded addresses must
    // remain readable afterwards.
    view->dispose();
    // 1554.375 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(view->viewport().width, 1554.375);
    EXPECT_EQ(scripted->loaded(), std::vector<std::string>{"https://share.example.org/share/share.php"});
    EXPECT_TRUE(scripted->disposed());

    std::shared_ptr<engine::ScriptedWebView> made;
    // The assignment yields the pointer just stored, so the test and the caller of makeWebView
    // share one object, which the address comparison below confirms.
    engine::setWebViewFactory([&] { return made = std::make_shared<engine::ScriptedWebView>(); });
    auto again = engine::makeWebView();
    EXPECT_EQ(again.get(), made.get());
}

// The default service remembers a share but answers that it is unavailable, with the platform
// number as the level: share(1, ...) gives "1". Both shares are made before time moves, so neither
// answer may arrive early and the two must come in order.
TEST(ShareService, KeepsTheLastRecordAndSaysItIsUnavailable) {
    engine::testing::Headless h;
    auto& svc = engine::shareService();
    Heard heard;
    auto conn = heard.listen(svc);
    EXPECT_FALSE(svc.lastShare());
    engine::ShareRecord first;
    first["title"] = "《Game》";
    first["text"] = "first";
    svc.share(1, first);
    engine::ShareRecord second;
    second["title"] = "《Game》";
    second["titleUrl"] = "https://site.example.org";
    second["text"] = "37 分";
    second["description"] = "   ";
    svc.share(2, second);
    EXPECT_TRUE(heard.statuses.empty());
    h.advance(1);
    EXPECT_EQ(heard.statuses,
              (Statuses{{engine::ShareService::UNAVAILABLE, "1"}, {engine::ShareService::UNAVAILABLE, "2"}}));
    ASSERT_TRUE(svc.lastShare());
    EXPECT_EQ(svc.lastPlatform(), 2);
    // The record keeps its fields in the order they were given.
    EXPECT_EQ(svc.lastShare()->dump(),
              R"({"title":"《Game》","titleUrl":"https://site.example.org","text":"37 分","description":"   "})");

    auto scripted = std::make_shared<engine::ScriptedShareService>();
    scripted->setAnswer("complete", "ok");
    engine::setShareService(scripted);
    Heard heard2;
    // Fetched again after the replacement, so the listener hangs on the new service. From here on
    // svc is not used, since it refers to the service that was replaced.
    auto conn2 = heard2.listen(engine::shareService());
    engine::shareService().share(1, first);
    h.advance(1);
    EXPECT_EQ(heard2.statuses, (Statuses{{"complete", "ok"}}));
}

}  // namespace
