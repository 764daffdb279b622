// A walk through every screen and overlay of the hub and the round, headless: at each stop, no text
// the stage shows is wider than its field, and no text of the art it shows is clipped by its picture
// or runs over its panel. The sound switches are looked at in both states.
#include <engine/Art.h>
#include <engine/TextField.h>

#include "../round/RoundFixture.h"
#include "TextFit.h"
#include "game/ui/EndUI.h"
#include "game/ui/SetUI.h"
#include "game/ui/ShopUI.h"
#include "game/ui/StopMenuUI.h"

#include <map>
#include <set>

namespace zorvik::testing {
namespace {

class TextFitWalk : public RoundFixture {
protected:
    // Every problem seen at this stop, each said once per walk.
    void look(const std::string& where) {
        std::vector<std::string> problems;
        visit(runtime->stage(), problems);
        for (auto& p : problems)
            if (said_.insert(p).second) ADD_FAILURE() << where << ": " << p;
    }
    void go(const std::string& label, const std::string& expected) {
        ASSERT_TRUE(press(label)) << label;
        settle();
        ASSERT_EQ(step(), expected) << "after " << label;
    }
    bool tapChild(const engine::DisplayObjectContainer& host, const std::string& name) {
        auto b = host.getChildByName(name);
        return b && tapOn(b);
    }

private:
    void visit(const engine::DisplayObject& o, std::vector<std::string>& problems) {
        if (!o.visible()) return;
        if (auto* field = dynamic_cast<const engine::TextField*>(&o)) {
            const double room = field->boxWidth() - 2 * engine::TextField::GUTTER;
            if (!field->wordWrap() && field->autoSize() == engine::TextAutoSize::None &&
                field->textWidth() > room + 0.5)
                problems.push_back("text \"" + field->text() + "\" is " + std::to_string(field->textWidth()) +
                                   " wide in a field of " + std::to_string(room));
        }
        if (auto* pic = dynamic_cast<const engine::ArtPicture*>(&o)) {
            for (auto& ref : pic->pictures()) {
                if (!ref.art) continue;
                const auto file = ref.art->file();
                auto [it, fresh] = measured_.try_emplace(file.string());
                if (fresh) it->second = textFitProblems(file);
                problems.insert(problems.end(), it->second.begin(), it->second.end());
            }
        }
        if (auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
            for (auto& kid : c->children()) visit(*kid, problems);
    }
    std::map<std::string, std::vector<std::string>> measured_;
    std::set<std::string> said_;
};

TEST_F(TextFitWalk, EveryScreenAndOverlayKeepsItsTextsInside) {
    ASSERT_EQ(step(), "animView");
    advance(3500);
    look("intro");
    ASSERT_TRUE(press("back"));
    settle();
    ASSERT_EQ(step(), "startView");
    look("start screen");

    go("set", "setView");
    look("settings, sound on");
    auto set = std::dynamic_pointer_cast<SetUI>(ui().screen(UIManager::Kind::Set));
    ASSERT_NE(set, nullptr);
    auto setBack = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(set->getChildAt(0));
    ASSERT_TRUE(setBack);
    ASSERT_TRUE(tapChild(*setBack, "btn_music"));
    ASSERT_TRUE(tapChild(*setBack, "btn_bg_music"));
    EXPECT_FALSE(SoundManager::bgMusicState());
    advance(100);
    look("settings, sound off");
    snap("setView_off");
    ASSERT_TRUE(tapChild(*setBack, "btn_music"));
    ASSERT_TRUE(tapChild(*setBack, "btn_bg_music"));
    go("info", "aboutView");
    look("about");
    go("back", "setView");
    go("back", "startView");
    go("ach", "achView");
    look("achievements");
    go("back", "startView");
    go("shop", "shopView");
    auto shop = std::dynamic_pointer_cast<ShopUI>(ui().screen(UIManager::Kind::Shop));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tapOn(shop->card("card_8")));
    advance(300);
    look("shop with its confirmation");
    ASSERT_TRUE(tapOn(shop->buyPopUp().clip->getChildByName("btn_no")));
    go("back", "startView");
    go("next", "choseGameView");
    look("selection");

    data().addExp(8);
    enterRound(GAME_1);
    pressBoard();
    view()->setScore(44);
    game->stop();
    auto menu = std::dynamic_pointer_cast<StopMenuUI>(ui().screen(UIManager::Kind::StopMenu));
    ASSERT_NE(menu, nullptr);
    advance(100);
    look("pause menu, sound on");
    ASSERT_TRUE(tapChild(*menu->menu(), "btn_5"));
    ASSERT_TRUE(tapChild(*menu->menu(), "btn_6"));
    advance(100);
    look("pause menu, sound off");
    snap("stopMenu_off");
    ASSERT_TRUE(tapChild(*menu->menu(), "btn_5"));
    ASSERT_TRUE(tapChild(*menu->menu(), "btn_6"));
    ASSERT_TRUE(press("continue"));
    game->stop(true, false);
    ui().addHelpUI();
    look("help");
    ASSERT_TRUE(press("continue"));

    setClocks(0);
    runOut();
    advance(400);
    look("time up");
    goOn();
    ASSERT_TRUE(runner().clockShopPopUp());
    look("clock offer");
    ASSERT_NO_FATAL_FAILURE(decline(Offer::Shop));
    auto end = std::dynamic_pointer_cast<EndUI>(ui().screen(UIManager::Kind::End));
    ASSERT_NE(end, nullptr);
    for (int frames = 0; frames < 1500 && !end->popUp(); ++frames) runtime->advanceFrames(1);
    advance(500);
    look("end screen with the level-up");
    while (end->popUp()) {
        ASSERT_TRUE(tapOn(end->popUp().clip->getChildByName("btn_close")));
        advance(500);
    }
    look("end screen");
}

}  // namespace
}  // namespace zorvik::testing
