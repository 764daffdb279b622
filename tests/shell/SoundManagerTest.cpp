// Sound: the first track loops, later tracks restart themselves, positions are remembered on stop,
// music and effects play silently while off, and the effect table lets finished channels go.
#include <engine/Sound.h>
#include <engine/testing/Headless.h>

#include "TempDir.h"
#include "WavFiles.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

namespace zorvik::testing {
namespace {

// writeSilentWav splits a linkage at its last dot, so this name becomes com.bg/sound_bg.wav inside
// the test's folder.
constexpr const char* TRACK_A = "com.bg.sound_bg";
constexpr const char* TRACK_B = "com.bg.sound_anim";
constexpr const char* EFFECT = "com.c.sound_btn_1";
constexpr int TRACK_A_MS = 10000;
// Short enough for a test to run past its end, while TRACK_A is longer than the time a test lets
// it play (3000 ms at the most).
constexpr int TRACK_B_MS = 4000;
constexpr int EFFECT_MS = 300;

// The fixture puts three silent files in a folder of the test's own, points the engine at it and
// moves time by hand with h.advance(). The tests then read the engine's list of started sounds to
// see what SoundManager did.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeSilentWav(dir.path(), TRACK_A, TRACK_A_MS);
        writeSilentWav(dir.path(), TRACK_B, TRACK_B_MS);
        writeSilentWav(dir.path(), EFFECT, EFFECT_MS);
        engine::sound::setSoundDir(dir.str());
        engine::sound::clearPlayed();
    }
    void TearDown() override { engine::sound::setSoundDir(""); }
    // The reference is to the engine's own list, so an element held across another start may
    // dangle; the tests index the list afresh.
    const std::vector<engine::SoundRecord>& played() { return engine::sound::played(); }

    TempDir dir;
    engine::testing::Headless h;
};

TEST_F(SoundManagerTest, TheFirstTrackLoopsByItselfAndIsNotRestartedWhilePlaying) {
    SoundManager::playBgMusic("", TRACK_A);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].linkage, TRACK_A);
    EXPECT_EQ(played()[0].loops, 99999999);
    EXPECT_EQ(played()[0].volume, 1.0);
    h.advance(3000);
    SoundManager::playBgMusic("", TRACK_A);  // a screen opening with its track already playing
    EXPECT_EQ(played().size(), 1u);
    EXPECT_EQ(SoundManager::lastDeClazz(), TRACK_A);
}

TEST_F(SoundManagerTest, LaterTracksPlayOnceAndRestartFromTheirBeginning) {
    SoundManager::playBgMusic("", TRACK_A);
    SoundManager::playBgMusic("", TRACK_B);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1].loops, 0);
    // The record holds its channel weakly, so the replaced track passes whether its channel is
    // already freed or merely stopped.
    EXPECT_FALSE(played()[0].channel.lock() && played()[0].channel.lock()->playing());
    // At 4100 ms the 4000 ms track has ended once and its restarted copy is 100 ms in, so exactly
    // one record is added.
    h.advance(TRACK_B_MS + 100);
    ASSERT_EQ(played().size(), 3u);
    EXPECT_EQ(played()[2].linkage, TRACK_B);
    EXPECT_EQ(played()[2].fromMs, 0);
    EXPECT_EQ(SoundManager::currentTrack(), TRACK_B);
}

TEST_F(SoundManagerTest, AStoppedTrackStartsFromZeroWhenAScreenOpensIt) {
    SoundManager::playBgMusic("", TRACK_A);
    h.advance(2500);
    SoundManager::stopBgMusic();
    EXPECT_NEAR(SoundManager::lastDePosition(), 2500, 20);
    EXPECT_EQ(SoundManager::currentTrack(), "");
    SoundManager::playBgMusic("", TRACK_A);
    ASSERT_EQ(played().size(), 2u);
    EXPECT_EQ(played()[1].fromMs, 0);
}

TEST_F(SoundManagerTest, MusicOffThenOnResumesWhereItStoppedAndRestartsFromZeroAtItsEnd) {
    SoundManager::playBgMusic("", TRACK_A);
    SoundManager::playBgMusic("", TRACK_B);
    h.advance(1500);
    // Off: the track stops and its place is kept.
    SoundManager::setBgMusicState(false);
    SoundManager::stopBgMusic();
    const double at = SoundManager::lastDePosition();
    EXPECT_NEAR(at, 1500, 20);
    // Longer than the whole 4000 ms track, so a restart still pending from before the stop would
    // show up as an extra record.
    h.advance(5000);
    // On again, no screen opened meanwhile: the stopped track goes on from its place.
    SoundManager::setBgMusicState(true);
    SoundManager::playBgMusic("", SoundManager::lastDeClazz(), SoundManager::lastDePosition());
    ASSERT_EQ(played().size(), 3u);
    EXPECT_EQ(played()[2].linkage, TRACK_B);
    EXPECT_NEAR(played()[2].fromMs, at, 1);
    EXPECT_EQ(played()[2].volume, 1.0);
    // With the stop at about 1500 ms, 2500 ms are left; 100 ms more passes the end once.
    h.advance(static_cast<int64_t>(TRACK_B_MS - at) + 100);
    ASSERT_EQ(played().size(), 4u);
    EXPECT_EQ(played()[3].fromMs, 0);
    EXPECT_EQ(SoundManager::lastDePosition(), 0);
}

TEST_F(SoundManagerTest, WithMusicOffAnOpenerStartsItsTrackSilentlyAndSwitchingOnMakesItAudible) {
    SoundManager::setBgMusicState(false);
    SoundManager::playBgMusic("", TRACK_A);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].volume, 0.0);
    h.advance(2000);
    SoundManager::setBgMusicState(true);
    // The position handed over does not restart a track that is still running: no new record
    // appears.
    SoundManager::playBgMusic("", SoundManager::lastDeClazz(), SoundManager::lastDePosition());
    EXPECT_EQ(played().size(), 1u);  // the same track goes on, now audible
    auto channel = SoundManager::musicChannel();
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->volume(), 1.0);
    EXPECT_TRUE(channel->playing());
}

TEST_F(SoundManagerTest, AFinishedEffectLeavesTheTable) {
    auto channel = SoundManager::playGameMusic("", EFFECT);
    ASSERT_TRUE(channel);
    EXPECT_EQ(SoundManager::effectCount(), 1);
    std::weak_ptr<engine::SoundChannel> weak = channel;
    // Drops the test's own reference, which would otherwise keep weak from expiring whatever the
    // table did.
    channel.reset();
    h.advance(EFFECT_MS + 100);
    EXPECT_EQ(SoundManager::effectCount(), 0);
    EXPECT_TRUE(weak.expired());  // nothing keeps the finished channel alive
}

TEST_F(SoundManagerTest, EffectsStartedWhileOffStaySilent) {
    SoundManager::setGameMusicState(false);
    auto channel = SoundManager::playGameMusic("", EFFECT);
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->volume(), 0.0);
    SoundManager::setGameMusicState(true);
    // Switching effects on does not raise one already started, unlike music, whose running channel
    // becomes audible.
    EXPECT_EQ(channel->volume(), 0.0);
    EXPECT_EQ(SoundManager::playGameMusic("", EFFECT)->volume(), 1.0);
}

TEST_F(SoundManagerTest, StopAllGameSoundStopsAndForgetsEveryEffect) {
    auto a = SoundManager::playGameMusic("", EFFECT);
    auto b = SoundManager::playGameMusic("", EFFECT);
    SoundManager::stopAllGameSound();
    EXPECT_EQ(SoundManager::effectCount(), 0);
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(b->playing());
}

TEST_F(SoundManagerTest, EffectsBeyondTheFreeChannelsAreSimplyNotHeard) {
    int without = 0;
    // No time passes in this loop, so no effect ends and frees its channel; the starts beyond the
    // free channels must come back as null.
    for (int i = 0; i < engine::sound::MAX_CHANNELS + 8; ++i)
        if (!SoundManager::playGameMusic("", EFFECT)) ++without;
    EXPECT_GT(without, 0);
    EXPECT_LE(SoundManager::effectCount(), engine::sound::MAX_CHANNELS);
    h.advance(EFFECT_MS + 100);
    EXPECT_EQ(SoundManager::effectCount(), 0);
}

TEST_F(SoundManagerTest, AnEffectAskedForAgainWhilePlayingRestartsInsteadOfStacking) {
    // TRACK_B has to outlast the loop and the 400 ms after it: (MAX_CHANNELS + 8) * 20 + 400 must
    // stay below 4000, which holds while MAX_CHANNELS is under 172.
    auto other = SoundManager::playGameMusic("", TRACK_B);  // another effect, left alone
    ASSERT_TRUE(other);
    // Asked for on every 20 ms tick for longer than the channels would last if copies stacked.
    engine::SoundChannelPtr last;
    for (int i = 0; i < engine::sound::MAX_CHANNELS + 8; ++i) {
        auto ch = SoundManager::restartGameMusic("", EFFECT);
        ASSERT_TRUE(ch) << "tick " << i << ": a channel every time";
        if (last) {
            EXPECT_FALSE(last->playing()) << "the copy before is stopped";
        }
        // One channel for other and one for the current copy; stacked copies would raise both
        // counts with each tick.
        EXPECT_EQ(engine::sound::activeChannels(), 2);
        EXPECT_EQ(SoundManager::effectCount(), 2);
        last = ch;
        h.advance(20);
    }
    EXPECT_TRUE(other->playing());
    EXPECT_EQ(played().back().fromMs, 0) << "each restart plays from the start";
    // The last copy plays to its end and leaves the table like any effect.
    h.advance(EFFECT_MS + 100);
    EXPECT_FALSE(last->playing());
    EXPECT_TRUE(other->playing());
    EXPECT_EQ(SoundManager::effectCount(), 1);
}

TEST_F(SoundManagerTest, StopWithoutAChannelOnlyClearsTheCurrentTrack) {
    SoundManager::stopBgMusic();
    EXPECT_EQ(SoundManager::currentTrack(), "");
    // The position reads 0 if no earlier stop has left its own, so the test relies on starting
    // with a fresh SoundManager.
    EXPECT_EQ(SoundManager::lastDePosition(), 0);
}

TEST_F(SoundManagerTest, AMissingLaterTrackIsSilentAndDoesNotRestartItself) {
    SoundManager::playBgMusic("", TRACK_A);
    SoundManager::playBgMusic("", "com.bg.no_such_track");
    h.advance(1000);
    // One record for TRACK_A and one for the missing track: the request is recorded although
    // nothing can play, and 1000 ms bring no retry.
    EXPECT_EQ(played().size(), 2u);
    EXPECT_EQ(SoundManager::currentTrack(), "com.bg.no_such_track");
}

}  // namespace
}  // namespace zorvik::testing
