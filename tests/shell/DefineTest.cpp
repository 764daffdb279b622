// The class table: every game of the list and every card can be made by its qualified name.
#include <engine/testing/Headless.h>

#include "game/define/Define.h"
#include "game/model/xml/GameXml.h"
#include "interfaces/IMiniGame.h"

#include <engine/Sprite.h>

#include <gtest/gtest.h>

namespace zorvik::testing {
namespace {

TEST(DefineTest, EveryGameAndCardOfTheListCanBeMadeByName) {
    engine::testing::Headless h;
    Define::init();
    int games = 0;
    for (auto game : GameXml::getInstance().getXml().children("game")) {
        const std::string source = game.attribute("source").as_string();
        const std::string card = std::string("com.mc.") + game.attribute("icon").as_string();
        EXPECT_TRUE(Define::has(card)) << card;
        // The card is checked before this skip, so an entry whose source is the text "null" still
        // needs a registered card.
        if (source == "null") continue;
        auto made = Define::make(source);
        ASSERT_TRUE(made) << source;
        EXPECT_TRUE(std::dynamic_pointer_cast<IMiniGame>(made)) << source;
        // `made` still holds the first object, so the second cannot reuse its address and compare
        // equal by chance.
        EXPECT_NE(made, Define::make(source)) << "a new object each time";
        ++games;
    }
    // The exact count also fails the test if the list loads empty, when the loop would check
    // nothing.
    EXPECT_EQ(games, 15);
    EXPECT_FALSE(Define::make("null"));
    EXPECT_FALSE(Define::make("com.game.miniGame.game_99.GameNinetyNine"));
}

TEST(DefineTest, ALaterRegistrationReplacesTheEarlierOne) {
    engine::testing::Headless h;
    const std::string name = "com.test.DefineTestThing";
    Define::registerClass(name, [] { return std::make_shared<engine::Sprite>(); });
    auto marked = std::make_shared<engine::Sprite>();
    // This factory hands back the one captured sprite, so pointer equality below proves it ran;
    // the earlier factory would return a fresh sprite.
    Define::registerClass(name, [marked] { return marked; });
    EXPECT_EQ(Define::make(name), marked);
}

}  // namespace
}  // namespace zorvik::testing
