#pragma once
// The round runner. It holds the mini-game of the current round from the loader's hand-over until
// the round is disposed: it starts the round (round music, a fresh view, five star meters), opens the
// help overlay on a game's first play, fills the star meters as the score changes, counts, tests and
// announces achievements, records the score at each time-up, runs the extra-time flow (the offers,
// the clock offer and the 3-second continue countdown), and at the end opens the end screen.
#include <engine/Art.h>
#include <engine/Connection.h>
#include <engine/DisplayObject.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Time.h>

#include "game/module/RoundPopUp.h"
#include "interfaces/IMiniGame.h"
#include "main/Singleton.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace zorvik {

class GameModule : public Singleton<GameModule> {
public:
    // The library clips and sounds of the round.
    static constexpr const char* SHOW_STAR_MC = "com.common.show_star_mc";
    static constexpr const char* GET_ACH_POP = "com.mc.getAchPop";
    static constexpr const char* USE_CLOCK_UI = "com.common.use_clockUI";
    static constexpr const char* CLOCK_SHOP = "com.common.clock_shop";
    static constexpr const char* TIME_IS_ADD = "com.common.timeIsAdd";
    static constexpr const char* SHOP_BUY_POP_UP = "com.mc.shopBuyPopUpMc";
    // The frame of the confirmation's question that names a clock card: this, then its clocks.
    static constexpr const char* CONFIRM_CLOCKS = "clocks_";
    static constexpr const char* SOUND_GET_STAR = "com.c.sound_get_star";
    static constexpr const char* SOUND_GET_ACH_POP = "com.c.sound_get_ach_pop";
    static constexpr const char* SOUND_ADD_TIME_DOWN = "com.c.sound_add_time_down";

    static constexpr int DUEL_CODE = 10009;
    // Star meters: five in a row over the game, from (54, 127), 42 px apart.
    static constexpr int STAR_COUNT = 5;
    static constexpr double STAR_X = 54, STAR_STEP = 42, STAR_Y = 127;
    // Extra-time offers in a round, what the first three cost, and the clock offer's cards.
    static constexpr int OFFERS = 5;
    static constexpr int OFFER_COSTS[3] = {3, 8, 15};
    static constexpr int CLOCK_CARDS[3] = {10, 25, 85};
    static constexpr int EXTRA_TIME_MS = 5000;
    // The continue countdown: from 3, one step a second.
    static constexpr int COUNT_DOWN_FROM = 3;
    static constexpr double COUNT_DOWN_STEP_MS = 1000;
    static constexpr double COVER_ALPHA = 0.3;
    static constexpr double CONFIRM_GROW_SECONDS = 0.2;
    // The player's clock count on the use-clock pop-up, from its centre.
    static constexpr double CLOCK_COUNT_X = 236, CLOCK_COUNT_Y = -146, CLOCK_COUNT_SCALE = 0.8;
    static constexpr int CLOCK_COUNT_SPACING = 30;

    GameModule() = default;
    ~GameModule();

    // The game of the current round; null before the first round and after it is disposed (the pause
    // menu also sets it to null when the player leaves a round).
    std::shared_ptr<IMiniGame> module;

    // Takes over the game handed over by the loader and starts its round; at a game's first play the
    // round waits paused under the help overlay.
    void dealModule(const engine::DisplayObjectPtr& game);
    // Makes ready, over the frames of the loading screen, what the coming round of the current game
    // shows on cue (its help page, time-up, offers and end page); held until the round is over.
    void prepareAhead();
    // Starts (or restarts, for the pause menu's replay) the round of the held game.
    void moduleStart();
    // Ends the round and opens the end screen with the recorded score: `type` 0 the result page,
    // 1 the duel's page.
    void disposModule(int type = 0);
    // Ends the round without a score, whichever way it is left: every in-round overlay (help, pause
    // menu, time-up, extra-time offers, countdown) closes and nothing of the round stays on a layer.
    void closeRound();
    // Opens the extra-time offer for the current time-up (the time-up overlay's "item").
    void addUseItemUI();
    // The continue countdown stops while the application is away and goes on after it returns.
    void stopCountDown();
    void resumeCountDown();
    // The answer to "send_new_count": counts, tests and announces an achievement.
    void onSendNewCount(engine::Event& event);

    // ---- what the round shows, for the overlays and tests ----
    const std::vector<engine::MovieClipPtr>& starMeters() const { return stars_; }
    int count() const { return _count; }
    int needClockNum() const { return _needClockNum; }
    int buyNum() const { return _buyNum; }
    int countDownValue() const { return countDownValue_; }
    bool countDownRunning() const { return countDownTimer_ && countDownTimer_->running(); }
    const std::shared_ptr<engine::Sprite>& countDownLayer() const { return countDownLayer_; }
    const std::shared_ptr<RoundPopUp>& useClockPopUp() const { return useClock_; }
    const std::shared_ptr<RoundPopUp>& clockShopPopUp() const { return clockShop_; }
    const std::shared_ptr<RoundPopUp>& timeIsAddPopUp() const { return timeIsAdd_; }
    const std::shared_ptr<RoundPopUp>& confirmPopUp() const { return confirm_; }
    int achPopsShowing() const { return static_cast<int>(achPops_.size()); }

private:
    struct AchPop {
        engine::MovieClipPtr clip;
        std::string label;
        engine::Scope scope;
    };

    void onGameOver(engine::Event& event);
    void fillStars(int score);
    void partialFill(const engine::MovieClipPtr& meter, double fraction);
    void makeFull(const engine::MovieClipPtr& meter);
    void removeStars();
    void prepareRound(const engine::DisplayObject& game);
    // The pictures a round shows on cue, through prepareArt: all at once, or piece by piece.
    void prepareCues();
    std::vector<std::function<void()>> cuePieces();
    void prepareNextPiece();
    static std::shared_ptr<engine::Sprite> clockCountRow(int clocks);
    void showAchPop(int code);
    void endAchPop(AchPop* pop);

    int offer() const { return OFFERS - _count; }
    void openUseClock();
    void closeUseClock();
    void openTimeIsAdd();
    void openClockShop();
    void openConfirm();
    static void closePopUp(std::shared_ptr<RoundPopUp>& popUp);
    // Closes what `slot` holds, then makes the pop-up `linkage` over a cover of `coverAlpha`, keeps it
    // in `slot` and shows it on the UI layer.
    std::shared_ptr<RoundPopUp> openPopUp(std::shared_ptr<RoundPopUp>& slot, const char* linkage, double coverAlpha);
    // Ends whatever the extra-time flow still shows (pop-ups and countdown).
    void closeExtraTime();
    void startCountDown();
    void countDownStep();
    void drawCountDown();
    void endCountDown();

    engine::Connections gameEvents_;
    // The pictures prepareRound made ready for the round's time-up, offers and end page, kept until
    // the round is over (the end page has then taken its own).
    engine::ArtHold roundArt_;
    // The pictures of the game's own family, made ahead while its loading screen stands.
    engine::ArtHold familyArt_;
    // What prepareAhead has still to note, a piece a frame, and what it has noted so far.
    std::vector<std::function<void()>> aheadPieces_;
    engine::ArtHold aheadArt_;
    engine::Scope aheadScope_;
    std::vector<engine::MovieClipPtr> stars_;
    std::list<AchPop> achPops_;

    int _count = OFFERS;
    int _needClockNum = OFFER_COSTS[0];
    int _buyNum = CLOCK_CARDS[0];
    int countDownValue_ = COUNT_DOWN_FROM;

    std::shared_ptr<RoundPopUp> useClock_;
    std::shared_ptr<RoundPopUp> timeIsAdd_;
    std::shared_ptr<RoundPopUp> clockShop_;
    std::shared_ptr<RoundPopUp> confirm_;
    std::shared_ptr<engine::Sprite> countDownLayer_;
    std::shared_ptr<engine::Timer> countDownTimer_;
    engine::Scope countDownScope_;
};

}  // namespace zorvik
