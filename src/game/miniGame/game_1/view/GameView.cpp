/*
 * Runs a round on a board of chicks: showLayout builds the chicks of the model's current layout
 * with their shells, and a press goes through onChickPress to a shell break or to popChick. The
 * last pop of a layout moves the model's level on and calls showLayout again. Lives, score and
 * shell are stored on the chick clip itself, while hooks_ keeps its connections under its raw
 * pointer, so an entry must go before its chick does. Sending scores or achievements can end the
 * round, hence the checks that follow those calls.
 */
#include "game/miniGame/game_1/view/GameView.h"

#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Timer.h>
#include <engine/Tween.h>

#include "game/define/Define.h"
#include "game/miniGame/game_1/define/Define.h"
#include "game/miniGame/game_1/model/GameModel.h"
#include "game/miniGame/game_1/model/xml/ConfigXml.h"

#include <cmath>
#include <string>

namespace zorvik::game_1 {

PatternSettings GameView::patternSettings() {
    // Paused with the view: the idle timer only (startIdle); pops, shells and pop-ins run on.
    return {
        .startOnClick = true,   // and a press on a chick (onChickPress)
        .bonusTime = ADD_TIME,  // once per cleared layout
        .stageWait = true,
        .touchPointMode = true,
        .background = BACK_MC,
    };
}

void GameView::addLayers() {
    _chickLayer = std::make_shared<engine::Sprite>();
    addChild(_chickLayer);
}

void GameView::addThings() {
    GameModel::getInstance().level = 0;
    showLayout();
}

void GameView::startIdle() {
    _chickAnimTimer = pausable().every(IDLE_MS, [this] { idleTick(); });
}

void GameView::showLayout() {
    // Records are shared by every view: a chick copies what it needs from its record.
    const auto& chicks = ConfigXml::getInstance().getInfo(GameModel::getInstance().level);
    _chickNum = static_cast<int>(chicks.size());
    engine::TweenOptions backOut;
    backOut.ease = engine::Ease::BackOut;
    for (const auto& info : chicks) {
        auto chick = engine::library().make(CHICK_MC);
        chick->gotoAndStop(1);
        chick->setPosition(info.x, info.y);
        chick->set("life", info.life);
        chick->set("item", info.item);
        chick->set("score", info.score);
        // Weak, so that the press handler doesn't keep its own chick alive.
        std::weak_ptr<engine::MovieClip> weak = chick;
        hooks_[chick.get()].press = onPress(chick, [this, weak](engine::Event&) {
            if (auto c = weak.lock()) onChickPress(c);
        });
        _chickLayer->addChild(chick);
        if (!info.item.empty()) {
            auto shell = std::dynamic_pointer_cast<engine::MovieClip>(
                zorvik::Define::make(std::string(Define::ITEM_PREFIX) + info.item));
            if (shell) {
                // The shell's frame is the number of lives left: a record with life 3 starts on
                // frame 3, and presses take it to frame 2, then 1.
                shell->gotoAndStop(info.life);
                const bool half = info.item == "item_1";
                shell->setPosition(info.x, info.y - (half ? 0 : WHOLE_SHELL_RISE));
                shell->setInputEnabled(false);
                // Shells are children of the view, not of _chickLayer, so idleTick, which picks
                // among that layer's children, can't draw one.
                addChild(shell);
                chick->set("itemMc", shell);
                shell->setScale(SHELL_FROM_SCALE);
                scope().tween(shell, POP_IN_SECONDS, {{"scaleX", 1}, {"scaleY", 1}}, backOut);
            }
        }
        chick->setScale(CHICK_FROM_SCALE);
        scope().tween(chick, POP_IN_SECONDS, {{"scaleX", 1}, {"scaleY", 1}}, backOut);
    }
}

void GameView::onChickPress(const engine::MovieClipPtr& chick) {
    // popChick takes the chick off its layer, so a press that still arrives for a popped chick
    // stops here and can't score twice.
    if (destroyed() || !chick->parent()) return;
    auto self = shared_from_this();  // a sent event may end the round
    const int life = chick->get<int>("life") - 1;
    chick->set("life", life);
    auto shell = chick->get<engine::MovieClipPtr>("itemMc");
    if (life <= 0) {
        popChick(chick);
        if (destroyed()) return;
    } else if (life == 1) {
        if (shell) {
            playEffect(SOUND_EGG_BROKEN);
            shell->gotoAndStop(1);
            followShell(chick, shell);
        }
    } else {
        sendAchCount(ACH_HARD_PRESS, 1, true);
        if (destroyed()) return;
        if (shell) {
            playEffect(SOUND_EGG_BROKEN);
            shell->gotoAndStop(life);
            followShell(chick, shell);
        }
    }
    startTime();
}

void GameView::popChick(const engine::MovieClipPtr& chick) {
    playEffect(SOUND_CLICK_CHICK);
    chick->stop();
    auto dead = engine::library().make(DEAD_MC);
    dead->setPosition(chick->x(), chick->y());
    dead->setInputEnabled(false);
    addChild(dead);
    scope().whenAtEnd(dead, {}, true);
    // A shell still breaking goes with its chick: nothing stays on the board.
    removeShell(chick);
    // The entry is dropped while the chick is still alive: the key is a bare address, which a
    // later chick could be given.
    if (auto it = hooks_.find(chick.get()); it != hooks_.end()) {
        it->second.press.disconnect();
        it->second.idle.disconnect();
        hooks_.erase(it);
    }
    _chickLayer->removeChild(chick);
    --_chickNum;
    _currentScore += chick->get<int>("score");
    ++_clickChickNum;
    // The score and both counters are updated before this call, since it sends them. On false the
    // method stops, so no bonus is granted and no new layout is built.
    if (!reportScore({{ACH_POPS_A, 1, true}, {ACH_POPS_B, 1, true}, {ACH_POPS_ROUND, _clickChickNum, false}},
                     ScoreSent::Last))
        return;
    if (_chickNum <= 0) {
        auto& model = GameModel::getInstance();
        // The level moves on before showLayout, which reads it to pick the records.
        model.level = ConfigXml::getInstance().levelAfter(model.level);
        grantBonus();
        showLayout();
    }
}

void GameView::followShell(const engine::MovieClipPtr& chick, const engine::MovieClipPtr& shell) {
    // The break of the frame just shown is the shell's first child.
    watchToEnd(chick, &ChickHooks::shell, childClip(shell), [this](const engine::MovieClipPtr& c) {
        // Lives are read when the break ends, not when it starts. Going from 3 lives to 2, the
        // break ends with 2 left and the shell stays; after the next press it ends with 1 and the
        // shell goes.
        if (c->get<int>("life") <= 1) removeShell(c);
    });
}

void GameView::watchToEnd(const engine::MovieClipPtr& chick, engine::Connection ChickHooks::*hook,
                          const engine::MovieClipPtr& clip, std::function<void(const engine::MovieClipPtr&)> then) {
    auto& watch = hooks_[chick.get()].*hook;
    // A second press during a break drops the earlier wait, so only the newest clip's end counts.
    watch.disconnect();
    std::weak_ptr<engine::MovieClip> weak = chick;
    auto ended = [this, weak, hook, then = std::move(then)] {
        auto c = weak.lock();
        if (!c) return;
        (hooks_[c.get()].*hook).disconnect();
        then(c);
    };
    // Without a clip there is nothing to wait for.
    if (clip) watch = scope().whenAtEnd(clip, ended);
    else ended();
}

void GameView::removeShell(const engine::MovieClipPtr& chick) {
    // Uses find, not [], so that a chick without an entry doesn't gain one.
    if (auto it = hooks_.find(chick.get()); it != hooks_.end()) it->second.shell.disconnect();
    auto shell = chick->get<engine::MovieClipPtr>("itemMc");
    if (!shell) return;
    // A chick can be popped while its shell is still growing, so the pop-in tween is ended before
    // the shell goes.
    engine::Tween::killTweensOf(shell.get());
    shell->removeFromParent();
    chick->set("itemMc", engine::MovieClipPtr());
}

void GameView::idleTick() {
    const int n = _chickLayer->numChildren();
    if (n <= 0) return;
    // With 5 chicks, a random value of 0.5 gives floor(2.5) = 2; min holds the index to the last
    // child.
    const int index = std::min(n - 1, static_cast<int>(std::floor(engine::random() * n)));
    auto chick = std::dynamic_pointer_cast<engine::MovieClip>(_chickLayer->getChildAt(index));
    // A chick with more lives, or one off frame 1 because it is already hopping, is passed over
    // and no other is tried until the next tick.
    if (!chick || chick->get<int>("life") != 1 || chick->currentFrame() != 1) return;
    chick->gotoAndStop(2);
    // mc_anim is looked up after the move to frame 2. If it isn't found, watchToEnd calls back at
    // once and the chick returns to frame 1.
    watchToEnd(chick, &ChickHooks::idle, chick->child<engine::MovieClip>("mc_anim"),
               [](const engine::MovieClipPtr& c) { c->gotoAndStop(1); });
}

void GameView::onDestroy() {
    // These handlers capture the view, so they are disconnected before the map and the chicks are
    // let go.
    for (auto& [chick, hooks] : hooks_) {
        hooks.press.disconnect();
        hooks.shell.disconnect();
        hooks.idle.disconnect();
    }
    hooks_.clear();
    if (_chickLayer) _chickLayer->removeChildren();
}

}  // namespace zorvik::game_1
