/*
 * Lays the save record's achievements out as a strip of pages and lets a swiper move between them.
 * The constructor reads the record once to build slots, dots and counts, then hands the pages to
 * the swiper, which reports back through moveComplete so that the dots follow. A slot's click is
 * first measured against the swiper's start point, and only a near-still one goes on to open the
 * pop-up. A separate static step builds the same kinds of clips ahead of time from the same
 * record.
 */
#include "game/ui/AchUI.h"

#include <engine/Art.h>
#include <engine/Library.h>
#include <engine/Stage.h>

#include <algorithm>
#include <string>

#include "game/model/GameModel.h"
#include "main/GlobalVars.h"
#include "view/NumUtils.h"

namespace zorvik {

namespace {
constexpr double SNAP_SECONDS = 0.4;
constexpr double SWIPE_DIST = 300;
constexpr double PAGE_X = 400, PAGE_Y = 220;
constexpr double DOT_X = 550, DOT_STEP = 45, DOT_Y = 698;
constexpr int COUNT_SPACING = 60;
constexpr double EARNED_X = 740, TOTAL_X = 865, COUNTS_Y = 85;
constexpr double POP_ICON_Y = 140;

// Switching off the object alone would leave a container's children taking the mouse, so both are
// switched off.
void noInput(engine::DisplayObject& o) {
    o.setMouseEnabled(false);
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(&o)) c->setMouseChildren(false);
}
}  // namespace

void AchUI::prepare(const engine::Matrix& layer) {
    // Made as the screen makes them, on a scratch parent that is never shown.
    auto page = std::make_shared<engine::Sprite>();
    page->addChild(engine::library().make(BACK_CLIP));
    bool empty = false;
    std::vector<std::string> icons;
    // One empty slot and one clip per different icon are enough: earned records a, a and b with
    // two unearned ones give three clips, not five.
    for (const AchState& record : *GameModel::getInstance().userVo.achStateArr) {
        if (record.state == 0) empty = true;
        else if (std::find(icons.begin(), icons.end(), record.icon) == icons.end()) icons.push_back(record.icon);
    }
    if (empty) page->addChild(engine::library().make(EMPTY_CLIP));
    for (const std::string& icon : icons) {
        auto slot = engine::library().make(ICON_CLIP);
        slot->gotoAndStop(icon);
        page->addChild(slot);
    }
    for (int frame : {1, 2}) {  // the current page's dot and the others'
        auto dot = engine::library().make(DOT_CLIP);
        dot->gotoAndStop(frame);
        page->addChild(dot);
    }
    // All ten digits are made, so whatever the counts turn out to be, their digits are covered.
    page->addChild(NumUtils::showNum("0123456789", COUNT_SPACING, NumUtils::FONT_3, "left", 1));
    engine::prepareArt(*page, layer);
}

AchUI::AchUI()
    : scroll_(GlobalVars::stage ? GlobalVars::stage : &engine::Runtime::current().stage(), SNAP_SECONDS,
              engine::Ease::Linear, GlobalVars::BACK_WIDTH, GlobalVars::BACK_HEIGHT, "left") {
    setName("achView");
    GameModel& model = GameModel::getInstance();
    const auto& records = *model.userVo.achStateArr;
    records_ = static_cast<int>(records.size());
    // At least 1 even for an empty record, so pages_ is never empty and page 0 exists.
    const int pages = pageCount(records_);

    // 1. The back clip, the move layer inside it, the pop-up layer on top.
    back_ = engine::library().make(BACK_CLIP);
    back_->setName("achBackMc");
    addChild(back_);
    scope_ += UiKit::onButton(*back_, "btn_back", [this] { dispatchEvent(engine::Event("back")); });
    moveLayer_ = std::make_shared<engine::Sprite>();
    moveLayer_->setName("moveLayer");
    back_->addChild(moveLayer_);
    popLayer_ = std::make_shared<engine::Sprite>();

    // 2. Pages of twelve slots and a dot per page.
    for (int p = 0; p < pages; ++p) {
        auto page = std::make_shared<engine::Sprite>();
        page->setPosition(PAGE_X + PAGE_WIDTH * p, PAGE_Y);
        moveLayer_->addChild(page);
        pages_.push_back(page);
        auto dot = engine::library().make(DOT_CLIP);
        dot->setPosition(DOT_X + DOT_STEP * p, DOT_Y);
        dot->gotoAndStop(p == 0 ? 2 : 1);
        noInput(*dot);
        addChild(dot);
        dots_.push_back(dot);
    }
    for (int i = 0; i < records_; ++i) {
        const AchState& record = records[i];
        engine::MovieClipPtr slot;
        if (record.state == 0) {
            slot = engine::library().make(EMPTY_CLIP);
        } else {
            slot = engine::library().make(ICON_CLIP);
            slot->gotoAndStop(record.icon);
        }
        slot->setCacheAsBitmap(true);
        slot->setMouseChildren(false);
        slot->set("code", record.code);
        // The page itself carries the strip offset, so a slot needs only its place within it: i =
        // 17 goes on page 1 at column 17 % 4 = 1 and row (17 % 12) / 4 = 1, which is (160, 160).
        slot->setPosition(SLOT_PITCH * (i % COLUMNS), SLOT_PITCH * ((i % ONE_PAGE_NUM) / COLUMNS));
        pages_[i / ONE_PAGE_NUM]->addChild(slot);
        slots_.push_back(slot);
        scope_ += slot->addEventListener(engine::MouseEvent::CLICK, [this, i](engine::Event& e) {
            auto* m = e.as<engine::MouseEvent>();
            if (!m) return;
            // A click that ends a swipe is no tap.
            const double d = scroll_.startX() - globalToLocal({m->stageX, m->stageY}).x;
            // Both bounds are open: a distance of 9 is a tap, one of exactly 10 is not.
            if (!(d > -TAP_SLOP && d < TAP_SLOP)) return;
            UiKit::playButtonSound();
            const auto& all = *GameModel::getInstance().userVo.achStateArr;
            // The record is looked up by index at the tap, so the pop-up shows the save as it
            // stands then, and an index beyond the list opens nothing.
            if (i < static_cast<int>(all.size())) openPopUp(all[i]);
        });
    }

    // 3. The swiper over the pages; the back button above the strip.
    std::vector<engine::DisplayObjectPtr> items(pages_.begin(), pages_.end());
    // The last figure is one page wider than the pages themselves: 25 records make 3 pages and 4 *
    // 1280 = 5120.
    scroll_.startScroll(items, moveLayer_, this, SWIPE_DIST, PAGE_WIDTH, PAGE_WIDTH * pages + PAGE_WIDTH,
                        [this](int p) { moveComplete(p); });
    if (auto b = back_->getChildByName("btn_back")) back_->setChildIndex(b, back_->numChildren() - 1);

    // 4. The counts.
    auto earned = NumUtils::showNum(model.getUnlockAchNum(), COUNT_SPACING, NumUtils::FONT_3, "right", 1);
    earned->setPosition(EARNED_X, COUNTS_Y);
    auto total = NumUtils::showNum(records_, COUNT_SPACING, NumUtils::FONT_3, "left", 1);
    total->setPosition(TOTAL_X, COUNTS_Y);
    // The counts join the back clip after the button was raised and so lie above it; without input
    // they cannot take its clicks.
    for (auto& row : {earned, total}) {
        noInput(*row);
        back_->addChild(row);
    }
    // Added last because the dots are children of the screen too, and the pop-up must cover them.
    addChild(popLayer_);
}

void AchUI::moveComplete(int page) {
    // The upper bound cannot drop below 0, since there is at least one page; a report outside the
    // strip settles on the nearest end.
    page_ = std::clamp(page, 0, static_cast<int>(pages_.size()) - 1);
    for (int i = 0; i < static_cast<int>(dots_.size()); ++i) dots_[i]->gotoAndStop(i == page_ ? 2 : 1);
}

void AchUI::openPopUp(const AchState& record) {
    // The old pop-up's button connections go before its clip does, and popButtons_ then holds
    // those of the new pop-up alone.
    popButtons_.clear();
    pop_.close();
    pop_ = UiKit::openPopUp(scope_, *popLayer_, POP_CLIP);
    auto icon = engine::library().make(ICON_CLIP);
    icon->gotoAndStop(record.icon);
    icon->setY(POP_ICON_Y);
    icon->setMouseEnabled(false);
    pop_.clip->addChild(icon);
    // Icon and name share one frame label, so the name clip needs a frame for each icon the
    // records use.
    if (auto name = UiKit::clipAt(*pop_.clip, "mc_ach_name")) name->gotoAndStop(record.icon);
    popButtons_ += UiKit::onButton(*pop_.clip, "btn_close", [this] {
        popButtons_.clear();
        pop_.close();
        if (GlobalVars::stage) GlobalVars::stage->setFocus(shared_from_this());
    });
}

void AchUI::onDestroy() {
    // The swiper goes first, as it was given the pages, the move layer and a callback into this
    // screen.
    scroll_.destroy();
    popButtons_.clear();
    pop_.close();
    back_.reset();
    removeChildren();
}

}  // namespace zorvik
