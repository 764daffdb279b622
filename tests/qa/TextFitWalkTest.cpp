// A walk through every screen and overlay of the hub and the round, headless: at each stop, no text
// the stage shows is wider than its field, and no text of the art it shows is clipped by its picture
// or runs over its panel. The sound switches are looked at in both states.
#include <engine/Art.h>
#include <engine/TextField.h>

#include "../round/HubWalk.h"
#include "TextFit.h"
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
    }));
}

}  // namespace
}  // namespace zorvik::testing
