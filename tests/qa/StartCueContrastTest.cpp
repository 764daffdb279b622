// The cues that tell a player a round or the intro is about to begin, measured as the stage draws
// them: the duel's 3-2-1 over its dimmed ring, game_15's ready prompt at the top of its blink, and
// the intro's line on what a tap does. Each is drawn once as shown and once hidden; the pixels that
// differ are the cue's ink, the hidden picture is what lies behind it there, and the cue reads when
// its ink stands out from that by 4.5:1, as body text must.
#include "../round/RoundFixture.h"
#include "../support/Contrast.h"
#include "../support/Drawn.h"

#include "game/miniGame/game_15/GameFifteen.h"
#include "game/miniGame/game_15/view/GameView.h"
#include "game/miniGame/game_9/GameNine.h"
#include "game/miniGame/game_9/view/GameView.h"

#include <algorithm>
#include <vector>

namespace zorvik::testing {
namespace {

constexpr double BODY_TEXT = 4.5;

uint32_t colourOf(const uint8_t* px) { return (uint32_t{px[0]} << 16) | (uint32_t{px[1]} << 8) | px[2]; }

struct Reading {
    int ink = 0;       // pixels the cue changes
    double ratio = 0;  // the contrast that half of its ink reaches against what lies behind it
};

// The cue's ink against what lies behind it, pixel by pixel.
Reading read(engine::testing::Headless& runtime, engine::DisplayObject& cue) {
    std::vector<double> ratios;
    drawWithAndWithout(runtime, cue).forEachChanged([&](const uint8_t* shown, const uint8_t* behind) {
        ratios.push_back(contrast(colourOf(shown), colourOf(behind)));
    });
    Reading r;
    r.ink = static_cast<int>(ratios.size());
    if (ratios.empty()) return r;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    r.ratio = ratios[ratios.size() / 2];
    return r;
}

class DuelCountdownContrast : public GameRoundFixture<game_9::GameNine, game_9::GameView, GameModule::DUEL_CODE, 14> {};

TEST_F(DuelCountdownContrast, EachNumberStandsOutOnTheDimmedRingAsItIsShown) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());
    ASSERT_TRUE(press("continue"));
    for (int n : {2, 1}) {
        for (int i = 0; i < 300 && board()->prepareTimeCount() > n; ++i) advance(5);
        ASSERT_EQ(board()->prepareTimeCount(), n);
        advance(20);  // shown, its fade still waiting
        auto layer = board()->numberLayer();
        ASSERT_TRUE(layer && layer->numChildren() == 1);
        const Reading r = read(*runtime, *layer->getChildAt(0));
        EXPECT_GT(r.ink, 400) << n;
        EXPECT_GE(r.ratio, BODY_TEXT) << "the countdown's " << n << " on the dimmed ring";
    }
}

class Game15ReadyContrast : public GameRoundFixture<game_15::GameFifteen, game_15::GameView, 10015, 3> {};

TEST_F(Game15ReadyContrast, TheReadyPromptStandsOutOnTheSkyAtTheTopOfItsBlink) {
    ASSERT_NO_FATAL_FAILURE(enterFromItsCard());
    ASSERT_TRUE(press("continue"));
    advance(600);
    auto prompt = board()->readyPrompt();
    ASSERT_TRUE(prompt);
    for (int i = 0; i < 200 && prompt->alpha() < 0.99; ++i) runtime->advanceFrames(1);
    ASSERT_GE(prompt->alpha(), 0.99);
    const Reading r = read(*runtime, *prompt);
    EXPECT_GT(r.ink, 400);
    EXPECT_GE(r.ratio, BODY_TEXT) << "\"Tap to start!\" on game_15's sky";
}

class IntroContrast : public RoundFixture {};

TEST_F(IntroContrast, TheLineOnWhatATapDoesStandsOutWhereItStands) {
    ASSERT_EQ(step(), "animView");
    engine::DisplayObjectPtr line;
    for (int i = 0; i < 300 && !line; ++i) {
        runtime->advanceFrames(1);
        line = findNamed(*topScreen(), "txt_tap");
    }
    ASSERT_TRUE(line) << "the intro shows its line";
    const Reading r = read(*runtime, *line);
    EXPECT_GT(r.ink, 400);
    EXPECT_GE(r.ratio, BODY_TEXT) << "the intro's line on the grass";
}

}  // namespace
}  // namespace zorvik::testing
