// Sounds played while the audio device is held (the window holds it until its first picture is on
// the display) reach the device when it is released, where their clock has got to.
#include <SDL_mixer.h>
#include <engine/Runtime.h>
#include <engine/Sound.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "sound/AudioSink.h"
#include "sound/SoundSystem.h"

using namespace engine;

namespace {

// Bytes of the one chunk a mixer channel plays now; 0 when none plays.
size_t playingBytes() {
    for (int ch = 0; ch < sound::MAX_CHANNELS; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch)) return Mix_GetChunk(ch)->alen;
    return 0;
}

const char* const BLIP = "com.test.blip";      // 800 ms
const char* const GROOVE = "com.test.groove";  // 4000 ms

struct Started {
    std::string linkage;
    double fromMs;
    int loops;
    double volume;
    double atMs;
};

// Remembers what it was asked to start; plays nothing.
class ListeningSink : public detail::AudioSink {
public:
    explicit ListeningSink(std::vector<Started>& log) : log_(log) {}
    int start(const detail::SoundFile& file, double fromMs, int loops, double volume, double atMs) override {
        log_.push_back({file.linkage, fromMs, loops, volume, atMs});
        return static_cast<int>(log_.size());
    }
    void setVolume(int, double) override {}
    void stop(int) override {}
    void finished(int) override {}

private:
    std::vector<Started>& log_;
};

class SoundDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sound::useDefaultBackend();
        sound::setSoundDir(ZORVIK_TEST_SOUNDS_DIR);
    }
    void TearDown() override { sound::useDefaultBackend(); }
    static detail::SoundSystem& system() { return Runtime::current().service<detail::SoundSystem>(); }
};

}  // namespace

TEST_F(SoundDeviceTest, PlaysWhileHeldStartAtReleaseWhereTheirClockHasGot) {
    Runtime rt;
    std::vector<Started> started;
    system().core().sink = std::make_unique<ListeningSink>(started);
    system().holdDevice();
    auto music = Sound::make(GROOVE)->play(1000, 3, 0.5);  // repeats of 3000 ms from 1000
    auto ended = Sound::make(BLIP)->play();                // over before the device opens
    auto stopped = Sound::make(BLIP)->play();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(ended, nullptr);
    ASSERT_NE(stopped, nullptr);
    stopped->stop();
    rt.advance(900);
    music->setVolume(0.7);
    rt.advance(2600);
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(ended->playing());

    system().releaseDevice();
    EXPECT_DOUBLE_EQ(music->position(), 1500);
    ASSERT_EQ(started.size(), 1u);
    // One repeat done, in the second at 1500: two repeats from 1000 are left after this one.
    EXPECT_EQ(started[0].linkage, GROOVE);
    EXPECT_DOUBLE_EQ(started[0].atMs, 1500);
    EXPECT_DOUBLE_EQ(started[0].fromMs, 1000);
    EXPECT_EQ(started[0].loops, 2);
    EXPECT_DOUBLE_EQ(started[0].volume, 0.7);

    // Released, a play reaches the sink at once, and a second release starts nothing again.
    Sound::make(BLIP)->play(200);
    system().releaseDevice();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_DOUBLE_EQ(started[1].atMs, 200);
    EXPECT_DOUBLE_EQ(started[1].fromMs, 200);
}

// On the real mixer (dummy driver, which plays in real time): a sound joined late plays the rest of
// its repeat, then goes on repeating from its start.
TEST_F(SoundDeviceTest, AMixerPlayJoinedLateGoesOnRepeatingAfterTheRestOfItsRepeat) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Runtime rt;
        sound::useRecordingBackend(false);
        system().holdDevice();
        auto blip = Sound::make(BLIP)->play(0, 1);
        ASSERT_NE(blip, nullptr);
        rt.advance(600);
        EXPECT_EQ(sound::decodedBytes(), 0u);  // nothing opened or decoded while held
        system().releaseDevice();
        const size_t whole = sound::decodedBytes();
        ASSERT_GT(whole, 0u);
        EXPECT_EQ(Mix_Playing(-1), 1);
        EXPECT_NEAR(static_cast<double>(playingBytes()), whole / 4.0, whole / 100.0);  // from 600 of 800 ms
        // The 200 ms left of the first repeat play out on the device; the next turn goes on with the
        // repeat from the start.
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
        rt.advance(20);  // a turn, which polls the sink
        EXPECT_EQ(Mix_Playing(-1), 1);
        EXPECT_EQ(playingBytes(), whole);  // from 0
        EXPECT_TRUE(blip->playing());
        blip->stop();
        EXPECT_EQ(Mix_Playing(-1), 0);
    }
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
}
