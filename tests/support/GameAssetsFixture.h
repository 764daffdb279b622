#pragma once
// What every game's asset contract test stands on: the real asset library and the real sounds made
// at build time, a headless runtime, and the checks they all make (every name the code makes exists,
// every sound is there and of a sensible length, a background covers the whole stage).
#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace zorvik::testing {

class GameAssetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::library().setRoot(ZORVIK_ASSETS_DIR);
        engine::sound::setSoundDir(ZORVIK_SOUNDS_DIR);
    }
    void TearDown() override { engine::sound::setSoundDir(""); }

    static void expectSymbols(const std::vector<std::string>& names) {
        for (const auto& name : names) EXPECT_TRUE(engine::library().exists(name)) << name;
    }
    // Each sound exists and lasts longer than `minMs` and less than `maxMs`.
    static void expectSounds(const std::vector<std::string>& sounds, int minMs, int maxMs) {
        for (const auto& sound : sounds) {
            ASSERT_TRUE(engine::Sound::exists(sound)) << sound;
            EXPECT_GT(engine::Sound::make(sound)->length(), minMs) << sound;
            EXPECT_LT(engine::Sound::make(sound)->length(), maxMs) << sound;
        }
    }
    // The pictures a symbol's keyframes show, by identity: two symbols that look alike show the same.
    static std::set<const void*> picturesOf(const std::string& name) {
        std::set<const void*> out;
        for (auto& layer : engine::library().symbol(name)->layers)
            for (auto& key : layer.keys)
                for (auto& p : key.pictures) out.insert(p.art.get());
        return out;
    }
    // The symbols prefix + 1 .. prefix + count exist, each shows pictures, and no two show the same
    // ones (so each reads as a look of its own).
    static void expectDistinctLooks(const std::string& prefix, int count, const std::string& what) {
        std::set<std::set<const void*>> looks;
        for (int n = 1; n <= count; ++n) {
            const std::string name = prefix + std::to_string(n);
            ASSERT_TRUE(engine::library().exists(name)) << name;
            const auto pictures = picturesOf(name);
            EXPECT_FALSE(pictures.empty()) << name;
            looks.insert(pictures);
        }
        EXPECT_EQ(looks.size(), static_cast<size_t>(count)) << what;
    }
    // A background drawn from the stage's top-left corner over all of its 1280 x 800.
    static void expectStageBackground(const std::string& name) {
        auto back = engine::library().make(name);
        auto b = back->getBounds(back.get());
        EXPECT_EQ(b.x, 0) << name;
        EXPECT_EQ(b.y, 0) << name;
        EXPECT_EQ(b.width, 1280) << name;
        EXPECT_EQ(b.height, 800) << name;
    }

    engine::testing::Headless runtime;
};

}  // namespace zorvik::testing
