// The art and sounds the shell makes by name are in the library.
#include <engine/Library.h>
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include "game/load/BgLoad.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

namespace zorvik::testing {
namespace {

TEST(ShellAssetsTest, TheLoadingClipFillsTheDesignStage) {
    engine::testing::Headless h;
    engine::Library lib(ZORVIK_ASSETS_DIR);
    ASSERT_TRUE(lib.exists(BgLoad::LOADING_CLIP));
    auto symbol = lib.symbol(BgLoad::LOADING_CLIP);
    EXPECT_FALSE(symbol->placeholder);
    auto clip = lib.make(BgLoad::LOADING_CLIP);
    auto box = clip->getBounds(clip.get());
    EXPECT_LE(box.x, 0);
    EXPECT_LE(box.y, 0);
    EXPECT_GE(box.x + box.width, 1280);
    EXPECT_GE(box.y + box.height, 800);
    EXPECT_TRUE(lib.problems().empty());
}

TEST(ShellAssetsTest, TheShellsSoundsAreMadeByTheBuild) {
    engine::testing::Headless h;
    engine::sound::setSoundDir(ZORVIK_SOUNDS_DIR);
    for (const char* name :
         {SoundManager::SOUND_BG, SoundManager::SOUND_ANIM, SoundManager::SOUND_MISSION_1, SoundManager::SOUND_BTN_1}) {
        EXPECT_TRUE(engine::Sound::exists(name)) << name;
        EXPECT_GT(engine::Sound::make(name)->length(), 0) << name;
    }
    // Music is long enough to loop as music; the button sound is short.
    EXPECT_GT(engine::Sound::make(SoundManager::SOUND_BG)->length(), 4000);
    EXPECT_LT(engine::Sound::make(SoundManager::SOUND_BTN_1)->length(), 500);
    engine::sound::setSoundDir("");
}

}  // namespace
}  // namespace zorvik::testing
