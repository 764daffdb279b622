#include "game/ui/EndUI.h"

#include <engine/Art.h>
#include <engine/Library.h>
#include <engine/Timer.h>
#include <engine/Tween.h>

#include <algorithm>

#include "game/Game.h"
#include "game/model/GameModel.h"
#include "game/model/xml/GameXml.h"
#include "game/ui/end/ExpBar.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"
#include "view/NumUtils.h"

namespace zorvik {

namespace {

constexpr const char* SOUND_END_COUNT_TIME = "com.c.sound_end_count_time";
constexpr const char* SOUND_COUNT_END = "com.c.sound_count_end";
constexpr const char* SOUND_COUNT_DOWN = "com.c.sound_count_down";
constexpr const char* SOUND_GET_STAR = "com.c.sound_get_star";
constexpr const char* SOUND_ADD_TIME = "com.c.sound_add_time";
constexpr const char* SOUND_NEW_RANK = "com.c.sound_new_rank";
constexpr const char* SOUND_STAR_PREFIX = "com.c.sound_star_";

constexpr double SCORE_X = 365, SCORE_Y = 351;
constexpr int SCORE_SPACING = 70;
constexpr double SCORE_POP_SCALE = 1.2, SCORE_POP_SECONDS = 0.1;
constexpr double BEST_X = 960, BEST_Y = 323, BEST_SCALE = 1.2, BEST_GROW = 1.5, BEST_SWAP_SECONDS = 0.2;
constexpr int BEST_SPACING = 40;
constexpr double STARS_X = 1105, MAX_STARS_X = 1176, STARS_Y = 68, COUNTER_SCALE = 0.9;
constexpr int COUNTER_SPACING = 28;
constexpr double THRESHOLD_X[5] = {205, 288, 370, 452, 535};
constexpr double THRESHOLD_Y = 541, THRESHOLD_SCALE = 0.6;
constexpr int THRESHOLD_SPACING = 22;
constexpr double SLOT_X = 783, SLOT_STEP = 114, SLOT_Y = 521, SLOT_SCALE = 0.75, TIP_RISE = 21;
constexpr double TIP_FROM_ALPHA = 0.4, TIP_IN_SECONDS = 0.5, TIP_OUT_SECONDS = 0.2;
constexpr double HEARTS_X = 20, HEARTS_Y = 15;
constexpr double UNLOCKED_X = -306, UNLOCKED_Y = 496;
constexpr int BAR_FULL = 100;

GameModel& model() { return GameModel::getInstance(); }
void effect(const std::string& cls) { SoundManager::playGameMusic("", cls); }

std::shared_ptr<engine::Sprite> layer(const char* name, bool input) {
    auto s = std::make_shared<engine::Sprite>();
    s->setName(name);
    s->setMouseChildren(input);
    s->setMouseEnabled(input);
    return s;
}

}  // namespace

EndUI::EndUI(int score, int type) : score_(score), type_(type) {
    setName("endView");
    // The result it was opened with, readable like any clip's named values.
    set("score", score_);
    set("type", type_);
    code_ = model().currentGameCode;
    popLayer_ = layer("popLayer", true);
    if (type_ == 1) buildDuel();
    else build();
    addChild(popLayer_);
}

void EndUI::prepare(int type, const engine::Matrix& layer) {
    auto page = std::make_shared<engine::Sprite>();
    page->addChild(engine::library().make(type == 1 ? DUEL_CLIP : BACK_CLIP));
    if (type != 1) {
        // Every digit at each size the page's rows show them, in the order it first draws them, an
        // empty achievement slot and the hearts' pictures.
        const std::pair<const char*, double> rows[] = {{NumUtils::FONT_1, 1},
                                                       {NumUtils::FONT_2, BEST_SCALE},
                                                       {NumUtils::FONT_2, COUNTER_SCALE},
                                                       {NumUtils::FONT_2, THRESHOLD_SCALE}};
        for (const auto& [font, scale] : rows) page->addChild(NumUtils::showNum("0123456789", 0, font, "left", scale));
        auto slot = engine::library().make(EMPTY_CLIP);
        slot->setScale(SLOT_SCALE);
        page->addChild(slot);
        CanPlayCountUI::prepare(layer);
    }
    engine::prepareArt(*page, layer);
}

// ---- the duel's result page ----

void EndUI::buildDuel() {
    back_ = engine::library().make(DUEL_CLIP);
    back_->setName("endUIMC");
    addChild(back_);
    const int result = model().gameScore;
    if (auto r = UiKit::clipAt(*back_, "result_mc")) {
        if (result == 1 || result == 2) {
            r->gotoAndStop(result);
            effect(std::string(SOUND_STAR_PREFIX) + "5");
        } else {
            r->gotoAndStop(3);
        }
    }
    scope_ += UiKit::onButton(
        *back_, "btn_back", [this] { goBack(); }, false);
    scope_ += UiKit::onButton(*back_, "btn_restart", [this] {
        auto keep = shared_from_this();
        destroy();
        send("restart");
    });
}

// ---- the ordinary end screen: building ----

void EndUI::build() {
    GameModel& m = model();
    UserData& data = Game::getInstance().userData();
    const int index = code_ - GlobalVars::MIN_GAME_CODE;
    stars_ = m.changeSocreToStar(code_, score_);

    // 1. The back clip; any press on it fades the tip.
    back_ = engine::library().make(BACK_CLIP);
    back_->setName("endBackMc");
    addChild(back_);
    scope_ += UiKit::onButton(
        *back_, "btn_back", [this] { goBack(); }, false);
    scope_ += UiKit::onButton(
        *back_, "btn_restart", [this] { restart(); }, false);
    scope_ += back_->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) { fadeTip(); });

    // 2. The score layer with 0.
    scoreLayer_ = layer("scoreLayer", false);
    addChild(scoreLayer_);
    drawScore(0);

    {
        // The stored writes of the round share one flush.
        UserData::Group writes(data);

        // 3. The best score, stored when beaten; the row shows the old one until the swap.
        oldBest_ = m.userVo.bestScore(index);
        drawBest(oldBest_, 1);
        if (oldBest_ < score_) data.writeScore(index, score_);

        // 4. Games whose stars are now met open; the duel's unseen opening is marked too.
        gameOpened_ = m.checkUnlockNextLevel() || m.checkUnlockNextLevel2() == 2;
        if (auto mark = back_->getChildByName("mc_gth")) {
            mark->setVisible(gameOpened_);
            mark->setMouseEnabled(false);
            if (auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(mark)) c->setMouseChildren(false);
        }

        // 10 (the writes of). Experience, and the clocks of a level-up at once.
        levelBefore_ = m.getLevel();
        barFrom_ = ExpBar::frameOf(m.getCurrentExp(), m.getNextLevelExp());
        expBefore_ = m.userVo.exp;
        data.addExp(stars_);
        levelAfter_ = m.getLevel();
        barTo_ = m.userVo.exp >= m.getTotalExp() ? BAR_FULL : ExpBar::frameOf(m.getCurrentExp(), m.getNextLevelExp());
        if (levelAfter_ > levelBefore_) data.addClockNum(LEVEL_UP_CLOCKS);
    }

    // 5. Star counters.
    counterLayer_ = layer("counterLayer", false);
    auto total = NumUtils::showNum(m.getTotalStar(), COUNTER_SPACING, NumUtils::FONT_2, "right", COUNTER_SCALE);
    total->setPosition(STARS_X, STARS_Y);
    auto most = NumUtils::showNum(m.getMaxStar(), COUNTER_SPACING, NumUtils::FONT_2, "left", COUNTER_SCALE);
    most->setPosition(MAX_STARS_X, STARS_Y);
    counterLayer_->addChild(total);
    counterLayer_->addChild(most);
    addChild(counterLayer_);

    // 6. The star clips wait, hidden.
    for (int i = 1; i <= 5; ++i)
        if (auto s = UiKit::clipAt(*back_, "star" + std::to_string(i))) {
            s->gotoAndStop(1);
            s->setVisible(false);
        }

    // 8. The achievement slots (above the counters, below the thresholds as the layers go).
    slotLayer_ = layer("slotLayer", true);
    addChild(slotLayer_);
    for (int k = 1; k <= 4; ++k) addSlot(k);

    // 7. The thresholds.
    thresholdLayer_ = layer("thresholdLayer", false);
    if (auto info = GameXml::getInstance().getGameInfo(code_))
        for (size_t i = 0; i < info->scoreArr.size() && i < 5; ++i) {
            auto row =
                NumUtils::showNum(info->scoreArr[i], THRESHOLD_SPACING, NumUtils::FONT_2, "center", THRESHOLD_SCALE);
            row->setPosition(THRESHOLD_X[i], THRESHOLD_Y);
            thresholdLayer_->addChild(row);
        }
    addChild(thresholdLayer_);

    animLayer_ = layer("animLayer", false);
    tipLayer_ = layer("tipLayer", true);
    addChild(animLayer_);
    addChild(tipLayer_);

    // 10 (what shows of it). The level badge and the bar before the round's points.
    if (auto level = UiKit::clipAt(*back_, "mc_level")) level->gotoAndStop(levelBefore_ + 1);
    if (auto bar = UiKit::clipAt(*back_, "mc_bar")) {
        if (levelBefore_ < MAX_LEVEL) {
            bar->gotoAndStop(std::max(barFrom_, 1));
        } else {
            bar->gotoAndStop(BAR_FULL);
            bar->setVisible(false);
        }
    }

    // 11. The hearts widget; a press on it leads to the shop.
    hearts_ = std::make_shared<CanPlayCountUI>();
    hearts_->setName("hearts");
    hearts_->setPosition(HEARTS_X, HEARTS_Y);
    hearts_->setMouseChildren(false);
    addChild(hearts_);
    if (m.userVo.canPlayCount < GlobalVars::FULL_COUNT) hearts_->startTime();
    scope_ += UiKit::onClick(hearts_, [this] { send("shop"); });

    // 9. The count-up, or at once the stars (none) and the new achievements.
    if (score_ > 0) {
        countUp_.emplace(score_);
        countTimer_ = scope_.timer(EndCountUp::PERIOD_MS);
        scope_ += countTimer_->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { countTick(); });
        countTimer_->start();
    } else {
        for (int i = 1; i <= 5; ++i)
            if (auto s = UiKit::clipAt(*back_, "star" + std::to_string(i))) s->setVisible(false);
        newAchievements();
    }
}

void EndUI::drawScore(int value) {
    scoreLayer_->removeChildren();
    auto row = NumUtils::showNum(value, SCORE_SPACING, NumUtils::FONT_1, "center", 1);
    row->setName("scoreRow");
    row->setPosition(SCORE_X, SCORE_Y);
    scoreLayer_->addChild(row);
    if (value >= score_) {
        effect(SOUND_COUNT_DOWN);
        engine::TweenOptions pop;
        pop.yoyo = true;
        pop.repeat = 1;
        scope_.tween(row, SCORE_POP_SECONDS, {{"scaleX", SCORE_POP_SCALE}, {"scaleY", SCORE_POP_SCALE}}, pop);
    }
}

engine::DisplayObjectPtr EndUI::scoreRow() const {
    return scoreLayer_ && scoreLayer_->numChildren() ? scoreLayer_->getChildAt(0) : nullptr;
}

engine::DisplayObjectPtr EndUI::bestRow() const { return back_ ? back_->getChildByName("score") : nullptr; }

void EndUI::drawBest(int value, double rowScale) {
    auto row = NumUtils::showNum(value, BEST_SPACING, NumUtils::FONT_2, "center", BEST_SCALE);
    row->setName("score");
    row->setPosition(BEST_X, BEST_Y);
    row->setScale(rowScale);
    row->setMouseChildren(false);
    row->setMouseEnabled(false);
    back_->addChild(row);
}

// ---- achievement slots and the tip ----

void EndUI::addSlot(int k) {
    const int code = (code_ - 10000) * 10000 + k;
    const auto& fresh = model().unlockNewAch;
    const bool earned = model().getAchState(code) == 1 && std::find(fresh.begin(), fresh.end(), code) == fresh.end();
    Slot slot{code, nullptr, false};
    slots_.push_back(slot);
    if (earned) earnSlot(slots_.back());
    else {
        auto clip = engine::library().make(EMPTY_CLIP);
        clip->setPosition(SLOT_X + SLOT_STEP * (k - 1), SLOT_Y);
        clip->setScale(SLOT_SCALE);
        clip->setMouseChildren(false);
        clip->set("code", code);
        slotLayer_->addChild(clip);
        const double x = clip->x(), y = clip->y();
        scope_ += UiKit::onClick(clip, [this, code, x, y] { openTip(code, x, y - TIP_RISE); });
        slots_.back().clip = clip;
    }
}

void EndUI::earnSlot(Slot& slot) {
    const int k = slot.code % 10;
    auto clip = engine::library().make(ICON_CLIP);
    UiKit::showAch(clip, slot.code);
    clip->setPosition(SLOT_X + SLOT_STEP * (k - 1), SLOT_Y);
    clip->setScale(SLOT_SCALE);
    clip->setMouseChildren(false);
    clip->set("code", slot.code);
    if (slot.clip) {
        // In place of the empty slot.
        slotLayer_->addChildAt(clip, slotLayer_->getChildIndex(slot.clip.get()));
        slot.clip->removeFromParent();
    } else {
        slotLayer_->addChild(clip);
    }
    slot.clip = clip;
    slot.earned = true;
    const int code = slot.code;
    const double x = clip->x(), y = clip->y();
    scope_ += UiKit::onClick(clip, [this, code, x, y] { openTip(code, x, y - TIP_RISE); });
}

void EndUI::openTip(int code, double x, double y) {
    tipLayer_->removeChildren();
    tip_ = engine::library().make(TIP_CLIP);
    tip_->setPosition(x, y);
    UiKit::showAch(UiKit::clipAt(*tip_, "mc_ach_name"), code);
    tip_->setAlpha(TIP_FROM_ALPHA);
    tipLayer_->addChild(tip_);
    scope_.tween(tip_, TIP_IN_SECONDS, {{"alpha", 1}});
    scope_ += tip_->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) { fadeTip(); });
}

void EndUI::fadeTip() {
    if (tip_) scope_.tween(tip_, TIP_OUT_SECONDS, {{"alpha", 0}});
}

// ---- the count-up and the stars ----

void EndUI::countTick() {
    auto shown = countUp_->tick();
    if (!shown) return;
    effect(SOUND_END_COUNT_TIME);
    if (countUp_->done()) {
        effect(SOUND_COUNT_END);
        countTimer_->stop();
        pending_ = scope_.delayedCall(STARS_DELAY_MS, [this] { afterCount(); });
    }
    drawScore(*shown);
}

void EndUI::afterCount() {
    if (stars_ > 0) {
        for (int i = 1; i <= 5; ++i)
            if (auto s = UiKit::clipAt(*back_, "star" + std::to_string(i))) {
                s->stop();
                s->setVisible(false);
            }
        starWatch_ = scope_.onFrame([this] { starFrame(); });
        showStar(1);
    } else {
        bestSwap();
        newAchievements();
    }
}

void EndUI::showStar(int index) {
    starIndex_ = index;
    effect(SOUND_GET_STAR);
    if (auto s = UiKit::clipAt(*back_, "star" + std::to_string(index))) {
        s->setVisible(true);
        s->gotoAndPlay(1);
    }
}

void EndUI::starFrame() {
    auto s = UiKit::clipAt(*back_, "star" + std::to_string(starIndex_));
    if (s && !s->atLastFrame()) return;
    if (s) s->stop();
    if (starIndex_ < stars_) {
        showStar(starIndex_ + 1);
        return;
    }
    starWatch_.disconnect();
    closingSteps();
}

void EndUI::closingSteps() {
    bestSwap();
    newAchievements();
    effect(std::string(SOUND_STAR_PREFIX) + std::to_string(stars_));
    runBar();
}

void EndUI::bestSwap() {
    if (oldBest_ >= score_) return;
    auto old = bestRow();
    if (!old) return;
    engine::TweenOptions grow;
    grow.onComplete = [this, old] {
        old->removeFromParent();
        drawBest(score_, BEST_GROW);
        scope_.tween(bestRow(), BEST_SWAP_SECONDS, {{"scaleX", 1}, {"scaleY", 1}});
    };
    scope_.tween(old, BEST_SWAP_SECONDS, {{"scaleX", BEST_GROW}, {"scaleY", BEST_GROW}}, grow);
}

void EndUI::newAchievements() {
    const auto& fresh = model().unlockNewAch;
    if (fresh.empty()) return;
    effect(SOUND_ADD_TIME);
    for (int code : fresh)
        for (auto& slot : slots_)
            if (slot.code == code && !slot.earned) earnSlot(slot);
}

// ---- the bar run and the level-up ----

void EndUI::runBar() {
    if (model().userVo.exp <= expBefore_ || levelBefore_ >= MAX_LEVEL) return;
    auto bar = UiKit::clipAt(*back_, "mc_bar");
    if (!bar) return;
    barToRun_ = ExpBar::framesToRun(barFrom_, barTo_, bar->totalFrames());
    barRun_ = 0;
    barPos_ = barFrom_;
    auto step = [this, bar] {
        if (barRun_ >= barToRun_) {
            barWatch_.disconnect();
            barEnd();
            return;
        }
        // One frame a tick, wrapping from the last frame to the first on a level-up.
        barPos_ = barPos_ % bar->totalFrames() + 1;
        ++barRun_;
        bar->gotoAndStop(barPos_);
    };
    barWatch_ = scope_.onFrame(step);
}

void EndUI::barEnd() {
    if (levelAfter_ > levelBefore_) {
        if (auto level = UiKit::clipAt(*back_, "mc_level")) level->gotoAndStop(levelAfter_ + 1);
        if (levelBefore_ == MAX_LEVEL - 1)
            if (auto bar = back_->getChildByName("mc_bar")) bar->setVisible(false);
        levelPopUps_ = {UPGRADE_POP};
        if (levelAfter_ == MAX_LEVEL) levelPopUps_.push_back(UPGRADE_MAX_POP);
        levelPopUps_.push_back(HEART_POP);
        levelPopUps_.push_back(CLOCK_POP);
        effect(SOUND_NEW_RANK);
        openLevelPopUp(0);
        hearts_->addCount(LEVEL_UP_HEARTS, true);
    }
    if (gameOpened_) {
        auto anim = engine::library().make(UNLOCKED_CLIP);
        anim->setPosition(UNLOCKED_X, UNLOCKED_Y);
        anim->gotoAndPlay(1);
        animLayer_->addChild(anim);
        unlockWatch_ = scope_.onFrame([this, anim] {
            if (!anim->atLastFrame()) return;
            anim->stop();
            anim->removeFromParent();
            unlockWatch_.disconnect();
        });
    }
}

void EndUI::openLevelPopUp(size_t index) {
    popButtons_.clear();
    pop_.close();
    popLayer_->removeChildren();
    if (index >= levelPopUps_.size()) return;
    pop_ = UiKit::openPopUp(scope_, *popLayer_, levelPopUps_[index], LEVEL_POP_SECONDS);
    if (levelPopUps_[index] == UPGRADE_POP)
        if (auto chick = UiKit::clipAt(*pop_.clip, "mc_chick")) chick->gotoAndStop(levelAfter_);
    popButtons_ += UiKit::onButton(*pop_.clip, "btn_close", [this, index] { openLevelPopUp(index + 1); });
}

// ---- restart and back ----

void EndUI::restart() {
    if (restartTaken_) return;
    UiKit::playButtonSound();
    if (model().userVo.canPlayCount <= 0) {
        notEnough();
        return;
    }
    restartTaken_ = true;
    heartAnimDone_ = hearts_->addEventListener(CanPlayCountUI::HEART_ANIM_COMPLETE, [this](engine::Event&) {
        heartAnimDone_.disconnect();
        auto keep = shared_from_this();
        destroy();
        send("restart");
    });
    hearts_->playHeartAnim();
    hearts_->addCount(-1);
}

void EndUI::notEnough() {
    popButtons_.clear();
    pop_.close();
    pop_ = UiKit::openPopUp(scope_, *popLayer_, NOT_ENOUGH_POP);
    auto close = UiKit::closeOnRefusal(popButtons_, pop_);
    popButtons_ += UiKit::onButton(*pop_.clip, "btn_yes", [this, close] {
        close();
        restartTaken_ = true;
        send("shop");
    });
}

void EndUI::goBack() {
    auto keep = shared_from_this();
    destroy();
    UiKit::playButtonSound();
    send("back");
}

void EndUI::send(const char* type) { dispatchEvent(engine::Event(type)); }

void EndUI::onDestroy() {
    // The scope has ended the count-up timer, the pending call, the watchers and the tweens.
    pending_.cancel();
    starWatch_.disconnect();
    barWatch_.disconnect();
    unlockWatch_.disconnect();
    heartAnimDone_.disconnect();
    popButtons_.clear();
    if (hearts_) hearts_->destroy();
    pop_.close();
    for (auto& l : {popLayer_, animLayer_, tipLayer_})
        if (l) l->removeChildren();
    tip_.reset();
    removeChildren();
    SoundManager::stopAllGameSound();
}

}  // namespace zorvik
