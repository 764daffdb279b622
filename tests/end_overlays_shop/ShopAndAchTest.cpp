// The shop's grants and the achievements screen's pages, slots and pop-up.
#include <engine/MovieClip.h>

#include "Hub2Fixture.h"
#include "game/ui/AchUI.h"
#include "game/ui/ShopUI.h"

namespace zorvik::testing {
namespace {

using engine::MovieClip;

// Reads a counter row as text: a clip child resting on frame n gives the digit n - 1, so clips on
// frames 2 and 1 read "10". Children that are not clips are skipped, an object that is no
// container gives "(none)", and a container without clips gives an empty string.
std::string digits(const engine::DisplayObjectPtr& row) {
    std::string s;
    auto c = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row);
    if (!c) return "(none)";
    for (auto& d : c->children())
        if (auto m = std::dynamic_pointer_cast<MovieClip>(d)) s += char('0' + m->currentFrame() - 1);
    return s;
}

// The tests call open() first, because buy() and clocksShown() read the shop it stores.
class Shop : public Hub2Fixture {
protected:
    std::shared_ptr<ShopUI> open() {
        // A second call replaces both the shop and its log, so a test that opens several shops
        // destroys the current one before going on.
        shop = std::make_shared<ShopUI>();
        log = listen(*shop, {"back"});
        runtime->stage().addChild(shop);
        return shop;
    }
    // Presses a card and answers its pop-up.
    void buy(const std::string& card, const std::string& answer = "btn_yes") {
        // A failed ASSERT leaves buy() alone and the calling test runs on, so the card name in the
        // message tells which purchase broke.
        ASSERT_TRUE(tap(shop->card(card))) << card;
        // The pop-up grows from scale 0 and has its full size within 300 ms; the answer button is
        // pressed after that.
        advance(300);
        ASSERT_TRUE(shop->popUpLayer()->visible());
        ASSERT_TRUE(tap(*shop->buyPopUp().clip, answer));
        EXPECT_FALSE(shop->popUpLayer()->visible());
    }
    // The clock counter as drawn: the clock layer's first row.
    std::string clocksShown() {
        // The clock layer is found by position, third from the end of the shop's children, so a
        // layer added above it means changing this offset.
        auto layer =
            std::dynamic_pointer_cast<engine::DisplayObjectContainer>(shop->getChildAt(shop->numChildren() - 3));
        return layer && layer->numChildren() ? digits(layer->getChildAt(0)) : "(none)";
    }
    std::shared_ptr<ShopUI> shop;
    std::unique_ptr<EventLog> log;
};

// One purchase per card, checked in the stored record and in the drawn counter.
TEST_F(Shop, EachCardGrantsItsOffer) {
    struct Case {
        std::string card;
        int clocks, hearts;
    };
    for (const Case& c : {Case{"card_1", 10, 0}, Case{"card_2", 25, 0}, Case{"card_3", 85, 0}, Case{"card_7", 0, 10},
                          Case{"card_8", 0, 20}, Case{"card_9", 0, 50}, Case{"card_10", 108, 28}}) {
        SCOPED_TRACE(c.card);
        // Hearts start at 4 for each card, so card_7 must store 14 and card_10 must store 32.
        // Clocks are not reset: the count is read again before each purchase, and only the
        // difference is checked.
        data().writeCanPlayCount(4);
        open();
        const int clocks = stored().clockNum;
        buy(c.card);
        EXPECT_EQ(stored().clockNum, clocks + c.clocks);
        EXPECT_EQ(stored().canPlayCount, 4 + c.hearts);
        EXPECT_EQ(clocksShown(), std::to_string(clocks + c.clocks));
        shop->destroy();
    }
}

// Both ways of refusing close the pop-up through buy(), which checks that its layer is hidden
// again.
TEST_F(Shop, DecliningGrantsNothingAndTheSamePopUpGrowsAgain) {
    open();
    const int clocks = stored().clockNum;
    buy("card_3", "btn_no");
    buy("card_3", "btn_close");
    EXPECT_EQ(stored().clockNum, clocks);
    // The clip is kept from the refused purchases so that the next card can be shown to reuse the
    // same object.
    auto first = shop->buyPopUp().clip;
    ASSERT_TRUE(tap(shop->card("card_1")));
    EXPECT_EQ(shop->buyPopUp().clip, first);  // one pop-up for the life of the screen
    EXPECT_LT(first->scaleX(), 1);            // growing from 0 again
    advance(300);
    EXPECT_DOUBLE_EQ(first->scaleX(), 1);
}

// Mission state 0 means locked, and a purchase has to leave no game at 0.
TEST_F(Shop, TheUnlockAllCardOpensEveryLockedGameWhileAnyIsLocked) {
    // Every game but the first is locked at a first start; then only one is left locked.
    for (int locked : {14, 1}) {
        SCOPED_TRACE(locked);
        // With 14 locked the bound is 0, so games 1 to 14 are all written as 0. With 1 locked the
        // bound is 13, so games 1 to 13 get 1 and only game 14 stays at 0.
        for (int i = 1; i < 15; ++i) data().writeMissionState(i, i <= 15 - locked - 1 ? 1 : 0);
        open();
        buy("card_6");
        // Any state but 0 counts as open here, as the purchase may store a different open state
        // than the 1 written above.
        for (int i = 0; i < 15; ++i) EXPECT_NE(stored().missionState(i), 0) << i;
        EXPECT_FALSE(shop->allOpenNotice());
        shop->destroy();
    }
}

// The card still asks first: buy() answers yes and sees the purchase pop-up hidden, and the notice
// is then up in its place.
TEST_F(Shop, WithNothingLockedTheUnlockAllCardShowsTheNotice) {
    for (int i = 0; i < 15; ++i) data().writeMissionState(i, 1);
    open();
    buy("card_6");
    ASSERT_TRUE(shop->allOpenNotice());
    // The states must come through unchanged, still exactly 1 and not merely open.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(stored().missionState(i), 1);
    advance(300);
    // Cleared after the purchase, whose own presses may have sounded, so that the count below
    // covers the closing tap alone.
    engine::sound::clearPlayed();
    ASSERT_TRUE(tap(*shop->allOpenNotice().clip, "btn_close"));
    EXPECT_FALSE(shop->allOpenNotice());
    EXPECT_EQ(played("sound_btn_1"), 0);  // the notice closes silently
}

TEST_F(Shop, TheHeartsWidgetTakesNoPressAndBackGoesBack) {
    open();
    // A press by stage position rather than through a card, to show that this spot opens no pop-up
    // and sends no event.
    runtime->click(150, 80);
    EXPECT_FALSE(shop->popUpLayer()->visible());
    EXPECT_TRUE(log->types.empty());
    ASSERT_TRUE(tap(*shop->back(), "btn_back"));
    EXPECT_EQ(log->types, std::vector<std::string>{"back"});
}

// Records are set up before open(), so that the screen is built from them.
class Achievements : public Hub2Fixture {
protected:
    std::shared_ptr<AchUI> open() {
        ach = std::make_shared<AchUI>();
        runtime->stage().addChild(ach);
        return ach;
    }
    std::shared_ptr<AchUI> ach;
};

TEST(AchPages, AsManyPagesAsHoldTheRecordsNeverAnEmptyOne) {
    // Twelve slots to a page, rounded up, with one page even for no records. The exact multiples
    // matter: 48 / 12 + 1 would give a fifth, empty page, while 49 does need it.
    for (auto [n, pages] : {std::pair{0, 1}, {1, 1}, {12, 1}, {13, 2}, {48, 4}, {49, 5}, {56, 5}})
        EXPECT_EQ(AchUI::pageCount(n), pages) << n;
}

TEST_F(Achievements, FiftySixRecordsMakeFivePagesWithTheirDots) {
    open();
    ASSERT_EQ(ach->pages().size(), 5u);
    std::vector<int> perPage;
    for (auto& p : ach->pages()) perPage.push_back(p->numChildren());
    // 4 * 12 + 8 = 56, so only the last page is partly filled.
    EXPECT_EQ(perPage, (std::vector<int>{12, 12, 12, 12, 8}));
    ASSERT_EQ(ach->dots().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Dots stand 45 apart from x 550, the last at 730; frame 2 marks the page being shown.
        EXPECT_EQ(ach->dots()[i]->x(), 550 + 45 * i);
        EXPECT_EQ(ach->dots()[i]->currentFrame(), i == 0 ? 2 : 1);
    }
    // Slot 13 is the second page's second slot.
    EXPECT_EQ(ach->slots()[13]->x(), 160);
    EXPECT_EQ(ach->slots()[13]->y(), 0);
    // Slot 22 is place 10 of the second page (22 - 12), counted from 0, and lies in a lower row.
    // Positions start over on each page.
    EXPECT_EQ(ach->slots()[22]->y(), 320);
}

TEST_F(Achievements, EarnedSlotsShowIconsAndTheCountsTellHowMany) {
    data().writeAchState(10002);
    data().writeAchState(150004);
    open();
    int earned = 0;
    // An earned slot is made from a different clip than an empty one, so the linkage tells them
    // apart; each match adds 1.
    for (auto& s : ach->slots()) earned += s->linkage() == AchUI::ICON_CLIP;
    EXPECT_EQ(earned, 2);
    // Slots follow the order of the records: 10002 is the second, hence index 1.
    EXPECT_EQ(ach->slots()[1]->currentLabel(), "ach_10002");
    EXPECT_EQ(ach->slots()[0]->linkage(), AchUI::EMPTY_CLIP);
    // The counts, the last rows of the back clip: earned, then all.
    const int n = ach->back()->numChildren();
    EXPECT_EQ(digits(ach->back()->getChildAt(n - 2)), "2");
    EXPECT_EQ(digits(ach->back()->getChildAt(n - 1)), "56");
}

TEST_F(Achievements, WithNoneEarnedTheCountsReadZeroOfFiftySix) {
    open();
    const int n = ach->back()->numChildren();
    EXPECT_EQ(digits(ach->back()->getChildAt(n - 2)), "0");
    EXPECT_EQ(digits(ach->back()->getChildAt(n - 1)), "56");
    for (auto& s : ach->slots()) EXPECT_EQ(s->linkage(), AchUI::EMPTY_CLIP);
}

// The slot is not earned, yet its pop-up shows the real icon and name.
TEST_F(Achievements, ATapOnAnEmptySlotShowsTheIconAndTheName) {
    open();
    engine::sound::clearPlayed();
    ASSERT_TRUE(tap(ach->slots()[5]));
    ASSERT_TRUE(ach->popUp());
    EXPECT_EQ(played("sound_btn_1"), 1);
    auto name = std::dynamic_pointer_cast<MovieClip>(ach->popUp().clip->getChildByName("mc_ach_name"));
    EXPECT_EQ(name->currentLabel(), "ach_20002");
    // The icon is looked for by its linkage among all children, and must carry the record's label
    // and sit at y 140.
    bool icon = false;
    for (auto& c : ach->popUp().clip->children())
        if (auto m = std::dynamic_pointer_cast<MovieClip>(c); m && m->linkage() == AchUI::ICON_CLIP)
            icon = m->currentLabel() == "ach_20002" && m->y() == 140;
    EXPECT_TRUE(icon);
    advance(300);
    ASSERT_TRUE(tap(*ach->popUp().clip, "btn_close"));
    EXPECT_FALSE(ach->popUp());
}

TEST_F(Achievements, ASlotReleasedAfterADragOpensNothing) {
    open();
    auto b = ach->slots()[5]->getBounds(&runtime->stage());
    // The centre of the slot in stage coordinates, so both ends of the short drag can be given as
    // stage points.
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    // Just 12 units sideways: far less than a page swipe, but enough that the release is no longer
    // a tap.
    runtime->drag({x, y}, {x + 12, y}, 4);
    advance(600);
    EXPECT_FALSE(ach->popUp());
}

TEST_F(Achievements, SwipingPastTheLastPageStaysOnIt) {
    open();
    // Four swipes lead from page 0 to page 4; the other two must change nothing.
    for (int i = 0; i < 6; ++i) {
        runtime->drag({1000, 400}, {300, 400}, 10);
        advance(600);
    }
    EXPECT_EQ(ach->currentPage(), 4);
    EXPECT_EQ(ach->dots()[4]->currentFrame(), 2);
    EXPECT_EQ(ach->dots()[0]->currentFrame(), 1);
}

TEST_F(Achievements, FortyEightRecordsMakeFourPagesAndNoEmptyFifth) {
    // Cut before open(), so the screen sees exactly four full pages of records.
    model().userVo.achStateArr->resize(48);
    open();
    EXPECT_EQ(ach->pages().size(), 4u);
    EXPECT_EQ(ach->dots().size(), 4u);
    // Three swipes reach the last page, index 3, and three more try to go past it.
    for (int i = 0; i < 6; ++i) {
        runtime->drag({1000, 400}, {300, 400}, 10);
        advance(600);
    }
    EXPECT_EQ(ach->currentPage(), 3);
    EXPECT_EQ(ach->pages()[3]->numChildren(), 12);
}

}  // namespace
}  // namespace zorvik::testing
