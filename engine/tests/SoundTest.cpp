/*
 * Plays sounds against the runtime's virtual clock, so seconds of music pass in one advance() call
 * and positions can be compared exactly. What was started is read back from the log in
 * sound::played(); two tests switch to the mixer instead, with a driver chosen through the
 * environment. The backend and the sound folder outlive a single test, so the fixture sets them
 * again before each one, and a Runtime must exist before play() gives a channel. The Synth tests
 * need neither: they parse recipe text and check lengths, samples and error messages.
 */
#include <engine/Runtime.h>
#include <engine/Sound.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Synth.h"

using namespace engine;

namespace {

// The fixture recipes under engine/tests/fixtures, made into WAVs by the build.
const char* const BLIP = "com.test.blip";      // 800 ms effect
const char* const GROOVE = "com.test.groove";  // 4000 ms loop

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        sound::useDefaultBackend();
        sound::setSoundDir(ZORVIK_TEST_SOUNDS_DIR);
    }
    // Needed for the tests that switch to the mixer: it also runs after a failed ASSERT, so the
    // choice can't leak into a later test.
    void TearDown() override { sound::useDefaultBackend(); }
};

// Counts the completion events of one channel. It must be made before the clock passes the sound's
// end, or the event is missed. The listener keeps this, so the object has to stay at one address
// for as long as the channel may complete.
struct Completions {
    int count = 0;
    Connection conn;
    explicit Completions(const SoundChannelPtr& ch) {
        conn = ch->addEventListener(SoundChannel::SOUND_COMPLETE, [this](Event&) { ++count; });
    }
};

// A file that can't be opened gives an empty string, not an error.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST_F(SoundTest, RecipesBuildIntoWavsOfTheRecipesLength) {
    struct Case {
        const char* linkage;
        const char* recipe;
        double ms;
    } cases[] = {{BLIP, "com.test/blip.sound", 800}, {GROOVE, "com.test/groove.sound", 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linkage);
        const std::string recipePath = std::string(ZORVIK_SOURCE_DIR) + "/engine/tests/fixtures/" + c.recipe;
        const synth::Recipe recipe = synth::parse(readText(recipePath), recipePath);
        const std::string wav = std::string(ZORVIK_TEST_SOUNDS_DIR) + "/" + c.recipe;
        // Cuts the six characters of ".sound" and puts ".wav" in their place, so the recipe names
        // in the table must keep that ending.
        EXPECT_TRUE(std::filesystem::exists(wav.substr(0, wav.size() - 6) + ".wav"));
        EXPECT_TRUE(Sound::exists(c.linkage));
        // The length comes from the WAV header, known without any device.
        const double ms = Sound::make(c.linkage)->length();
        // Compares the built WAV with its recipe, sample for sample. The looser check below pins
        // the recipe itself to the expected length, with 0.1 ms to spare for rounding to whole
        // samples.
        EXPECT_DOUBLE_EQ(ms, synth::lengthInSamples(recipe) * 1000.0 / recipe.rate);
        EXPECT_NEAR(ms, c.ms, 0.1);
    }
}

TEST_F(SoundTest, MusicPositionFollowsTheVirtualClockAndCompletesAtTheEnd) {
    Runtime rt;
    auto groove = Sound::make(GROOVE);
    auto ch = groove->play();
    ASSERT_NE(ch, nullptr);
    Completions done(ch);
    EXPECT_DOUBLE_EQ(ch->position(), 0);
    rt.advance(1000);
    EXPECT_DOUBLE_EQ(ch->position(), 1000);
    // Brings the clock to 3990, 10 ms short of the end, so that the next 30 ms cross it. The
    // position then rests at the sound's length, 4000, and not at the clock's 4020.
    rt.advance(2990);
    EXPECT_DOUBLE_EQ(ch->position(), 3990);
    EXPECT_EQ(done.count, 0);
    EXPECT_TRUE(ch->playing());
    rt.advance(30);
    EXPECT_EQ(done.count, 1);
    EXPECT_FALSE(ch->playing());
    EXPECT_DOUBLE_EQ(ch->position(), 4000);
    EXPECT_EQ(sound::activeChannels(), 0);
    // A finished channel must stay finished: more time brings no second completion.
    rt.advance(5000);
    EXPECT_EQ(done.count, 1);

    ASSERT_EQ(sound::played().size(), 1u);
    const SoundRecord& r = sound::played()[0];
    EXPECT_EQ(r.linkage, GROOVE);
    EXPECT_EQ(r.startedAt, 0);
    EXPECT_EQ(r.fromMs, 0);
    EXPECT_EQ(r.loops, 0);
    EXPECT_EQ(r.volume, 1.0);
    // The log refers to the channel weakly, so lock() finds it here because ch still holds it.
    EXPECT_EQ(r.channel.lock(), ch);
}

// Each repeat starts again at the start position; completion comes once, after the last repeat.
TEST_F(SoundTest, LoopsAndStartPositionsFollowTheClock) {
    // One pass lasts 800 - from, and there are loops + 1 passes. From 500 with one repeat, a pass
    // is 300 ms: at 350 the second is 50 ms in, so the position is 550, and at 620 both are over.
    // From 0 with two repeats the end is at 2400, which the cases at 2390 and 2420 straddle.
    struct Case {
        double from;
        int loops;
        int64_t at;
        double position;
        bool complete;
    } cases[] = {
        {0, 2, 1000, 200, false},                              // second of three plays of 800 ms
        {0, 2, 2390, 790, false},                              // just before the end of the third
        {0, 2, 2420, 800, true},   {500, 0, 200, 700, false},  // from the middle
        {500, 0, 320, 800, true},                              // 300 ms left
        {500, 1, 350, 550, false},                             // the repeat begins at 500 again
        {500, 1, 620, 800, true},  {5000, 0, 20, 800, true},   // beyond the end: nothing left to play
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " loops " << c.loops << " at " << c.at);
        // A new Runtime per case starts the clock at 0 and gives an empty log, so played().at(0)
        // below is this case's own play.
        Runtime rt;
        auto ch = Sound::make(BLIP)->play(c.from, c.loops);
        ASSERT_NE(ch, nullptr);
        Completions done(ch);
        rt.advance(c.at);
        EXPECT_DOUBLE_EQ(ch->position(), c.position);
        EXPECT_EQ(done.count, c.complete ? 1 : 0);
        EXPECT_EQ(ch->playing(), !c.complete);
        // A start beyond the end is recorded as the end itself: 5000 becomes 800. Such a play
        // still gives a channel, and it completes within the first 20 ms.
        EXPECT_EQ(sound::played().at(0).fromMs, std::min(c.from, 800.0));
        EXPECT_EQ(sound::played().at(0).loops, c.loops);
    }
}

TEST_F(SoundTest, StopKeepsThePositionAndSendsNoCompletion) {
    Runtime rt;
    // With this many repeats the whole play lasts about 4e11 ms, more than 32 bits can hold, so
    // the end time has to be reckoned in a wider type.
    auto ch = Sound::make(GROOVE)->play(0, 99999999);
    Completions done(ch);
    rt.advance(9234);  // two loops and a bit
    // Two passes of 4000 ms take 8000 of the 9234, which leaves 1234.
    EXPECT_DOUBLE_EQ(ch->position(), 1234);
    ch->stop();
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(sound::activeChannels(), 0);
    rt.advance(10000);
    EXPECT_DOUBLE_EQ(ch->position(), 1234);
    EXPECT_EQ(done.count, 0);
    ch->stop();  // a second stop does nothing
    EXPECT_EQ(done.count, 0);
}

TEST_F(SoundTest, VolumeIsRecordedAndClamped) {
    Runtime rt;
    auto ch = Sound::make(BLIP)->play(0, 0, 0.5);
    EXPECT_EQ(sound::played().at(0).volume, 0.5);
    ch->setVolume(0);
    EXPECT_EQ(ch->volume(), 0);
    // The change is seen through the channel in the log, which is the same object the caller
    // holds.
    EXPECT_EQ(sound::played().at(0).channel.lock()->volume(), 0);
    ch->setVolume(3);
    EXPECT_EQ(ch->volume(), 1);
    // The limit of 1 applies to the volume given at the start as well as to later changes.
    auto loud = Sound::make(BLIP)->play(0, 0, 7);
    EXPECT_EQ(loud->volume(), 1);
}

// A track that restarts itself at each completion, as background music does.
TEST_F(SoundTest, ACompletionHandlerCanStartTheNextPlay) {
    Runtime rt;
    auto blip = Sound::make(BLIP);
    int plays = 0;
    std::vector<SoundChannelPtr> channels;
    // A std::function, because the listener has to call the function that created it. The listener
    // holds start, plays and channels by reference, so the clock must not be advanced once they
    // are gone.
    std::function<void()> start = [&] {
        ++plays;
        auto ch = blip->play();
        channels.push_back(ch);
        ch->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event&) { start(); });
    };
    start();
    rt.advance(2500);  // ends at 800, 1600 (+ a frame each), 2400 + ...
    // The first start and three completions make four. Even with a frame of about 17 ms lost at
    // each handover, the third play ends near 2450, before the clock stops at 2500.
    EXPECT_EQ(plays, 4);
    EXPECT_EQ(sound::activeChannels(), 1);
    EXPECT_TRUE(channels.back()->playing());
    EXPECT_LT(channels.back()->position(), 800);
}

TEST_F(SoundTest, NoChannelIsGivenWhenAllAreBusy) {
    Runtime rt;
    auto blip = Sound::make(BLIP);
    std::vector<SoundChannelPtr> held;
    for (int i = 0; i < sound::MAX_CHANNELS; ++i) {
        auto ch = blip->play();
        ASSERT_NE(ch, nullptr) << i;
        held.push_back(ch);
    }
    // With all channels taken, play() returns null and leaves the sounds already playing alone;
    // callers have to be ready for that.
    EXPECT_EQ(blip->play(), nullptr);
    // One stop frees exactly one channel: the next play gets it and the one after is refused
    // again, although nobody kept the pointer to the new channel.
    held[3]->stop();
    EXPECT_NE(blip->play(), nullptr);
    EXPECT_EQ(blip->play(), nullptr);
    rt.advance(900);  // all of them complete and free their channels
    EXPECT_EQ(sound::activeChannels(), 0);
    EXPECT_NE(blip->play(), nullptr);
}

TEST_F(SoundTest, AChannelPlaysOnWhenNobodyHoldsIt) {
    Runtime rt;
    // The returned pointer is dropped at once, so the sound system must hold the channel itself
    // until it completes, and let it go then.
    Sound::make(BLIP)->play();
    EXPECT_EQ(sound::activeChannels(), 1);
    rt.advance(820);
    EXPECT_EQ(sound::activeChannels(), 0);
}

TEST_F(SoundTest, AMissingSoundIsSilentWithOneWarning) {
    Runtime rt;
    const std::string name = "com.test.no_such_sound";
    // The capture spans both make() and play(), so two objects and two plays together may name the
    // missing sound once.
    testing::internal::CaptureStderr();
    auto a = Sound::make(name);
    auto b = Sound::make(name);
    auto ch = a->play();
    b->play(100, 3);
    const std::string err = testing::internal::GetCapturedStderr();
    size_t count = 0;
    for (size_t at = err.find(name); at != std::string::npos; at = err.find(name, at + 1)) ++count;
    EXPECT_EQ(count, 1u) << err;
    EXPECT_FALSE(Sound::exists(name));
    EXPECT_EQ(a->length(), 0);
    // A missing sound still gives a channel, unlike a play with all channels busy. It has length 0
    // and completes at the next advance, so code waiting for the completion event goes on as
    // usual.
    ASSERT_NE(ch, nullptr);
    Completions done(ch);
    EXPECT_EQ(ch->position(), 0);
    rt.advance(20);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(sound::activeChannels(), 0);
}

TEST_F(SoundTest, NamesAreLookedUpAsFamilyFolderAndFile) {
    // A family folder of its own: every dot but the last belongs to the family.
    const auto dir =
        std::filesystem::path(testing::TempDir()) /
        ("sounds-" + std::to_string(::getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    // The process id and the test's name in the folder's path keep test runs that share a
    // temporary directory apart.
    std::filesystem::create_directories(dir / "com.game_5");
    std::filesystem::copy_file(std::string(ZORVIK_TEST_SOUNDS_DIR) + "/com.test/blip.wav",
                               dir / "com.game_5" / "sound_hit.wav", std::filesystem::copy_options::overwrite_existing);
    sound::setSoundDir(dir.string());
    EXPECT_TRUE(Sound::exists("com.game_5.sound_hit"));
    // The split is at the last dot, so this name asks for a file game_5 in a folder com and
    // doesn't match the family folder.
    EXPECT_FALSE(Sound::exists("com.game_5"));
    testing::internal::CaptureStderr();
    // The names cover a missing dot, an empty family, an empty file name, a path step and a
    // doubled dot. The path step matters most: "com.game_5/../com.game_5" leads back to the real
    // folder on disk, so the name itself must be refused; a check that the file exists would let
    // it through.
    for (const char* bad : {"plain", ".x", "com.", "com.game_5/../com.game_5.sound_hit", "com..game_5.sound_hit"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Sound::exists(bad));
        EXPECT_EQ(Sound::make(bad)->length(), 0);
    }
    testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(dir);
}

TEST_F(SoundTest, NoRuntimeGivesNoChannel) {
    EXPECT_EQ(Sound::make(BLIP)->play(), nullptr);
    EXPECT_TRUE(sound::played().empty());
    EXPECT_EQ(sound::activeChannels(), 0);
}

// The SDL2_mixer backend on the dummy driver keeps the same clock semantics; a driver that cannot
// open means silence with one line that says so, not a failure. ALSA asked for a device it does not
// have writes its own errors on stderr (eight lines where there is no sound card at all): they are
// not the player's business, the one line is.
TEST_F(SoundTest, MixerBackendPlaysOrStaysSilentButKeepsTime) {
    const char* oldDevice = std::getenv("AUDIODEV");
    // Copied into a string because setenv() may change or free the text getenv() returned.
    // Afterwards the pointer just tells whether the variable was set at all.
    const std::string savedDevice = oldDevice ? oldDevice : "";
    setenv("AUDIODEV", "zorvik-no-such-pcm", 1);
    for (const char* driver : {"dummy", "no-such-audio-driver", "alsa"}) {
        SCOPED_TRACE(driver);
        const char* old = std::getenv("SDL_AUDIODRIVER");
        const std::string saved = old ? old : "";
        setenv("SDL_AUDIODRIVER", driver, 1);
        {
            Runtime rt;
            // Has to come before the first play, so that both sounds go to the mixer.
            sound::useRecordingBackend(false);
            testing::internal::CaptureStderr();
            auto music = Sound::make(GROOVE)->play(1000);
            auto fx = Sound::make(BLIP)->play(0, 0, 0.3);
            const std::string err = testing::internal::GetCapturedStderr();
            if (std::string(driver) == "dummy") {
                EXPECT_EQ(err, "");
            } else {
                EXPECT_EQ(err.rfind("sound: ", 0), 0u) << err;
                EXPECT_NE(err.find("playing silently"), std::string::npos) << err;
                // Two sounds were played during the capture, so a single line also shows that the
                // failure is reported once and not per play.
                EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            }
            ASSERT_NE(music, nullptr);
            ASSERT_NE(fx, nullptr);
            Completions done(fx);
            // The log belongs to the recording backend and stays empty with the mixer.
            EXPECT_TRUE(sound::played().empty());
            rt.advance(500);
            EXPECT_DOUBLE_EQ(music->position(), 1500);
            fx->setVolume(0.8);
            // The clock is now at 820, past the 800 ms effect. The music began at 1000 and so
            // stands at 1820, whether or not the driver opened.
            rt.advance(320);
            EXPECT_EQ(done.count, 1);
            music->stop();
            EXPECT_DOUBLE_EQ(music->position(), 1820);
            EXPECT_EQ(sound::activeChannels(), 0);
            Sound::make(BLIP)->play();  // still playing when the runtime goes
        }
        if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }
    if (oldDevice) setenv("AUDIODEV", savedDevice.c_str(), 1);
    else unsetenv("AUDIODEV");
}

// Decoded sounds that nothing plays stay within their limit, least recently played going first;
// a sound playing is kept whatever the total, and one freed plays again when asked.
TEST_F(SoundTest, DecodedSoundsNothingPlaysAreKeptWithinTheirLimit) {
    const auto dir = std::filesystem::path(testing::TempDir()) / ("decoded-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "com.round");
    // Copies of one WAV under different names, so each is decoded separately and all take the same
    // number of bytes.
    constexpr int TUNES = 12;
    for (int i = 0; i < TUNES; ++i)
        std::filesystem::copy_file(std::string(ZORVIK_TEST_SOUNDS_DIR) + "/com.test/groove.wav",
                                   dir / "com.round" / ("tune" + std::to_string(i) + ".wav"),
                                   std::filesystem::copy_options::overwrite_existing);
    sound::setSoundDir(dir.string());
    auto tune = [](int i) { return Sound::make("com.round.tune" + std::to_string(i)); };
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        // The runtime lives in a block of its own, so it is gone before the driver variable is put
        // back and the sound files are deleted.
        Runtime rt;
        sound::useRecordingBackend(false);
        // The oldest sound of all, and the first to go if age alone decided. It must stay because
        // it is playing.
        auto held = tune(0)->play(0, 1000);  // music, on all along
        ASSERT_NE(held, nullptr);
        // With one sound decoded, the total is the size of one tune, and the bounds below are
        // built from it.
        const size_t each = sound::decodedBytes();
        ASSERT_GT(each, 0u);
        // Guards the test itself: if the limit is raised above what twelve tunes need, nothing
        // would have to be freed and TUNES must grow.
        ASSERT_GT(TUNES * each, sound::KEPT_DECODED_BYTES);  // more than the limit, together
        for (int i = 1; i < TUNES; ++i) {
            auto ch = tune(i)->play();
            ASSERT_NE(ch, nullptr);
            ch->stop();
            EXPECT_LE(sound::decodedBytes(), sound::KEPT_DECODED_BYTES + each) << i;  // the one playing on top
        }
        // The lower bound: sounds may be freed just as far as the limit needs. A cache emptied
        // after each stop would pass the upper bound but fail here.
        EXPECT_GT(sound::decodedBytes(), sound::KEPT_DECODED_BYTES - each);
        EXPECT_TRUE(held->playing());
        // The first effects went; played again, one is decoded again and the total keeps its limit.
        auto again = tune(1)->play();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->playing());
        EXPECT_LE(sound::decodedBytes(), sound::KEPT_DECODED_BYTES + each);
        again->stop();
        held->stop();
    }
    if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    // Moves the sound folder back before the temporary one is deleted, so the setting doesn't
    // point at a missing directory.
    sound::setSoundDir(ZORVIK_TEST_SOUNDS_DIR);
    std::filesystem::remove_all(dir);
}

TEST(Synth, LengthsFollowTheNotesTempoAndLoop) {
    // At tempo 60 a beat is one second, so the first recipe has 1 + 1 + 0.5 s of notes and rests
    // plus 0.5 s of release, which makes 3 s. At tempo 120 four beats take 2 s and the release
    // dies away within the rests. In the loop three beats stay 3 s, since the tail adds no length.
    // A given length wins over the notes: 0.25 s cuts the eight-beat note to 2000 samples.
    struct Case {
        const char* recipe;
        size_t samples;
    } cases[] = {
        {"rate 8000\ntempo 60\nvoice a release=0.5\nplay a: A4/1 r/1 C4+E4/0.5", 8000 * 3},  // 2.5 s + release
        {"rate 8000\ntempo 120\nvoice a release=0.5\nplay a: A4/1 r/3", 8000 * 2},           // rests end it
        {"rate 8000\ntempo 60\nloop\nvoice a release=0.5\nplay a x3: A4/1", 8000 * 3},       // exact in a loop
        {"rate 8000\nlength 0.25\nvoice a\nplay a: A4/8", 2000},
        {"rate 8000\nlength 1", 8000},  // silence of a given length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        auto r = synth::parse(c.recipe);
        EXPECT_EQ(synth::lengthInSamples(r), c.samples);
        // The computed length and the rendered one must agree, as the WAV test above relies on the
        // computed one.
        EXPECT_EQ(synth::render(r).size(), c.samples);
    }
}

TEST(Synth, ALoopWrapsItsTailToTheStart) {
    const std::string body = "rate 8000\ntempo 60\nvoice a wave=sine attack=0 release=0.5\nplay a: r/1 A4/1\n";
    // Sum of squares over a half-open range. A result of exactly 0 means that all samples in it
    // are zero.
    auto energy = [](const std::vector<float>& s, size_t from, size_t to) {
        double e = 0;
        for (size_t i = from; i < to; ++i) e += s[i] * s[i];
        return e;
    };
    // Two beats give 16000 samples. Played plainly, the half-second release follows them up to
    // 20000; looped, that tail is added from sample 0, where the recipe has a rest, so the first
    // 2000 samples hold sound that can come from the tail alone.
    const auto looped = synth::render(synth::parse("loop\n" + body));
    const auto plain = synth::render(synth::parse(body));
    ASSERT_EQ(looped.size(), 16000u);
    ASSERT_EQ(plain.size(), 20000u);
    EXPECT_GT(energy(looped, 0, 2000), 10.0);  // the release sounds at the start of the loop
    EXPECT_EQ(energy(plain, 0, 8000), 0.0);    // the rest is silent without the loop
    EXPECT_GT(energy(plain, 16000, 18000), 10.0);
    // Adding the tail to the start must not push a sample beyond full scale.
    for (float s : looped) ASSERT_LE(std::abs(s), 1.0f);
}

TEST(Synth, NotesAndErrorsNameTheirLine) {
    EXPECT_NEAR(synth::noteHz("A4"), 440.0, 1e-9);
    // C4 is nine semitones below A4: 440 * 2^(-9/12) is about 261.6256. C# and Db are two
    // spellings of one pitch.
    EXPECT_NEAR(synth::noteHz("C4"), 261.6256, 1e-3);
    EXPECT_NEAR(synth::noteHz("C#5"), synth::noteHz("Db5"), 1e-9);
    struct Case {
        const char* recipe;
        const char* message;
    } cases[] = {
        {"voice a\nplay b: A4/1", "r:2: no voice named \"b\""},
        {"voice a wave=organ", "r:1: unknown wave \"organ\""},
        {"# fine\nvoice a\nplay a: H4/1", "r:3: not a note: \"H4\""},
        {"voice a\nplay a: A4/0", "r:2: a length in beats must be above 0"},
        {"tempo fast", "r:1: tempo is not a number: \"fast\""},
        {"voice a\nplay a A4/1", "r:2: play needs \"NAME:\" before its notes"},
        {"rate 100", "r:1: rate must be between 8000 and 96000"},
        {"voice a", "r:1: nothing to play (no notes and no length)"},
        {"voice a\nvoice a", "r:2: voice \"a\" is defined twice"},
        {"bounce 3", "r:1: unknown command \"bounce\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        try {
            synth::parse(c.recipe, "r");
            // Reached when parse() accepts a bad recipe; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const synth::RecipeError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}
