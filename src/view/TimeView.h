#pragma once
// The round clock every mini-game shows: remaining seconds and hundredths as digit rows around a
// separator clip, counted down from the round's first press. It keeps the paused and added time,
// ticks and pulses as it passes 5, 4, 3, 2 and 1 s, and pulses in other digits when time is added.
// It has no timer of its own: the view reads it on every tick of its poll timer.
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Time.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvik {

class TimeView : public engine::Sprite {
public:
    // The clock every game shows: its digits, separator, effect digits and tick sound.
    static constexpr const char* POINT_MC = "com.common.pointMc";
    static constexpr const char* SOUND_COUNT_DOWN = "com.c.sound_count_down";
    // Separator frames.
    static constexpr int SEPARATOR_NORMAL = 1;
    static constexpr int SEPARATOR_ADDED = 2;
    static constexpr int SEPARATOR_LAST_SECONDS = 3;
    // Each pulse grows the clock to this scale and back, over twice this time.
    static constexpr double PULSE_SCALE = 1.2;
    static constexpr double PULSE_SECONDS = 0.2;
    // The digit rows: spacing, scale, and where the seconds end and the hundredths begin.
    static constexpr int DIGIT_SPACING = 45;
    static constexpr double DIGIT_SCALE = 0.7;
    static constexpr double SECONDS_X = -27, HUNDREDTHS_X = 33, DIGITS_Y = -5;
    static constexpr double SEPARATOR_X = -9, SEPARATOR_Y = 2;

    // `effectDigitClasses`: none, or the digit sets of the added-time and the last-seconds pulse.
    // `tickSound`: "" for none. The new clock shows its start time at once.
    TimeView(int startMs, std::string digitClass, const std::string& separatorClass,
             std::vector<std::string> effectDigitClasses = {}, std::string tickSound = "");

    // Computes, draws and returns the remaining ms for a clock started at `startStamp` (the
    // millisecond clock at the round's first press).
    int start(int64_t startStamp, const std::string& digitClass);
    // Adds `ms` to the clock; `show` draws the amount added until the next start.
    void addTime(int ms, const std::string& digitClass, bool show = false);
    // Marks the start of a pause.
    void stop();
    // Credits the pause, once the clock has started (a pause before the first start costs nothing
    // anyway: the clock counts from its start stamp).
    void resume();
    void showTime(int ms, const std::string& digitClass);

    int stopTime() const { return _stopTime; }
    void setStopTime(int ms) { _stopTime = ms; }

    // For tests and the view: the remaining time last computed, and the effects running.
    int totalTime() const { return _totalTime; }
    bool isAddEffect() const { return _isAddEffect; }
    bool isUnderFiveEffect() const { return _isUnderFiveEffect; }
    const engine::MovieClipPtr& separator() const { return separator_; }
    const std::shared_ptr<engine::Sprite>& digitLayer() const { return digits_; }

    // Ends the pulses (the clock stays as it is drawn).
    void destroy();
    // Makes, without drawing, the rasters of every digit it shows (plain and in its pulses) and of
    // its separators, as the clock stands in its parents now: a pulse, or a digit first read, then
    // does not rasterise in its frame.
    void prepare();
    // The same for the clock shown through `at` (its own matrix on the stage).
    void prepare(const engine::Matrix& at);

private:
    // Grows the clock and shrinks it back; `done` runs at the end.
    void pulse(void (TimeView::*done)());
    void endAddEffect();
    void endUnderFiveEffect();
    // The whole seconds of a time as the clock reads them: the number in the first two characters
    // of ms / 1000 written out (4987 reads 4, 12345 reads 12).
    static int wholeSeconds(int ms);

    int _allTime;
    int _tt;
    int _totalTime;
    int _lastTotalTime = 0;
    int _stopTime = 0;
    int64_t _sT = 0;
    bool _isAddEffect = false;
    bool _isUnderFiveEffect = false;
    bool started_ = false;
    bool paused_ = false;

    std::string digitClass_;
    std::string shownSet_;  // the digit set the rows on show are made of
    std::vector<std::string> effects_;
    std::string tickSound_;
    engine::MovieClipPtr separator_;
    std::shared_ptr<engine::Sprite> digits_;
    engine::Scope scope_;
};

}  // namespace zorvik
