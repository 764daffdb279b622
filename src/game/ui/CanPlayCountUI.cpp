#include "game/ui/CanPlayCountUI.h"

#include <engine/Art.h>
#include <engine/Calendar.h>
#include <engine/Library.h>
#include <engine/Runtime.h>

#include "game/Game.h"
#include "game/model/GameModel.h"
#include "game/model/TimeModel.h"
#include "game/ui/OverlayKit.h"
#include "main/GlobalVars.h"
#include "view/NumUtils.h"
#include "view/TimeUtils.h"

#include <algorithm>
#include <cstdint>

namespace zorvik {

namespace {

constexpr const char* FONT = NumUtils::FONT_2;
constexpr int DIGIT_SPACING = 28;
constexpr double DIGIT_SCALE = 0.9;

UserVo& vo() { return GameModel::getInstance().userVo; }
UserData& userData() { return Game::getInstance().userData(); }

std::shared_ptr<engine::Sprite> layer() {
    auto s = std::make_shared<engine::Sprite>();
    return s;
}

engine::DisplayObjectPtr placed(const std::string& linkage, double x, double y) {
    auto clip = engine::library().make(linkage);
    clip->setPosition(x, y);
    return clip;
}

}  // namespace

CanPlayCountUI::CanPlayCountUI()
    : backLayer_(layer()), countLayer_(layer()), timeLayer_(layer()), heartLayer_(layer()), animLayer_(layer()) {
    for (auto& l : {backLayer_, countLayer_, timeLayer_, heartLayer_, animLayer_}) addChild(l);
    showCount();
    checkTime();
    showHeart();
    backLayer_->addChild(placed("com.mc.heartBackMc", 0, 0));
    playRandAnim();
    setPosition(14, 14);
}

CanPlayCountUI::~CanPlayCountUI() = default;

void CanPlayCountUI::prepare(const engine::Matrix& at) {
    auto still = std::make_shared<engine::Sprite>();
    for (const char* linkage : {"com.mc.heartBackMc", "com.mc.maxMc", "com.mc.font_add"})
        still->addChild(placed(linkage, 0, 0));
    auto heart = engine::library().make("com.mc.heartMc");
    heart->gotoAndStop(1);
    if (auto flash = heart->child<engine::MovieClip>("flashAnim_mc")) {
        // The sparkle's first crossing shows it from a fifth of its size to the whole: every
        // size it takes is made ahead too, not by the frames that show it.
        OverlayKit::prepareTimeline(*flash, at * heart->localMatrix());
        flash->gotoAndStop(1);
    }
    still->addChild(heart);
    engine::prepareArt(*still, at);
}

int CanPlayCountUI::count() const { return vo().canPlayCount; }

int CanPlayCountUI::heartsShown() const { return heartLayer_->numChildren(); }

bool CanPlayCountUI::timerRunning() const { return timer_ && timer_->running(); }

void CanPlayCountUI::startTime() {
    if (destroyed_ || timerRunning()) return;
    timer_ = scope_.timer(1000);
    scope_ += timer_->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { checkTime(); });
    timer_->start();
}

void CanPlayCountUI::checkTime() {
    if (destroyed_ || !vo().lastDate) return;
    timeLayer_->removeChildren();
    const int64_t left =
        TimeModel::getInstance().getCountdown(TOTAL_TIME, engine::Date(*vo().lastDate), engine::Calendar::now());
    if (left <= 0) {
        // Whole intervals since the start, at least one. More than five can never count for more than
        // five, so the count stays small however long the player was away.
        const int64_t whole = -left / TOTAL_TIME + 1;
        addCount(static_cast<int>(std::min<int64_t>(whole, GlobalVars::FULL_COUNT)), false);
        return;
    }
    // A clock set far back may leave more seconds than an int holds: the row shows as many as fit.
    const auto [minutes, seconds] =
        TimeUtils::changeF2(static_cast<int>(std::min<int64_t>(left / 1000, INT32_MAX)), false, true);
    auto minRow = NumUtils::showNum(minutes, DIGIT_SPACING, FONT, "left", DIGIT_SCALE);
    minRow->setPosition(315, 53);
    auto secRow = NumUtils::showNum(seconds, DIGIT_SPACING, FONT, "left", DIGIT_SCALE);
    secRow->setPosition(minRow->x() + minRow->width() + 13, 53);
    for (auto& row : {minRow, secRow}) {
        row->setInputEnabled(false);
        timeLayer_->addChild(row);
    }
    timeLayer_->addChild(placed("com.mc.font_mao", 337, 57));
}

void CanPlayCountUI::addCount(int n, bool noCap) {
    if (destroyed_) return;
    // The count and the interval start are made durable together: a crash can never leave fewer than
    // five hearts on disk with no interval running (or a cleared interval beside an old count).
    UserData::Group group(userData());
    int64_t c = static_cast<int64_t>(count()) + n;
    if (c >= GlobalVars::FULL_COUNT) {
        timeLayer_->removeChildren();
        if (!noCap && n > 0) c = GlobalVars::FULL_COUNT;
        resetData();
        if (timer_) {
            timer_->stop();
            timer_.reset();
        }
    } else if (c < 0) {
        c = 0;
    } else if ((!noCap && n > 0) || (!vo().lastDate && n < 0)) {
        setNewData();
        checkTime();
    }
    userData().writeCanPlayCount(static_cast<int>(std::min<int64_t>(c, INT32_MAX)));
    showCount();
    showHeart();
}

void CanPlayCountUI::setNewData() { userData().writeDate(engine::Calendar::now().time()); }

void CanPlayCountUI::resetData() { userData().writeDate(std::nullopt); }

void CanPlayCountUI::showCount() {
    if (destroyed_) return;
    countLayer_->removeChildren();
    const int c = count();
    if (c == GlobalVars::FULL_COUNT) {
        countLayer_->addChild(placed("com.mc.maxMc", 350, 54));
    } else if (c > GlobalVars::FULL_COUNT) {
        auto row = NumUtils::showNum(c - GlobalVars::FULL_COUNT, DIGIT_SPACING, FONT, "left", DIGIT_SCALE);
        row->setPosition(333, 53);
        countLayer_->addChild(row);
        countLayer_->addChild(placed("com.mc.font_add", 300, 55));
    }
}

void CanPlayCountUI::showHeart() {
    if (destroyed_) return;
    heartLayer_->removeChildren();
    const int shown = std::clamp(count(), 0, GlobalVars::FULL_COUNT);
    for (int i = 0; i < shown; ++i) {
        auto heart = engine::library().make("com.mc.heartMc");
        heart->gotoAndStop(1);
        if (auto flash = heart->child<engine::MovieClip>("flashAnim_mc")) flash->gotoAndStop(1);
        heart->setPosition(HEART_X[i], HEART_Y);
        heartLayer_->addChild(heart);
    }
}

void CanPlayCountUI::playRandAnim() {
    flashWatch_.disconnect();
    if (destroyed_ || flashOver_) return;
    const int n = heartsShown();
    if (n == 0) {
        flashOver_ = true;  // a widget left without hearts at a draw never flashes again
        return;
    }
    const int index = std::min(n - 1, static_cast<int>(engine::random() * n));
    auto heart = std::dynamic_pointer_cast<engine::MovieClip>(heartLayer_->getChildAt(index));
    auto flash = heart ? heart->child<engine::MovieClip>("flashAnim_mc") : nullptr;
    if (!flash) {
        flashOver_ = true;  // art without the flash: nothing to play
        return;
    }
    flash->gotoAndPlay(1);
    flashing_ = flash;
    flashWatch_ = scope_.onFrame([this] {
        auto f = flashing_.lock();
        // A redraw of the hearts replaces the flashing one: the next flash starts on a heart shown now.
        if (!f || !heartLayer_->contains(f.get())) {
            playRandAnim();
        } else if (f->atLastFrame()) {
            f->stop();
            playRandAnim();
        }
    });
}

void CanPlayCountUI::playHeartAnim() {
    if (destroyed_) return;
    const int n = heartsShown();
    if (n == 0) return;
    auto heart = engine::library().make("com.mc.heartMc");
    if (auto flash = heart->child<engine::MovieClip>("flashAnim_mc")) flash->gotoAndStop(1);
    heart->gotoAndStop(2);
    heart->setPosition(HEART_X[n - 1], HEART_Y);
    animLayer_->addChild(heart);
    std::weak_ptr<engine::MovieClip> anim = heart->child<engine::MovieClip>("heartAnim_mc");
    spendWatch_.disconnect();
    spendWatch_ = scope_.onFrame([this, anim] {
        auto a = anim.lock();
        // Art without the spend animation ends at once, so the spend still leads somewhere.
        if (a && !a->atLastFrame()) return;
        if (a) a->stop();
        spendWatch_.disconnect();
        dispatchEvent(engine::Event(HEART_ANIM_COMPLETE));
    });
}

void CanPlayCountUI::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    flashWatch_.disconnect();
    spendWatch_.disconnect();
    if (timer_) timer_->stop();
    timer_.reset();
    scope_.clear();
    for (auto& l : {backLayer_, countLayer_, timeLayer_, heartLayer_, animLayer_}) l->removeChildren();
    removeChildren();
}

}  // namespace zorvik
