#pragma once
// The whole game booted headless (the shell's fixture) with a round of the scripted test mini-game
// handed to the runner the way the loader hands one over, and a player's hands for the round: presses
// on the board, the clock run out, and clicks on the runner's pop-ups at their place on the stage, so
// the covers take what they would take from a finger. The player's way from the intro to a game's
// card and into its round, and from its time-up to the end screen. GameRoundFixture: the same for
// one real game, its board and its scripted player's turns.
#include <engine/MovieClip.h>
#include <engine/Sound.h>

#include "../shell/ShellFixture.h"
#include "TestMiniGame.h"
#include "game/load/BgLoad.h"
#include "game/module/GameModule.h"
#include "game/ui/Screen.h"
#include "main/GlobalVars.h"
#include "main/players/RoundPlayer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

namespace zorvik::testing {

class RoundFixture : public ShellFixture {
protected:
    static constexpr int GAME_1 = 10001;
    static constexpr int DUEL = 10009;

    // A picture of the stage as it stands, into the screens folder.
    void snap(const std::string& name) { EXPECT_FALSE(runtime->savePng(name).empty()) << name; }
    // `ms` of the clock, with a picture `at` ms into them.
    void advanceWithSnap(int ms, int at, const std::string& name) {
        advance(at);
        snap(name);
        advance(ms - at);
    }
    // The time-up overlay is the screen on top.
    bool timeUp() { return topName().rfind("timeUp", 0) == 0; }

    GameModule& runner() { return GameModule::getInstance(); }
    UserData& data() { return Game::getInstance().userData(); }
    engine::Sprite& gameLayer() { return *LayerManger::getInstance().gameLayer(); }
    engine::Sprite& topLayer() { return *LayerManger::getInstance().topLayer(); }

    // Hands a fresh test game to the runner. `played` false: the game's first play ever.
    std::shared_ptr<TestMiniGame> enterRound(int code = GAME_1, bool played = true, int startMs = 20000) {
        model().currentGameCode = code;
        if (played) data().writePlayedArr(code - GlobalVars::MIN_GAME_CODE, 1);
        // The selection screen is gone by the time a game is handed over.
        auto screens = uiLayer().children();
        for (auto& c : screens)
            if (auto s = std::dynamic_pointer_cast<Screen>(c)) s->destroy();
        uiLayer().removeChildren();
        game = std::make_shared<TestMiniGame>(std::make_shared<TestGameModel>(), startMs);
        game->configure = [this](TestGameView& v) {
            if (configureView) configureView(v);
        };
        ui().gameLoadCom(game);
        gameLayer().addChild(game);
        settle();
        return game;
    }
    std::shared_ptr<TestGameView> view() { return game->view(); }

    // A press on the board, away from the buttons and the star meters.
    void pressBoard() {
        runtime->click(640, 500);
        advance(1);
    }
    // Lets the round's clock run out: the runner opens the time-up overlay.
    void runOut() {
        if (!view()->clicked()) pressBoard();
        advance(view()->remaining() + 100);
    }
    // The time-up overlay leads on by itself when its animation has played.
    void goOn() {
        auto overlay = ui().screen(UIManager::Kind::TimeUp);
        ASSERT_TRUE(overlay && !overlay->destroyed());
        for (int frames = 0; frames < 1200 && !overlay->destroyed(); ++frames) runtime->advanceFrames(1);
        ASSERT_TRUE(overlay->destroyed());
        advance(1);
    }
    void timeUpToOffer() {
        runOut();
        ASSERT_EQ(topName(), "timeUp item");
        goOn();
    }

    // A click at the middle of a pop-up's button; true when the button took it.
    bool click(const std::shared_ptr<RoundPopUp>& popUp, const std::string& name) {
        if (!popUp) {
            ADD_FAILURE() << "no pop-up for " << name;
            return false;
        }
        auto b = popUp->clip()->getChildByName(name);
        if (!b) {
            ADD_FAILURE() << "no button " << name;
            return false;
        }
        const bool hit = clickMiddle(*runtime, b);
        if (!hit) {
            auto box = b->getBounds(&runtime->stage());
            auto t = runtime->stage().hitTarget(box.x + box.width / 2, box.y + box.height / 2);
            ADD_FAILURE() << "hit " << (t ? t->name() : "nothing") << " box " << box.x << "," << box.y << " "
                          << box.width << "x" << box.height;
            runtime->savePng("debug_click");
        }
        advance(1);
        return hit;
    }
    // Accepts the current use-clock offer and waits out the continue countdown.
    void acceptOffer() {
        ASSERT_TRUE(runner().useClockPopUp());
        ASSERT_TRUE(click(runner().useClockPopUp(), "btn_yes"));
        if (runner().timeIsAddPopUp()) {
            ASSERT_TRUE(click(runner().timeIsAddPopUp(), "btn_yes"));
        }
        ASSERT_TRUE(runner().countDownLayer());
        advance(3100);
        ASSERT_FALSE(runner().countDownLayer());
    }
    // The intro skipped and the start screen's button pressed: the selection screen, opened on
    // `page` (where it opens by itself with none). Call under ASSERT_NO_FATAL_FAILURE.
    void toSelection(int page = -1) {
        settle();
        ASSERT_EQ(step(), "animView");
        backKey();
        settle();
        ASSERT_EQ(step(), "startView");
        if (page >= 0) model().choseGamePage = page;
        ASSERT_TRUE(press("next"));
        settle();
        ASSERT_EQ(step(), "choseGameView");
        ASSERT_TRUE(selection());
    }
    std::shared_ptr<ChoseGameUI> selection() { return std::dynamic_pointer_cast<ChoseGameUI>(topScreen()); }
    // A tap on the selection's centred card, that of the game `code`, which costs `hearts` (the duel
    // is free); the loading screen, and the runner with the game, which opens the help overlay of
    // the first play. Call under ASSERT_NO_FATAL_FAILURE.
    void tapCard(int code, int hearts = 1) {
        ASSERT_TRUE(selection());
        ASSERT_EQ(selection()->currentCode(), code);
        const int before = model().userVo.canPlayCount;
        model().currentGameCode = code;
        ASSERT_TRUE(press("next"));
        EXPECT_EQ(model().userVo.canPlayCount, before - hearts);
        EXPECT_EQ(step(), "") << "the loading screen";
        advance(BgLoad::MIN_SHOW_MS + 1000);
        ASSERT_EQ(step(), "game");
        ASSERT_EQ(topName(), "help");
    }
    // A player's way into a game's first round on a fresh save where the game is open: the selection
    // screen standing on the game's card (page), with `cardShot` a picture of it, and the tap on it
    // (a heart spent, none for the duel).
    // Call under ASSERT_NO_FATAL_FAILURE.
    void enterFromCard(int code, int page, const std::string& cardShot = "") {
        data().writeMissionState(code - GlobalVars::MIN_GAME_CODE, 1);
        ASSERT_NO_FATAL_FAILURE(toSelection(page));
        if (!cardShot.empty()) snap(cardShot);
        ASSERT_NO_FATAL_FAILURE(tapCard(code, code == ChoseGameUI::DUEL_CODE ? 0 : 1));
    }
    // The runner's offer of more time at a time-up: for the player's clocks, or the clock shop's
    // when they are too few; a test that does not mind which says Either.
    enum class Offer { Clocks, Shop, Either };
    // The offer declined, and the end screen it leads to, which shows the round's score. Call under
    // ASSERT_NO_FATAL_FAILURE.
    void decline(Offer offer = Offer::Clocks) {
        auto popUp = offer == Offer::Shop ? runner().clockShopPopUp() : runner().useClockPopUp();
        if (!popUp && offer == Offer::Either) popUp = runner().clockShopPopUp();
        ASSERT_TRUE(popUp);
        ASSERT_TRUE(click(popUp, "btn_no"));
        settle();
        ASSERT_EQ(step(), "endView");
        EXPECT_FALSE(runner().module);
        ASSERT_TRUE(topScreen());
        EXPECT_EQ(topScreen()->get<int>("score"), model().gameScore);
    }
    // From a time-up to the end screen: the overlay plays out and the offer is declined. Call under
    // ASSERT_NO_FATAL_FAILURE.
    void declineToEnd(Offer offer = Offer::Clocks) {
        ASSERT_NO_FATAL_FAILURE(goOn());
        ASSERT_NO_FATAL_FAILURE(decline(offer));
    }
    // A press of a labelled button and the step it leads to once the change has run.
    void go(const std::string& label, const std::string& expected) {
        ASSERT_TRUE(press(label)) << label << " on " << step();
        settle();
        ASSERT_EQ(step(), expected) << "after " << label;
    }
    std::shared_ptr<EndUI> endScreen() { return std::dynamic_pointer_cast<EndUI>(ui().screen(UIManager::Kind::End)); }
    // The earned stars of the end screen that have played to their last frame.
    static int starsShown(const EndUI& end) {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            if (auto s = end.back()->child<engine::MovieClip>("star" + std::to_string(i));
                s && s->visible() && !s->isPlaying() && s->currentFrame() == s->totalFrames())
                ++n;
        return n;
    }
    // Runs the end screen until its count, its earned stars, its bar and its animations are done.
    // Call under ASSERT_NO_FATAL_FAILURE.
    void waitForTheEnd() {
        auto end = endScreen();
        ASSERT_TRUE(end);
        const auto busy = [&] {
            return starsShown(*end) < end->stars() || end->barRunning() || end->animLayer()->numChildren() > 0;
        };
        for (int frames = 0; frames < 2000 && busy(); ++frames) runtime->advanceFrames(1);
        ASSERT_FALSE(busy());
    }
    void setClocks(int n) { data().addClockNum(n - model().userVo.clockNum); }
    int clocks() { return model().userVo.clockNum; }

    static int plays(const std::string& linkage) {
        return static_cast<int>(std::count_if(engine::sound::played().begin(), engine::sound::played().end(),
                                              [&](const engine::SoundRecord& r) { return r.linkage == linkage; }));
    }
    // The frames of a digit row, as the digits they show.
    static std::string digits(const engine::DisplayObjectPtr& row) {
        std::string out;
        auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row);
        if (!c) return "(none)";
        for (auto& d : c->children()) {
            auto clip = std::dynamic_pointer_cast<engine::MovieClip>(d);
            if (auto num = clip->child<engine::MovieClip>("num")) clip = num;
            out += static_cast<char>('0' + clip->currentFrame() - 1);
        }
        return out;
    }
    std::string countDownShown() {
        auto layer = runner().countDownLayer();
        return layer && layer->numChildren() > 1 ? digits(layer->getChildAt(1)) : "(none)";
    }
    bool onUiLayer(const engine::DisplayObjectPtr& o) { return o && o->parent() == &uiLayer(); }

    std::shared_ptr<TestMiniGame> game;
    std::function<void(TestGameView&)> configureView;
};

// The round fixture for one real game, whose code is `Code` and whose card stands at `Page` of the
// selection: its board is the view of the game the runner holds, while it holds one of that game
// (none before the loading screen hands it over, none after the round).
template <class Entry, class View, int Code, int Page>
class GameRoundFixture : public RoundFixture {
protected:
    static constexpr int CODE = Code;
    static constexpr int PAGE = Page;

    std::shared_ptr<View> board() {
        auto entry = std::dynamic_pointer_cast<Entry>(runner().module);
        return entry ? std::dynamic_pointer_cast<View>(entry->gameView()) : nullptr;
    }
    // A scripted player's turns until the time-up overlay comes (`turns` at the most): each is
    // `turn(board, played)`, which acts on the board and lets the round's clock run on, `played`
    // being the clock time the turns before it took. Gives the clock time they all took.
    int64_t playTurns(int turns, const std::function<void(View&, int64_t played)>& turn) {
        const int64_t start = runtime->now();
        for (int i = 0; i < turns && !timeUp() && !::testing::Test::HasFatalFailure(); ++i) {
            auto b = board();
            if (!b) {
                ADD_FAILURE() << "the board went before the time-up";
                break;
            }
            turn(*b, runtime->now() - start);
        }
        EXPECT_TRUE(timeUp()) << "no time-up after " << turns << " turns";
        return runtime->now() - start;
    }
    // A scripted player's round, a frame at a time, until the time-up overlay comes (`frames` at the
    // most): `each(board, played)` after every frame, `played` being the clock time of the frames
    // before it; then the player's fingers lifted. Gives the clock time the round took.
    int64_t playRound(players::RoundPlayer& player, int frames,
                      const std::function<void(View&, int64_t played)>& each = {}) {
        const int64_t played = playTurns(frames, [&](View& b, int64_t before) {
            player.frame();
            runtime->advanceFrames(1);
            if (each) each(b, before);
        });
        player.letGo();
        return played;
    }
    // enterFromCard on the game's own card, which leads to the game itself.
    void enterFromItsCard(const std::string& cardShot = "") {
        ASSERT_NO_FATAL_FAILURE(enterFromCard(CODE, PAGE, cardShot));
        ASSERT_TRUE(board()) << "the card of " << CODE << " leads to its own game";
    }
};

}  // namespace zorvik::testing
