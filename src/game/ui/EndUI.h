#pragma once
// The screen that closes every round. Type 0: the score counts up, the round's stars play one by
// one, a new best score is stored and swapped in, games whose stars are now met open, the stars
// become experience (20 clocks at once on a level-up, 5 hearts when the bar has run), with the
// level-up pop-ups; restart costs a heart. Type 1 is the duel's result page. Every stored write
// happens while the screen is built; what follows is presentation. It talks back by "back",
// "restart" and "shop".
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Time.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/CanPlayCountUI.h"
#include "game/ui/Screen.h"
#include "game/ui/UiKit.h"
#include "game/ui/end/EndCountUp.h"

namespace zorvik {

class EndUI : public Screen {
public:
    static constexpr const char* BACK_CLIP = "com.mc.endBackMc";
    static constexpr const char* DUEL_CLIP = "com.game_9.endUIMC";
    static constexpr const char* ICON_CLIP = "com.mc.gridMc";
    static constexpr const char* EMPTY_CLIP = "com.mc.wGridMc";
    static constexpr const char* TIP_CLIP = "com.mc.endAchDesTip";
    static constexpr const char* UNLOCKED_CLIP = "com.mc.endLevelUnlockedMc";
    static constexpr const char* NOT_ENOUGH_POP = "com.mc.notEnoughCountMc";
    static constexpr const char* UPGRADE_POP = "com.mc.upgradePopUpMc";
    static constexpr const char* UPGRADE_MAX_POP = "com.mc.upgradeMaxPopUpMc";
    static constexpr const char* HEART_POP = "com.mc.addHeartPop";
    static constexpr const char* CLOCK_POP = "com.mc.addClockPop";

    static constexpr int STARS_DELAY_MS = 500;
    static constexpr int LEVEL_UP_CLOCKS = 20;
    static constexpr int LEVEL_UP_HEARTS = 5;
    static constexpr int MAX_LEVEL = 9;
    static constexpr double LEVEL_POP_SECONDS = 0.4;

    explicit EndUI(int score = 0, int type = 0);
    // Makes the rasters of the page of `type` as it first shows on a layer drawn through `layer`
    // (stage space): its back clip, and for type 0 its digits, slots and hearts. The round does it
    // while it opens, so the page comes in without rasterising in its first frame.
    static void prepare(int type, const engine::Matrix& layer);

    int score() const { return score_; }
    int type() const { return type_; }
    int stars() const { return stars_; }
    const engine::MovieClipPtr& back() const { return back_; }
    const std::shared_ptr<CanPlayCountUI>& hearts() const { return hearts_; }
    // The score row as drawn now (null before the first draw).
    engine::DisplayObjectPtr scoreRow() const;
    // The best-score row in the back clip (the child "score").
    engine::DisplayObjectPtr bestRow() const;
    struct Slot {
        int code;
        engine::MovieClipPtr clip;
        bool earned;
    };
    const std::vector<Slot>& slots() const { return slots_; }
    const std::shared_ptr<engine::Sprite>& popLayer() const { return popLayer_; }
    const std::shared_ptr<engine::Sprite>& animLayer() const { return animLayer_; }
    const std::shared_ptr<engine::Sprite>& tipLayer() const { return tipLayer_; }
    // The five star targets, one digit row each.
    const std::shared_ptr<engine::Sprite>& thresholdLayer() const { return thresholdLayer_; }
    // The level-up pop-up showing now (none between pop-ups or after the chain).
    const UiKit::PopUp& popUp() const { return pop_; }
    bool gameOpened() const { return gameOpened_; }
    bool barRunning() const { return barWatch_.connected(); }
    bool restartTaken() const { return restartTaken_; }

private:
    void buildDuel();
    void build();
    void drawScore(int value);
    void drawBest(int value, double rowScale);
    void addSlot(int k);
    void earnSlot(Slot& slot);
    void openTip(int code, double x, double y);
    void fadeTip();
    void countTick();
    void afterCount();
    void showStar(int index);
    void starFrame();
    void closingSteps();
    void bestSwap();
    void newAchievements();
    void runBar();
    void barEnd();
    void openLevelPopUp(size_t index);
    void restart();
    void notEnough();
    void goBack();
    void send(const char* type);
    void onDestroy() override;

    int score_;
    int type_;
    int code_ = 0;
    int stars_ = 0;
    int oldBest_ = 0;
    int starIndex_ = 0;
    std::optional<EndCountUp> countUp_;
    std::shared_ptr<engine::Timer> countTimer_;
    engine::DelayedCall pending_;
    int levelBefore_ = 0, levelAfter_ = 0;
    int barFrom_ = 0, barTo_ = 0, barPos_ = 0, barToRun_ = 0, barRun_ = 0;
    int expBefore_ = 0;
    bool gameOpened_ = false;
    bool restartTaken_ = false;
    std::vector<std::string> levelPopUps_;

    engine::MovieClipPtr back_;
    std::shared_ptr<engine::Sprite> scoreLayer_, counterLayer_, slotLayer_, thresholdLayer_, animLayer_, tipLayer_,
        popLayer_;
    std::shared_ptr<CanPlayCountUI> hearts_;
    std::vector<Slot> slots_;
    engine::MovieClipPtr tip_;
    UiKit::PopUp pop_;
    engine::Connection starWatch_, barWatch_, unlockWatch_, heartAnimDone_;
    engine::Connections popButtons_;
};

}  // namespace zorvik
