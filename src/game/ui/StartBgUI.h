#pragma once
// The start screen: the level chick and number, the total score with its level bonus, stars, clocks,
// hearts, the experience bar and the badge of achievements not yet seen. It leads on by plain events
// ("next", "set", "ach", "shop") and, each time it opens, offers the daily reward when one is due.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include "game/ui/Screen.h"

#include <memory>

namespace zorvik {

class CanPlayCountUI;
class LoginRewardUI;

class StartBgUI : public Screen {
public:
    static constexpr const char* BACK_CLIP = "com.mc.startBgMc";
    StartBgUI();
    ~StartBgUI() override;
    // Makes the screen's pictures ready for showing through `layer` (the UI layer's matrix), as it
    // would show them now, without showing them.
    static void prepare(const engine::Matrix& layer);

    // The sum of the best scores raised by a tenth per level (fractions cut off).
    static long long totalScore();
    // Whether the daily reward is due now.
    static bool rewardDue();

    const std::shared_ptr<engine::MovieClip>& back() const { return back_; }
    const std::shared_ptr<CanPlayCountUI>& hearts() const { return hearts_; }
    // The reward panel while it is shown, else null.
    std::shared_ptr<LoginRewardUI> rewardPanel() const;
    const std::shared_ptr<engine::Sprite>& badge() const { return badge_; }

protected:
    void onDestroy() override;

private:
    void hookButton(const char* name, const char* eventType, bool bubbles = false);
    void showClocks();
    void checkLoginReward();
    void claim(int kind, int amount);

    std::shared_ptr<engine::MovieClip> back_;
    std::shared_ptr<engine::Sprite> clockLayer_, rewardLayer_, badge_;
    std::shared_ptr<CanPlayCountUI> hearts_;
    engine::Connections connections_;
};

}  // namespace zorvik
