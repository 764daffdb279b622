#pragma once
// A mini-game driven the way the round runner drives it, on a headless runtime with the real asset
// library and sounds: the game object on the stage, what it sends recorded in order, the sounds
// that played, and taps at design coordinates.
#include <engine/Event.h>
#include <engine/Input.h>
#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include "ConstVar.h"
#include "events/AchCount.h"
#include "events/ActionEvent.h"
#include "events/ActionEvent2.h"
#include "events/InfoEvent.h"
#include "mini/AbstractMiniGame.h"
#include "mini/MiniGameView.h"
#include "view/TimeView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::testing {

// One thing a game sent, written as "type" plus its payload: "game_score_change 3",
// "send_new_count 10001 1 save", "game_over 12"; the duel's "game_over 2 1" (result, how it ended).
inline std::string describe(engine::Event& e) {
    std::string out = e.type();
    if (auto* a = e.as<ActionEvent>()) out += " " + std::to_string(a->score);
    if (auto* d = e.as<ActionEvent2>()) out += " " + std::to_string(d->score) + " " + std::to_string(d->state);
    if (auto* i = e.as<InfoEvent>()) {
        if (auto* c = i->objAs<AchCount>())
            out += " " + std::to_string(c->code) + " " + std::to_string(c->count) + (c->save ? " save" : " round");
    }
    return out;
}

class MiniGameFixture {
public:
    MiniGameFixture() {
        engine::Multitouch::reset();
        engine::library().setRoot(ZORVIK_ASSETS_DIR);
        engine::sound::setSoundDir(ZORVIK_SOUNDS_DIR);
        engine::RuntimeOptions options;
        options.seed = 7;
        runtime.emplace(options);
        engine::sound::clearPlayed();
    }
    ~MiniGameFixture() {
        game.reset();
        runtime.reset();
        engine::sound::setSoundDir("");
        engine::Multitouch::reset();
    }

    // Takes the game over as the runner does: listens, starts it, and (as the loader does after
    // the start) puts it on the stage.
    void take(std::shared_ptr<AbstractMiniGame> g, bool addToStage = true) {
        game = std::move(g);
        for (const char* type : {ConstVar::GAME_OVER, ConstVar::GAME_STOP, ConstVar::GAME_HELP,
                                 ConstVar::GAME_SCORE_CHANGE, ConstVar::SEND_NEW_COUNT})
            listeners += game->addEventListener(type, [this](engine::Event& e) { sent.push_back(describe(e)); });
        game->start();
        if (addToStage) stage();
    }
    void stage() {
        runtime->stage().addChild(game);
        runtime->advanceFrames(1);
    }
    std::shared_ptr<MiniGameView> view() const {
        return game ? std::dynamic_pointer_cast<MiniGameView>(game->gameView()) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> viewAs() const {
        return std::dynamic_pointer_cast<T>(view());
    }
    // Sent events of one type, in order.
    std::vector<std::string> sentOf(const std::string& type) const {
        std::vector<std::string> out;
        for (auto& s : sent)
            if (s.rfind(type, 0) == 0) out.push_back(s);
        return out;
    }
    std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> out;
        for (auto& r : engine::sound::played()) out.push_back(r.linkage);
        return out;
    }
    // The children of a layer, as the clips they are.
    static std::vector<engine::MovieClipPtr> clipsOf(const engine::DisplayObjectContainer& layer) {
        std::vector<engine::MovieClipPtr> out;
        for (auto& c : layer.children()) out.push_back(std::dynamic_pointer_cast<engine::MovieClip>(c));
        return out;
    }
    // How often a sound played.
    int plays(const std::string& sound) const {
        const auto all = soundsPlayed();
        return static_cast<int>(std::count(all.begin(), all.end(), sound));
    }
    void forget() {
        sent.clear();
        engine::sound::clearPlayed();
    }
    void tap(double x, double y) { runtime->click(x, y); }
    void tapButton(const engine::MovieClipPtr& button) {
        auto b = button->getBounds(&runtime->stage());
        tap(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The remaining time the clock shows (its last computation).
    int clock() const { return view()->timeView()->totalTime(); }

    std::optional<engine::testing::Headless> runtime;
    std::shared_ptr<AbstractMiniGame> game;
    std::vector<std::string> sent;
    engine::Connections listeners;
};

// The rules tests of one game: before each test a fresh `Game` taken over as the runner takes one,
// whose view is its board.
template <class Game, class View>
class MiniGameTest : public ::testing::Test, public MiniGameFixture {
protected:
    void SetUp() override {
        take(std::make_shared<Game>());
        ASSERT_TRUE(board());
    }
    std::shared_ptr<View> board() const { return viewAs<View>(); }
};

}  // namespace zorvik::testing
