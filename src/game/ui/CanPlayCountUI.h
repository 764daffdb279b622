#pragma once
// The hearts widget: up to five hearts, the full mark or the hearts above five, and the countdown to
// the next heart. It is the only code that changes the heart count and the one that regrows hearts,
// one every five minutes up to five, checked when it is built and every second once its owner
// starts its timer. It also plays the heart-spend animation and tells when that ends.
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Time.h>

#include <cstdint>
#include <memory>

namespace zorvik {

class CanPlayCountUI : public engine::Sprite {
public:
    static constexpr const char* HEART_ANIM_COMPLETE = "heart_anim_complete";
    // One regrowth interval.
    static constexpr int64_t TOTAL_TIME = 300000;
    static constexpr double HEART_Y = 57.65;
    static constexpr double HEART_X[5] = {58, 105, 155, 203, 250};
    // Makes, without drawing, the rasters of the widget's still pictures (its back, a heart, the
    // full mark, the plus) for a widget drawn through `at` (stage space): a screen that brings one in
    // then does not rasterise them in its first frame.
    static void prepare(const engine::Matrix& at);

    CanPlayCountUI();
    ~CanPlayCountUI() override;

    // Checks the regrowth every second from now on; nothing when the timer already runs.
    void startTime();
    // Changes the count by n: spends pass -1, the regrowth its whole intervals, grants (noCap) their
    // amount, which may lift the count above five.
    void addCount(int n, bool noCap = false);
    // The spend animation over the rightmost heart; sends HEART_ANIM_COMPLETE at its end.
    void playHeartAnim();
    void showCount();
    void showHeart();
    void playRandAnim();
    // The interval start: now, or none.
    void setNewData();
    void resetData();
    void destroy();

    // The regrowth check of the timer's ticks.
    void checkTime();
    bool timerRunning() const;
    // The containers, bottom to top: backplate, count mark, countdown, hearts, spend overlay.
    const std::shared_ptr<engine::Sprite>& countLayer() const { return countLayer_; }
    const std::shared_ptr<engine::Sprite>& timeLayer() const { return timeLayer_; }
    const std::shared_ptr<engine::Sprite>& heartLayer() const { return heartLayer_; }
    const std::shared_ptr<engine::Sprite>& animLayer() const { return animLayer_; }

private:
    int count() const;
    int heartsShown() const;

    std::shared_ptr<engine::Sprite> backLayer_, countLayer_, timeLayer_, heartLayer_, animLayer_;
    std::shared_ptr<engine::Timer> timer_;
    // The heart whose flash runs, and whether the flashing has ended for good.
    std::weak_ptr<engine::MovieClip> flashing_;
    engine::Connection flashWatch_;
    bool flashOver_ = false;
    engine::Connection spendWatch_;
    engine::Scope scope_;
    bool destroyed_ = false;
};

}  // namespace zorvik
