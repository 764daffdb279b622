// The art and sound game_6 makes by name: the frames the code relies on and the sizes the belts'
// spacings leave room for.
#include "../support/GameAssetsFixture.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include "game/miniGame/game_6/model/GameModel.h"
#include "game/miniGame/game_6/view/GameView.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik::game_6 {
namespace {

// Makes game_6's symbols and sound by the names that the view and the model give, and checks them
// against the layout the view uses. Sizes are measured in each clip's own coordinates, so a
// centred registration shows as bounds that lie evenly around 0.
class Game6AssetsTest : public zorvik::testing::GameAssetsFixture {};

TEST_F(Game6AssetsTest, EverySymbolAndSoundTheGameMakesIsThere) {
    std::vector<std::string> names{GameView::BACK_MC, GameView::BOX_MC};
    for (int type : GameModel::types()) {
        names.push_back(GameModel::getInstance().getFruitClazz(type));
        names.push_back(GameView::BUTTON_PREFIX + std::to_string(type));
    }
    // EXPECT and not ASSERT, so one run lists all the missing names.
    for (auto& name : names) EXPECT_TRUE(engine::library().exists(name)) << name;
    EXPECT_TRUE(engine::Sound::exists(GameView::SOUND_EGG_TO_BOX));
    const auto length = engine::Sound::make(GameView::SOUND_EGG_TO_BOX)->length();
    EXPECT_GT(length, 50);
    EXPECT_LT(length, 1000) << "over well before the next egg lands";
}

TEST_F(Game6AssetsTest, EggsFitTheirPlaceOnTheBelt) {
    for (int type : GameModel::types()) {
        auto egg = engine::library().make(GameModel::getInstance().getFruitClazz(type));
        EXPECT_EQ(egg->totalFrames(), 1);
        auto r = egg->getBounds(egg.get());
        // This limit is a plain number: unlike the button and box checks below, it does not follow
        // when the view's gap constants change.
        EXPECT_LE(r.width, 170) << type;
        EXPECT_NEAR(r.x + r.width / 2, 0, 4) << "registration at the centre: " << type;
        EXPECT_NEAR(r.y + r.height / 2, 0, 4) << type;
    }
}

TEST_F(Game6AssetsTest, ButtonsAndBoxesHaveTheirTwoLooks) {
    for (int type : GameModel::types()) {
        auto button = engine::library().make(GameView::BUTTON_PREFIX + std::to_string(type));
        // Frame 1 is the look at rest and frame 2 the pressed one; a clip that played by itself
        // would flicker between the two.
        EXPECT_EQ(button->totalFrames(), 2) << type;
        EXPECT_FALSE(button->isPlaying()) << "made at rest: " << type;
        auto r = button->getBounds(button.get());
        EXPECT_LT(r.width, GameView::BUTTON_GAP) << "neighbouring buttons stay apart: " << type;
        EXPECT_NEAR(r.x + r.width / 2, 0, 4) << type;
    }
    auto box = engine::library().make(GameView::BOX_MC);
    EXPECT_EQ(box->totalFrames(), 2);
    EXPECT_FALSE(box->isPlaying());
    auto r = box->getBounds(box.get());
    EXPECT_LT(r.width, GameView::BOX_GAP);
    // The front of the box hides the lower part of the egg that lands in it.
    EXPECT_LT(r.y, GameView::LAND_Y - GameView::BOX_Y);
    auto back = engine::library().make(GameView::BACK_MC);
    auto b = back->getBounds(back.get());
    EXPECT_EQ(b.width, 1280);
    EXPECT_EQ(b.height, 800);
}

}  // namespace
}  // namespace zorvik::game_6
