// Settings, about and intro, each on its own stage.
#include <engine/MovieClip.h>

#include "Hub2Fixture.h"
#include "game/ui/AboutUI.h"
#include "game/ui/AnimationUI.h"
#include "game/ui/SetUI.h"
#include "sound/SoundManager.h"

namespace zorvik::testing {
namespace {

using engine::MovieClip;

// Screens are made by open() and belong to the test that asked for them; a test that opens several
// in turn takes each one down itself.
class SmallScreens : public Hub2Fixture {
protected:
    // The arguments go on to the screen's constructor, and the screen is put on the stage before
    // it is returned.
    template <class T, class... A>
    std::shared_ptr<T> open(A... args) {
        auto s = std::make_shared<T>(args...);
        runtime->stage().addChild(s);
        return s;
    }
    // Gives -1 when the path leads to nothing or to something other than a clip. Frames count from
    // 1, so a missing switch fails the comparison instead of crashing the test.
    int frameOf(const engine::DisplayObjectContainer& c, const std::string& path) {
        auto m = std::dynamic_pointer_cast<MovieClip>(engine::testing::Headless::find(c, path));
        return m ? m->currentFrame() : -1;
    }
};

TEST_F(SmallScreens, TheSwitchesShowTheSoundStatesWhenTheSettingsOpen) {
    // All four combinations, to show that neither switch follows the other's state. Frame 1 is on,
    // frame 2 is off.
    for (bool effects : {true, false})
        for (bool music : {true, false}) {
            // Both states are set before the screen is made, as the test is about what it shows on
            // opening.
            SoundManager::setGameMusicState(effects);
            SoundManager::setBgMusicState(music);
            auto s = open<SetUI>();
            EXPECT_EQ(frameOf(*s, "setBackMc.btn_music"), effects ? 1 : 2);
            EXPECT_EQ(frameOf(*s, "setBackMc.btn_bg_music"), music ? 1 : 2);
            // Destroyed and also taken off the stage, so that the next screen does not lie over
            // this one.
            s->destroy();
            s->removeFromParent();
        }
}

// Two taps bring the switch back to where it began, and each is checked in the manager, the drawn
// frame and the stored pair, whose order is music, then effects.
TEST_F(SmallScreens, TheEffectsSwitchSoundsOnlyWhileEffectsAreOnAndStoresBothSwitches) {
    auto s = open<SetUI>();
    ASSERT_TRUE(SoundManager::gameMusicState());
    ASSERT_TRUE(tap(*s, "setBackMc.btn_music"));
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_EQ(sounds()[0], std::make_pair(std::string("sound_btn_1"), 1.0));  // heard: effects were on
    EXPECT_FALSE(SoundManager::gameMusicState());
    EXPECT_FALSE(model().setGameMusicState);
    EXPECT_EQ(frameOf(*s, "setBackMc.btn_music"), 2);
    EXPECT_EQ(stored().soundLuck, (std::array<bool, 2>{true, false}));  // music as it was, effects off
    // After the tap the focus is on the settings screen itself, not on the switch that was
    // pressed.
    EXPECT_EQ(runtime->stage().focus(), s.get());

    engine::sound::clearPlayed();
    ASSERT_TRUE(tap(*s, "setBackMc.btn_music"));
    // A press is recorded even while effects are off, so the number of sounds cannot tell silence
    // from sound; the second value of the record does.
    ASSERT_EQ(sounds().size(), 1u);
    EXPECT_EQ(sounds()[0].second, 0.0);  // the press sound was silent: effects were off
    EXPECT_TRUE(SoundManager::gameMusicState());
    EXPECT_EQ(frameOf(*s, "setBackMc.btn_music"), 1);
    EXPECT_EQ(stored().soundLuck, (std::array<bool, 2>{true, true}));
}

TEST_F(SmallScreens, TheMusicSwitchStopsTheTrackAndResumesItWhereItStopped) {
    SoundManager::playBgMusic("", SoundManager::SOUND_BG);
    // Three seconds of play give the track a position clearly different from its start.
    advance(3000);
    auto s = open<SetUI>();
    ASSERT_TRUE(tap(*s, "setBackMc.btn_bg_music"));
    EXPECT_FALSE(SoundManager::bgMusicState());
    EXPECT_FALSE(model().setBgMusicState);
    EXPECT_EQ(SoundManager::currentTrack(), "");
    EXPECT_EQ(frameOf(*s, "setBackMc.btn_bg_music"), 2);
    EXPECT_EQ(stored().soundLuck, (std::array<bool, 2>{false, true}));
    const double stoppedAt = SoundManager::lastDePosition();
    // The tolerance of 50 ms allows for time moving in whole frames.
    EXPECT_NEAR(stoppedAt, 3000, 50);
    // Two seconds of silence: a position that ran on while stopped would be near 5000 by now, and
    // the resume check would fail.
    advance(2000);
    engine::sound::clearPlayed();
    ASSERT_TRUE(tap(*s, "setBackMc.btn_bg_music"));
    EXPECT_TRUE(SoundManager::bgMusicState());
    EXPECT_EQ(SoundManager::currentTrack(), SoundManager::SOUND_BG);
    EXPECT_EQ(frameOf(*s, "setBackMc.btn_bg_music"), 1);
    // Only sounds since the clearing are looked at. Exact equality is meant, as the track has to
    // start from the very position that was saved.
    bool resumed = false;
    for (const auto& r : engine::sound::played())
        if (r.linkage == SoundManager::SOUND_BG) resumed = r.fromMs == stoppedAt;
    EXPECT_TRUE(resumed) << "the track did not go on from " << stoppedAt;
    EXPECT_EQ(stored().soundLuck, (std::array<bool, 2>{true, true}));
}

TEST_F(SmallScreens, EachSettingsButtonSendsItsEventAfterThePressSound) {
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"btn_back", "back"}, {"btn_anim", "anim"}, {"btn_info", "info"}, {"btn_team", "team"}};
    for (auto& [button, event] : buttons) {
        auto s = open<SetUI>();
        // All four events are listened for each time, so a button that sends a wrong or a second
        // event fails too.
        auto log = listen(*s, {"back", "anim", "info", "team"});
        engine::sound::clearPlayed();
        ASSERT_TRUE(tap(*s, "setBackMc." + button));
        EXPECT_EQ(log->types, std::vector<std::string>{event}) << button;
        EXPECT_EQ(played("sound_btn_1"), 1) << button;
        s->destroy();
        s->removeFromParent();
    }
}

TEST_F(SmallScreens, TheAboutPageShowsItsPageAndGoesBack) {
    // The number given to the constructor picks the frame of the intro clip.
    auto s = open<AboutUI>(2);
    EXPECT_EQ(frameOf(*s, "aboutBackMc.intro"), 2);
    auto log = listen(*s, {"back"});
    ASSERT_TRUE(tap(*s, "aboutBackMc.btn_back"));
    EXPECT_EQ(log->types, std::vector<std::string>{"back"});
    EXPECT_EQ(played("sound_btn_1"), 1);
    s->destroy();
    s->destroy();  // a second release finds nothing
    EXPECT_EQ(s->numChildren(), 0);
}

TEST_F(SmallScreens, TheIntroEndsAtItsLastFrame) {
    auto s = open<AnimationUI>();
    auto log = listen(*s, {"back"});
    const int frames = s->anim()->totalFrames();
    // Taken from the clip, so the test holds when the animation's length changes.
    runtime->advanceFrames(frames - 5);
    EXPECT_TRUE(log->types.empty());
    // Runs about 15 frames past the end, enough for an event repeated on later frames to show.
    runtime->advanceFrames(20);
    EXPECT_EQ(log->types.size(), 1u);  // once, at the last frame, where it stops
    EXPECT_EQ(s->anim()->currentFrame(), frames);
    EXPECT_FALSE(s->anim()->isPlaying());
}

TEST_F(SmallScreens, TheIntroSendsBackAtEveryTapAnywhere) {
    auto s = open<AnimationUI>();
    auto log = listen(*s, {"back"});
    // One tap near the middle and one near a corner; the intro sends an event for each and does
    // not stop after the first.
    runtime->click(640, 400);
    runtime->click(20, 780);
    EXPECT_EQ(log->types.size(), 2u);
    EXPECT_EQ(played("sound_btn_1"), 0);  // a tap on the intro is not a button
    s->destroy();
    // Leaves the animation time to run on, so that an end event after destroy() would be caught.
    runtime->advanceFrames(400);
    EXPECT_EQ(log->types.size(), 2u);  // a destroyed intro sends nothing more
}

}  // namespace
}  // namespace zorvik::testing
