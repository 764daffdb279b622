// A walk through every screen and overlay of the hub and the round, headless: at each stop, no text
// the stage shows is wider than its field, and no text of the art it shows is clipped by its picture
// or runs over its panel. The sound switches are looked at in both states. Where one thing stands
// close to another: a question over a dialog hides the dialog beneath, the clock count's pill
// stands clear of the texts of its pop-up, and each of the end screen's star targets has a plate of
// its own.
#include <engine/Art.h>
#include <engine/TextField.h>

#include "../round/HubWalk.h"
#include "StageTexts.h"
#include "TextFit.h"
#include "game/ui/EndUI.h"
#include "game/ui/SetUI.h"

#include <array>
#include <map>
#include <set>

namespace zorvik::testing {
namespace {

class TextFitWalk : public HubWalkFixture {
protected:
    // Every problem seen at this stop, each said once per walk.
    void look(const std::string& where) {
        std::vector<std::string> problems;
        visit(runtime->stage(), problems);
        for (auto& p : problems)
            if (said_.insert(p).second) ADD_FAILURE() << where << ": " << p;
    }
    bool tapChild(const engine::DisplayObjectContainer& host, const std::string& name) {
        auto b = host.getChildByName(name);
        return b && tapOn(b);
    }
    // The two sound switches of a panel (music and background music) turned off, a look and a
    // picture, and both turned on again.
    void lookWithSoundOff(const engine::DisplayObjectContainer& panel, const std::array<std::string, 2>& switches,
                          const std::string& where, const std::string& shot) {
        for (auto& s : switches) ASSERT_TRUE(tapChild(panel, s)) << s;
        EXPECT_FALSE(SoundManager::bgMusicState());
        advance(100);
        look(where);
        snap(shot);
        for (auto& s : switches) ASSERT_TRUE(tapChild(panel, s)) << s;
    }

    // A question over a dialog: nothing of the dialog beneath shows around the question's panel.
    void lookAtStacked(const engine::DisplayObjectContainer& beneath, const engine::DisplayObjectContainer& question,
                       const std::string& where) {
        ASSERT_GT(question.numChildren(), 0);
        const Box under = paintedBox(beneath), panel = paintedBox(*question.getChildAt(0));
        EXPECT_TRUE(panel.contains(under, 0.5))
            << where << ": the dialog beneath (" << under.x << ", " << under.y << ", " << under.w << " x " << under.h
            << ") shows around the question's panel (" << panel.x << ", " << panel.y << ", " << panel.w << " x "
            << panel.h << ")";
    }
    // Room between `thing` and every text of `popUp` outside it.
    void lookAround(const engine::DisplayObjectContainer& popUp, const engine::DisplayObject& thing,
                    const std::string& where) {
        const Box box = stageBox(thing);
        for (auto& t : stageTexts(popUp)) {
            if (box.contains(t.box, 0.5)) continue;
            const double gap = std::max(-box.overlapX(t.box), -box.overlapY(t.box));
            EXPECT_GE(gap, MIN_ROOM) << where << ": \"" << t.text << "\" is " << gap << " px from " << thing.name();
        }
    }
    static constexpr double MIN_ROOM = 4;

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
    ASSERT_NO_FATAL_FAILURE(walk([&](Stop stop) {
        if (stop == Stop::EndOpens) return;  // counting up: looked at once the pop-up has opened
        if (stop == Stop::LevelUp) advance(500);
        look(where(stop));
        if (stop == Stop::Settings) {
            auto set = std::dynamic_pointer_cast<SetUI>(ui().screen(UIManager::Kind::Set));
            ASSERT_NE(set, nullptr);
            auto setBack = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(set->getChildAt(0));
            ASSERT_TRUE(setBack);
            lookWithSoundOff(*setBack, {"btn_music", "btn_bg_music"}, "settings, sound off", "setView_off");
        }
        if (stop == Stop::PauseMenu)
            lookWithSoundOff(*pauseMenu()->menu(), {"btn_5", "btn_6"}, "pause menu, sound off", "stopMenu_off");
        if (stop == Stop::UnlockAsk) {
            auto chose = std::dynamic_pointer_cast<ChoseGameUI>(ui().screen(UIManager::Kind::ChoseGame));
            ASSERT_TRUE(chose && chose->choicePopUp() && chose->confirmPopUp());
            lookAtStacked(*chose->choicePopUp(), *chose->confirmPopUp(), where(stop));
        }
        if (stop == Stop::ClockAsk) {
            ASSERT_TRUE(runner().clockShopPopUp() && runner().confirmPopUp());
            lookAtStacked(*runner().clockShopPopUp()->clip(), *runner().confirmPopUp()->clip(), where(stop));
        }
        if (stop == Stop::UseClock) {
            auto pop = runner().useClockPopUp();
            ASSERT_TRUE(pop);
            auto pill = pop->clip()->getChildByName("mc_num");
            ASSERT_TRUE(pill);
            lookAround(*pop->clip(), *pill, where(stop));
        }
        if (stop == Stop::End) {
            // The plates of the back picture, on the stage.
            auto end = endScreen();
            ASSERT_TRUE(end && end->back() && end->thresholdLayer());
            std::vector<Box> plates;
            for (auto& kid : end->back()->children())
                if (auto* pic = dynamic_cast<const engine::ArtPicture*>(kid.get()))
                    for (auto& ref : pic->pictures())
                        for (auto& [r, fill, at] : filledRects(ref.art->file())) {
                            const engine::Rectangle local{r.x + ref.x, r.y + ref.y, r.w, r.h};
                            const auto s = kid->concatenatedMatrix().apply(local);
                            plates.push_back({s.x, s.y, s.width, s.height});
                        }
            const auto& rows = end->thresholdLayer()->children();
            ASSERT_EQ(rows.size(), 5u);
            for (size_t i = 0; i < rows.size(); ++i) {
                const Box row = stageBox(*rows[i]);
                const bool own = std::any_of(plates.begin(), plates.end(), [&](const Box& plate) {
                    if (!plate.contains(row, 0)) return false;
                    for (size_t k = 0; k < rows.size(); ++k)
                        if (k != i && plate.overlapX(stageBox(*rows[k])) > 0) return false;
                    return true;
                });
                EXPECT_TRUE(own) << "end screen: star target " << i + 1 << " has no plate of its own";
            }
        }
    }));
}

}  // namespace
}  // namespace zorvik::testing
