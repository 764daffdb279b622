#include "game/ui/StartBgUI.h"

#include <engine/Art.h>
#include <engine/Calendar.h>
#include <engine/Event.h>
#include <engine/Library.h>

#include "game/Game.h"
#include "game/model/GameModel.h"
#include "game/model/TimeModel.h"
#include "game/ui/CanPlayCountUI.h"
#include "game/ui/LoginRewardUI.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"
#include "view/NumUtils.h"

#include <algorithm>
#include <cstdint>

namespace zorvik {

namespace {

constexpr const char* FONT = NumUtils::FONT_2;
constexpr double REWARD_MASK_ALPHA = 0.6;

GameModel& model() { return GameModel::getInstance(); }

void noInput(engine::DisplayObjectContainer& c) { c.setInputEnabled(false); }

}  // namespace

long long StartBgUI::totalScore() {
    const double s = model().aggregateScore();
    return static_cast<long long>(s + s * model().getLevel() / 10.0);
}

bool StartBgUI::rewardDue() {
    const auto& last = model().userVo.lastLoginDate;
    if (!last) return true;
    const engine::Date then(*last);
    const engine::Date now = engine::Calendar::now();
    // Only the day of the month is compared: a claim on the 5th makes the 5th of the next month a
    // day without a reward. Kept so on purpose; the cycle stays as players know it.
    return TimeModel::getInstance().getTime(then, now) > 0 && now.date() != then.date();
}

void StartBgUI::prepare(const engine::Matrix& layer) {
    // Made as the screen makes them, on a scratch parent that is never shown: the back clip at the
    // player's level, the digits at the sizes its rows show them, the hearts and, when it is due,
    // the day's reward panel.
    auto page = std::make_shared<engine::Sprite>();
    auto back = engine::library().make(BACK_CLIP);
    const int level = model().getLevel();
    for (const char* levelled : {"mc_addition", "mc_chick", "mc_level"})
        if (auto clip = back->child<engine::MovieClip>(levelled)) clip->gotoAndStop(level + 1);
    page->addChild(back);
    for (double scale : {1.5, 1.0, 0.9}) page->addChild(NumUtils::showNum("0123456789", 0, FONT, "left", scale));
    if (rewardDue()) page->addChild(std::make_shared<LoginRewardUI>(model().userVo.day, nullptr));
    CanPlayCountUI::prepare(layer);
    engine::prepareArt(*page, layer);
}

StartBgUI::StartBgUI() {
    setName("startView");
    GameModel& m = model();
    const int level = m.getLevel();

    // 1. The back clip and the total score at its marker.
    back_ = engine::library().make(BACK_CLIP);
    addChild(back_);
    if (auto bonus = back_->child<engine::MovieClip>("mc_addition")) bonus->gotoAndStop(level + 1);
    auto score =
        NumUtils::showNum(static_cast<int>(std::min<long long>(totalScore(), INT32_MAX)), 55, FONT, "center", 1.5);
    if (auto marker = back_->getChildByName("mc_aggregateScore")) score->setPosition(marker->x(), marker->y());
    noInput(*score);
    back_->addChild(score);
    auto chick = back_->child<engine::MovieClip>("mc_chick");
    if (chick) chick->setMouseChildren(false);

    // 2. Buttons; the level's chick and number.
    hookButton("mc_start", "next", true);
    hookButton("btn_set", "set");
    hookButton("btn_ach", "ach");
    hookButton("btn_shop", "shop");
    hookButton("btn_shop_1", "shop");
    if (chick) chick->gotoAndStop(level + 1);
    if (auto num = back_->child<engine::MovieClip>("mc_level")) num->gotoAndStop(level + 1);

    // 3-5. Clocks and stars.
    clockLayer_ = std::make_shared<engine::Sprite>();
    clockLayer_->setPosition(-28, 680);
    noInput(*clockLayer_);
    addChild(clockLayer_);
    auto total = NumUtils::showNum(m.getTotalStar(), 28, FONT, "right", 0.9);
    total->setPosition(1096, 740);
    auto max = NumUtils::showNum(m.getMaxStar(), 28, FONT, "left", 0.9);
    max->setPosition(1157, 740);
    for (auto& row : {total, max}) {
        noInput(*row);
        addChild(row);
    }
    showClocks();

    // 6. The experience bar; hidden at the top level.
    if (auto bar = back_->child<engine::MovieClip>("mc_bar")) {
        if (m.userVo.exp >= m.getTotalExp()) {
            bar->gotoAndStop(100);
            bar->setVisible(false);
        } else {
            const int next = m.getNextLevelExp();
            const int frame = next > 0 ? static_cast<int>(static_cast<double>(m.getCurrentExp()) / next * 100) : 1;
            bar->gotoAndStop(std::max(1, frame));
        }
    }

    // 7. Hearts.
    hearts_ = std::make_shared<CanPlayCountUI>();
    hearts_->setPosition(45, 683);
    hearts_->setMouseChildren(false);
    addChild(hearts_);
    if (m.userVo.canPlayCount < GlobalVars::FULL_COUNT) hearts_->startTime();
    hearts_->showCount();
    hearts_->showHeart();
    connections_ += hearts_->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) {
        SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1);
        dispatchEvent(engine::Event("shop"));
    });

    // 8. The badge of achievements not yet seen.
    const auto& unseen = m.userVo.getAchUnclickedArr;
    if (unseen && !unseen->empty()) {
        badge_ = std::make_shared<engine::Sprite>();
        badge_->setPosition(206, 235);
        badge_->setScale(0.5);
        noInput(*badge_);
        badge_->addChild(engine::library().make("com.mc.circle"));
        badge_->addChild(NumUtils::showNum(static_cast<int>(unseen->size()), 35, FONT, "center", 1));
        addChild(badge_);
    }

    // 9. The reward layer on top, then the daily reward.
    rewardLayer_ = std::make_shared<engine::Sprite>();
    addChild(rewardLayer_);
    checkLoginReward();
}

StartBgUI::~StartBgUI() = default;

void StartBgUI::hookButton(const char* name, const char* eventType, bool bubbles) {
    auto btn = back_->getChildByName(name);
    if (!btn) return;
    connections_ += btn->addEventListener(engine::MouseEvent::CLICK, [this, eventType, bubbles](engine::Event&) {
        SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1);
        dispatchEvent(engine::Event(eventType, bubbles));
    });
}

void StartBgUI::showClocks() {
    clockLayer_->removeChildren();
    auto row = NumUtils::showNum(model().userVo.clockNum, 28, FONT, "left", 0.9);
    row->setPosition(783, 60);
    clockLayer_->addChild(row);
}

std::shared_ptr<LoginRewardUI> StartBgUI::rewardPanel() const {
    for (auto& c : rewardLayer_->children())
        if (auto p = std::dynamic_pointer_cast<LoginRewardUI>(c)) return p;
    return nullptr;
}

void StartBgUI::checkLoginReward() {
    if (!rewardDue()) return;
    auto mask = std::make_shared<engine::Sprite>();
    mask->graphics().beginFill(0x000000, REWARD_MASK_ALPHA);
    mask->graphics().drawRect(0, 0, GlobalVars::BACK_WIDTH, GlobalVars::BACK_HEIGHT);
    mask->setCacheAsBitmap(true);
    rewardLayer_->addChild(mask);
    rewardLayer_->addChild(
        std::make_shared<LoginRewardUI>(model().userVo.day, [this](int kind, int amount) { claim(kind, amount); }));
}

void StartBgUI::claim(int kind, int amount) {
    if (destroyed()) return;
    UserData& data = Game::getInstance().userData();
    // The claim time, the next position and the grant reach the disk together: a crash mid-claim
    // neither loses the reward nor lets it be claimed again.
    {
        UserData::Group group(data);
        data.writeLastLoginDate(engine::Calendar::now().time());
        const int day = LoginRewardUI::position(model().userVo.day) + 1;
        data.writeDay(day >= LoginRewardUI::CYCLE ? 0 : day);
        if (kind == LoginRewardUI::CLOCKS) {
            data.addClockNum(amount);
            showClocks();
        } else {
            hearts_->addCount(amount, true);
        }
    }
    rewardLayer_->removeChildren();
}

void StartBgUI::onDestroy() {
    connections_.clear();
    if (hearts_) hearts_->destroy();
    removeChildren();
}

}  // namespace zorvik
