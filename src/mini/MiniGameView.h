#pragma once
// The skeleton every mini-game's view shares: the heads-up display (clock backing, round clock,
// pause and help buttons), the clock start at the player's first press, the poll timer that reads
// the clock and ends the round at zero, pause and resume, time added by the runner or earned in
// play with its time-added clip, and the release of everything in destroy().
//
// A game's choices are one PatternSettings value handed to the constructor; what it pauses with
// the view it registers with pauseWithView() (or handles in onStop/onResume). Everything the view
// starts (timers, per-frame work, tweens, listeners) goes through scope(), so destroy() ends it all,
// also when it is called from inside one of those callbacks.
#include <engine/Connection.h>
#include <engine/Event.h>
#include <engine/Geometry.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Time.h>

#include "events/AchCount.h"
#include "interfaces/IMiniGameView.h"
#include "mini/MiniGameModel.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace zorvik {

class TimeView;

// The values a game gives in its paragraph of pattern settings.
struct PatternSettings {
    enum class Template {
        First,   // games 1 to 9: everything on the view itself, time-added layer at timeAddPosition
        Second,  // games 10 to 15: five layers; the time-added clip placed per showing
    };
    // The round clock's start time.
    int clockStartTime = 20000;
    // What starts the clock besides the game's own things (which call startTime() themselves):
    // a click (press and release) or a pointer down anywhere on the view but on its buttons.
    bool startOnClick = false;
    bool startOnPointerDown = false;
    // Period of the poll timer that reads the clock.
    int pollPeriod = 20;
    // ADD_TIME: what the game's own bonus adds, in ms.
    int bonusTime = 0;
    // First template: where the time-added layer stands. Second template: where the runner's extra
    // time shows the clip inside its layer (a bonus gives its own place).
    engine::Point timeAddPosition{600, 120};
    // Build only once the view is on the stage (else at once in init()).
    bool stageWait = false;
    // The entry class switches the platform to touch-point input when it is made.
    bool touchPointMode = false;
    Template layout = Template::First;
    // The round takes time added (the runner's extra time, the game's bonuses). Without it (the duel)
    // addTime does nothing and the view needs no time-added layer.
    bool takesTime = true;
    engine::Point stopButton{1118, 18};
    engine::Point helpButton{962, 18};
    // The game's background clip, the first thing built: on the view (first template) or in the back
    // layer (second). A game that builds more there replaces addBackground() instead.
    const char* background = nullptr;
};

class MiniGameView : public engine::Sprite, public IMiniGameView {
public:
    // The furniture every view shows, and its sounds.
    static constexpr const char* TIME_BACK_MC = "com.common.timeBackMc";
    static constexpr const char* STOP_MC = "com.common.stopMc";
    static constexpr const char* HELP_MC = "com.common.helpMc";
    static constexpr const char* TIME_ADD_MC = "com.common.timeAddMc";
    static constexpr const char* SOUND_ADD_TIME = "com.c.sound_add_time";
    static constexpr double TIME_BACK_X = 20, TIME_BACK_Y = 17;
    static constexpr double CLOCK_X = 134, CLOCK_Y = 67;

    // Makes ready, without showing them, the furniture's pictures as a view shown through `layer`
    // (the game layer's matrix) shows them: the clock's back and digits, the pause and help buttons
    // and the time-added pop through its timeline.
    static void prepareFurniture(const engine::Matrix& layer);

    MiniGameView(std::shared_ptr<MiniGameModel> model, PatternSettings settings);
    ~MiniGameView() override;

    // ---- IMiniGameView ----
    void init() final;
    void stop(bool help = false, bool notify = true) final;
    void resume() final;
    // The runner's extra time: the clock shows the amount added.
    void addTime(int ms) final;
    void destroy() final;

    // ---- what tests and the runner's neighbours may read ----
    const PatternSettings& settings() const { return settings_; }
    bool built() const { return built_; }
    bool destroyed() const { return destroyed_; }
    bool isClicked() const { return _isClicked; }
    int currentScore() const { return _currentScore; }
    const std::shared_ptr<TimeView>& timeView() const { return _timeView; }
    const engine::MovieClipPtr& stopButton() const { return _stopBtn; }
    const engine::MovieClipPtr& helpButton() const { return _helpBtn; }
    const engine::MovieClipPtr& timeAddClip() const { return _timeAdd; }
    const std::shared_ptr<engine::Sprite>& timeAddLayer() const { return _timeAddLayer; }
    bool timeAddPlaying() const { return timeAddIsPlay_; }
    const std::shared_ptr<MiniGameModel>& model() const { return model_; }

protected:
    // ---- the build, in the pattern's order; buildView() may be replaced whole by a game whose
    // order differs, calling the pieces below itself ----
    virtual void buildView();
    // The settings' background clip, if any.
    virtual void addBackground();
    // The game's own layers (first template: on the view, above the heads-up display).
    virtual void addLayers() {}
    // The game's things: the first board, layout, set ...
    virtual void addThings() {}
    // The game's idle timers, started last.
    virtual void startIdle() {}

    // The pieces: the clock backing and buttons; the time-added layer; the clock; the clock-start
    // press. In the second template they go where that template puts them.
    void addHud();
    void addTimeAddLayer();
    void addClock();
    void hookClockStart();
    // The second template's layers, bottom to top (made by addTemplateLayers()).
    void addTemplateLayers();
    std::shared_ptr<engine::Sprite> _backLayer, _elementLayer, _mainLayer, _uiLayer;

    // ---- during play ----
    // Starts the clock, the first time only.
    void startTime();
    // The game's own bonus: ADD_TIME on the clock (a pulse, no amount shown) and the time-added clip
    // for it. The second overload adds `ms` instead and, in the second template, shows the clip at
    // `at` in its layer.
    void grantBonus();
    void grantBonus(int ms, engine::Point at);
    // Score changes go out with this.
    void sendScore();
    void sendAchCount(int code, int count, bool save);
    // A scored step: the score change, then the achievement counts in the order given (or the
    // counts first where the game sends them so). A round can end inside any of those sends; then
    // nothing more is sent and it answers false, and the caller must not touch the view again.
    enum class ScoreSent { First, Last };
    bool reportScore(std::initializer_list<AchCount> counts = {}, ScoreSent score = ScoreSent::First);
    void playEffect(const std::string& sound);

    // Presses on a thing of the game: touch begin for touch points, else pointer down (one press
    // per finger either way). The connection is the scope's; disconnect it to unhook early.
    engine::Connection onPress(const engine::DisplayObjectPtr& thing, std::function<void(engine::Event&)> fn);

    // What the game pauses with the view: timers that were running are stopped and started again
    // (from a full delay), tweens paused and resumed, clips that were playing stopped and played on.
    // Whatever is made through pausable() is paused with the view too; scope() runs on through a
    // pause. Both end at destroy().
    engine::Scope& pausable() { return pausable_; }
    void pauseWithView(std::shared_ptr<engine::Timer> timer) { pausable_.track(std::move(timer)); }
    void pauseWithView(engine::TweenHandle tween) { pausable_.track(tween); }
    void pauseWithView(engine::MovieClipPtr clip) { pausable_.hold(std::move(clip)); }
    // Extra pausing of the game's own (runs after the registered things are paused / resumed).
    virtual void onStop() {}
    virtual void onResume() {}
    // What the game sends at time-out before the end of the round (a last achievement count).
    virtual void lastSends() {}
    // The end of the round at time-out: "game_over" with the score (the duel sends its result instead).
    virtual void sendGameOver();
    // The game's own release, before the view's (its maps of listeners, its watchers).
    virtual void onDestroy() {}

    // True when the press's target is the pause or help button or inside one (such a press is the
    // button's, not the board's).
    bool onButton(const engine::Event& e) const;
    // The clip at child `index` of `clip`: the inner animation its current frame shows. Null when
    // there is none or it is no clip.
    static engine::MovieClipPtr childClip(const engine::MovieClipPtr& clip, int index = 0);

    // Timers, per-frame work, tweens and listeners of the view; ended by destroy().
    engine::Scope& scope() { return scope_; }
    bool paused() const { return model_ && model_->isStop; }

    // ---- the skeleton's fields, under the names every view has ----
    std::shared_ptr<TimeView> _timeView;
    std::shared_ptr<engine::Timer> _timer;
    int _delay = 20;
    int64_t _lastTimer = 0;
    bool _isClicked = false;
    int _currentScore = 0;
    engine::MovieClipPtr _stopBtn, _helpBtn;
    std::shared_ptr<engine::Sprite> _timeAddLayer;
    engine::MovieClipPtr _timeAdd;

private:
    void build();
    void poll();
    // Shows the time-added clip for `ms`, placed at `at` in the second template.
    void showTimeAdd(int ms, engine::Point at);
    void followTimeAdd();
    void setTimeAddNum();

    std::shared_ptr<MiniGameModel> model_;
    PatternSettings settings_;
    bool built_ = false;
    bool destroyed_ = false;
    bool pausedNow_ = false;      // what stop() pauses is paused
    bool timeAddIsPlay_ = false;  // the time-added clip runs (the pattern's `isPlay`)
    int timeAddMs_ = 0;           // the amount it shows (the pattern's `time`)
    engine::Connection timeAddFollow_;
    engine::Connection stageWait_;

    engine::Scope scope_;
    engine::Scope pausable_;
};

// A game's view: the skeleton made with the game's own model singleton and its pattern settings
// (`View::patternSettings()`), the same way for every game, so a view needs no constructor of its own.
template <class Model, class View>
class GameViewOf : public MiniGameView {
protected:
    GameViewOf() : MiniGameView(Model::getInstancePtr(), View::patternSettings()) {}
};

}  // namespace zorvik
