/*
 * Builds the shop screen and carries a purchase from the press on a card to its grant. The
 * constructor stacks the back clip, the cards, the hearts and then three layers for clocks, stars
 * and the pop-up. A press stores the card's name in lastCard_ and shows the confirmation; a
 * "btn_yes" looks that name up in the card table again and passes the row to grant(), which
 * changes the player's data and what the screen shows of it.
 */
#include "game/ui/ShopUI.h"

#include <engine/Art.h>
#include <engine/Library.h>

#include "game/Game.h"
#include "game/model/GameModel.h"
#include "main/GlobalVars.h"
#include "view/NumUtils.h"

namespace zorvik {

namespace {
constexpr int COUNT_SPACING = 28;
constexpr double COUNT_SCALE = 0.9;
constexpr double CLOCKS_X = 743, STARS_X = 1093, MAX_STARS_X = 1154, COUNTS_Y = 78;
constexpr double HEARTS_X = 22, HEARTS_Y = 25;
}  // namespace

// The name serves three ways: "com.mc." plus it is the library linkage, it names the child on the
// screen, and answer() finds the row by it, so names must stay unique. The first row makes
// "com.mc.card_10" at (51, 192) and grants 108 clocks and 28 hearts.
const std::vector<ShopUI::Card>& ShopUI::cards() {
    static const std::vector<Card> table = {
        {"card_10", 51, 192, 108, 28, false}, {"card_7", 427, 194, 0, 10, false}, {"card_8", 703, 194, 0, 20, false},
        {"card_9", 982, 194, 0, 50, false},   {"card_6", 51, 438, 0, 0, true},    {"card_1", 427, 432, 10, 0, false},
        {"card_2", 703, 432, 25, 0, false},   {"card_3", 982, 432, 85, 0, false},
    };
    return table;
}

void ShopUI::prepare(const engine::Matrix& layer) {
    // Made as the screen makes them, on a scratch parent that is never shown.
    auto page = std::make_shared<engine::Sprite>();
    page->addChild(engine::library().make(BACK_CLIP));
    for (const Card& c : cards()) page->addChild(engine::library().make(std::string("com.mc.") + c.name));
    // All ten digits in the counters' font, spacing and scale, because the numbers to be shown can
    // change before the screen opens.
    page->addChild(NumUtils::showNum("0123456789", COUNT_SPACING, NumUtils::FONT_2, "left", COUNT_SCALE));
    CanPlayCountUI::prepare(layer);
    engine::prepareArt(*page, layer);
}

ShopUI::ShopUI() {
    setName("shopView");
    GameModel& model = GameModel::getInstance();
    back_ = engine::library().make(BACK_CLIP);
    back_->setName("shopBackMc");
    addChild(back_);
    for (const char* deco : {"btn_shop_1", "btn_shop_2"})
        if (auto b = back_->getChildByName(deco)) {
            // Turning off a container's own mouse input leaves its children responsive, hence the
            // second call for containers.
            b->setMouseEnabled(false);
            if (auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(b)) c->setMouseChildren(false);
        }
    scope_ += UiKit::onButton(*back_, "btn_back", [this] { dispatchEvent(engine::Event("back")); });

    for (const Card& c : cards()) {
        auto card = engine::library().make(std::string("com.mc.") + c.name);
        card->setName(c.name);
        card->setPosition(c.x, c.y);
        card->setCacheAsBitmap(true);
        card->setMouseChildren(false);
        addChild(card);
        // The lambda owns a copy of the name, since it runs long after this loop has ended.
        scope_ += UiKit::onClick(card, [this, name = std::string(c.name)] { pressCard(name); });
    }

    // The counters of the back clip take no input.
    auto stars = NumUtils::showNum(model.getTotalStar(), COUNT_SPACING, NumUtils::FONT_2, "right", COUNT_SCALE);
    stars->setPosition(STARS_X, COUNTS_Y);
    auto most = NumUtils::showNum(model.getMaxStar(), COUNT_SPACING, NumUtils::FONT_2, "left", COUNT_SCALE);
    most->setPosition(MAX_STARS_X, COUNTS_Y);

    hearts_ = std::make_shared<CanPlayCountUI>();
    hearts_->setName("hearts");
    hearts_->setPosition(HEARTS_X, HEARTS_Y);
    hearts_->setInputEnabled(false);
    addChild(hearts_);
    // The timer has work only while the count is below full.
    if (model.userVo.canPlayCount < GlobalVars::FULL_COUNT) hearts_->startTime();

    clockLayer_ = std::make_shared<engine::Sprite>();
    starLayer_ = std::make_shared<engine::Sprite>();
    popLayer_ = std::make_shared<engine::Sprite>();
    // popLayer_ is left out of this loop because its buttons must receive presses; grant() lifts
    // the block on clockLayer_ while its notice is open.
    for (auto& layer : {clockLayer_, starLayer_}) layer->setMouseChildren(false);
    starLayer_->addChild(stars);
    starLayer_->addChild(most);
    addChild(clockLayer_);
    addChild(starLayer_);
    addChild(popLayer_);
    popLayer_->setVisible(false);
    drawClocks();
}

// Empties the whole layer first, so a new number replaces the old row instead of being drawn over
// it.
void ShopUI::drawClocks() {
    clockLayer_->removeChildren();
    auto row = NumUtils::showNum(GameModel::getInstance().userVo.clockNum, COUNT_SPACING, NumUtils::FONT_2, "left",
                                 COUNT_SCALE);
    row->setPosition(CLOCKS_X, COUNTS_Y);
    clockLayer_->addChild(row);
}

void ShopUI::pressCard(const std::string& name) {
    // The pop-up's listeners are hooked once and know only their button, so this field is what
    // tells answer() which card is meant.
    lastCard_ = name;
    popLayer_->setVisible(true);
    if (!buy_) {
        // One pop-up for every card, made at the first press and kept.
        buy_ = UiKit::openPopUp(scope_, *popLayer_, BUY_POP, 0);
        for (const char* b : {"btn_yes", "btn_no", "btn_close"})
            scope_ += UiKit::onButton(*buy_.clip, b, [this, button = std::string(b)] { answer(button); });
    }
    // Runs at each press, the first included, which is why openPopUp() above gets 0 seconds:
    // otherwise the first press would start two growing tweens.
    UiKit::popIn(scope_, buy_.clip);
}

void ShopUI::answer(const std::string& button) {
    // Hides the layer but keeps buy_, so the next press finds the pop-up and its listeners ready.
    popLayer_->setVisible(false);
    if (button != "btn_yes") return;
    for (const Card& c : cards())
        if (lastCard_ == c.name) grant(c);
}

// The three grants are independent: "card_10" gives both clocks and hearts, while "card_6" has
// zero for both and goes straight to the unlock.
void ShopUI::grant(const Card& card) {
    UserData& data = Game::getInstance().userData();
    if (card.clocks > 0) {
        data.addClockNum(card.clocks);
        drawClocks();
    }
    if (card.hearts > 0) hearts_->addCount(card.hearts, true);
    if (!card.openAll) return;
    if (!data.isHaveUnLock()) {
        data.setAllUnlock();
        return;
    }
    // Nothing is left to open: the notice, above the cards and hearts, below the star counter.
    allOpen_.close();
    allOpen_ = UiKit::openPopUp(scope_, *clockLayer_, ALL_OPEN_POP);
    // The layer normally blocks its children's input; without this the notice's close button could
    // not be pressed. Closing the notice restores the block.
    clockLayer_->setMouseChildren(true);
    scope_ += UiKit::onButton(
        *allOpen_.clip, "btn_close",
        [this] {
            allOpen_.close();
            clockLayer_->setMouseChildren(false);
        },
        false);
}

void ShopUI::onDestroy() {
    // The widget is told to end by itself before its pointer is dropped; the pop-ups and children
    // follow, and the screen leaves its parent last.
    if (hearts_) hearts_->destroy();
    hearts_.reset();
    buy_.close();
    allOpen_.close();
    back_.reset();
    removeChildren();
    removeFromParent();
}

}  // namespace zorvik
