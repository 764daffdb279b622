// The exit confirmation where the carrier extension has no dialog of its own (the desktop): drawn on
// the stage with the prompt's texts, answered by its own buttons, and the only way the back key
// leads out of the game.
#include <engine/Carrier.h>
#include <engine/TextField.h>

#include "ShellFixture.h"
#include "game/ui/ExitUI.h"

namespace zorvik::testing {
namespace {

class ExitConfirmationTest : public ShellFixture {
protected:
    void beforeStart() override { engine::setCarrier(engine::makeDesktopCarrier()); }
    void toStartScreen() {
        settle();
        backKey();
        settle();
        ASSERT_EQ(step(), "startView");
    }
    // Every text the pop-up draws, front copy of each line.
    static std::vector<std::string> texts(const engine::DisplayObjectContainer& c) {
        std::vector<std::string> out;
        for (auto& kid : c.children()) {
            if (auto field = std::dynamic_pointer_cast<engine::TextField>(kid)) {
                if (field->color() != 0x6B3E26 || out.empty() || out.back() != field->text())
                    out.push_back(field->text());
            } else if (auto sub = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(kid)) {
                for (auto& t : texts(*sub))
                    if (out.empty() || out.back() != t) out.push_back(t);
            }
        }
        return out;
    }
    bool quitting() { return runtime->runtime().quitRequested(); }
};

TEST_F(ExitConfirmationTest, TheBackKeyShowsTheQuestionOnTheStageAndNoKeepsThePlayer) {
    toStartScreen();
    backKey();
    advance(300);
    auto popUp = ui().exitPopUp();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->parent(), &uiLayer());
    EXPECT_EQ(uiLayer().getChildAt(uiLayer().numChildren() - 1), popUp);
    const auto shown = texts(*popUp->clip());
    for (const char* t :
         {UIManager::EXIT_TITLE, UIManager::EXIT_MESSAGE, UIManager::EXIT_QUIT_LABEL, UIManager::EXIT_STAY_LABEL})
        EXPECT_NE(std::find(shown.begin(), shown.end(), t), shown.end()) << t;
    // The button that quits says so.
    auto yes = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(popUp->clip()->getChildByName("btn_yes"));
    auto no = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(popUp->clip()->getChildByName("btn_no"));
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(texts(*yes), std::vector<std::string>{UIManager::EXIT_QUIT_LABEL});
    EXPECT_EQ(texts(*no), std::vector<std::string>{UIManager::EXIT_STAY_LABEL});
    EXPECT_FALSE(runtime->savePng("exitConfirm").empty());

    // The start screen beneath takes no press while the question is up.
    EXPECT_FALSE(pressOnScreen("set"));
    EXPECT_EQ(step(), "startView");

    ASSERT_TRUE(tapOn(popUp->clip()->getChildByName("btn_no")));
    advance(1);
    EXPECT_FALSE(ui().exitPopUp());
    EXPECT_FALSE(quitting());
    EXPECT_EQ(step(), "startView");
    EXPECT_EQ(popUp->parent(), nullptr);
}

TEST_F(ExitConfirmationTest, AskingAgainShowsOneQuestionAndItsYesQuits) {
    toStartScreen();
    backKey();
    backKey();
    advance(300);
    int shownCount = 0;
    for (auto& kid : uiLayer().children()) shownCount += std::dynamic_pointer_cast<ExitUI>(kid) != nullptr;
    EXPECT_EQ(shownCount, 1);
    EXPECT_TRUE(ui().exitHandlerHooked());
    auto popUp = ui().exitPopUp();
    ASSERT_TRUE(popUp);
    EXPECT_FALSE(quitting());
    ASSERT_TRUE(tapOn(popUp->clip()->getChildByName("btn_yes")));
    advance(1);
    EXPECT_TRUE(quitting());
    EXPECT_FALSE(ui().exitPopUp());
}

}  // namespace
}  // namespace zorvik::testing
