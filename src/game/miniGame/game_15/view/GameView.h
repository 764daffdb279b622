#pragma once
// game_15's round: a sum of two numbers from 1 to 10 with a proposed result, judged right or wrong
// with two buttons. A right judgement scores a point, a wrong one takes a point away (never below 0),
// and every fifth right judgement in a row adds three seconds. The first press only starts the round.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Tween.h>

#include "game/miniGame/game_15/model/GameModel.h"
#include "mini/MiniGameView.h"

#include <array>
#include <memory>

namespace zorvik::game_15 {

class GameView : public GameViewOf<GameModel, GameView> {
public:
    static constexpr const char* BACK_MC = "com.game_15.backMc";
    static constexpr const char* CHICK_1 = "com.game_15.chick_1";
    static constexpr const char* CHICK_2 = "com.game_15.chick_2";
    static constexpr const char* GOU_MC = "com.game_15.gouMc";
    static constexpr const char* CHA_MC = "com.game_15.chaMc";
    static constexpr const char* ADDITION_MC = "com.game_15.additionMc";
    static constexpr const char* EQUAL_MC = "com.game_15.equalMc";
    static constexpr const char* WEN_MC = "com.game_15.wenMc";
    static constexpr const char* READY_TXT_MC = "com.game_15.readyTxtMc";
    static constexpr const char* CORRECT_TXT_MC = "com.game_15.correctTxtMc";
    static constexpr const char* SOUND_CORRECT = "com.g5.sound_correct";
    static constexpr const char* SOUND_WRONG = "com.g5.sound_wrong";

    // Every STREAK_FOR_BONUS-th right answer in a row adds this to the clock.
    static constexpr int ADD_TIME = 3000;
    static constexpr int STREAK_FOR_BONUS = 5;
    // The numbers of a sum, and how likely the proposed result is the true one.
    static constexpr int NUM_MIN = 1, NUM_MAX = 10;
    static constexpr double RIGHT_PROPOSAL_ODDS = 0.5;

    // The sum row: number, plus, number, equals, proposed result, ROW_STEP apart from ROW_X.
    static constexpr double ROW_X = 400, ROW_Y = 380, ROW_STEP = 120;
    static constexpr int DIGIT_SPACING = 70;
    static constexpr double CHICK_1_X = 492, CHICK_2_X = 774, CHICK_Y = 528;
    static constexpr double BUTTON_Y = 680;
    static constexpr double READY_X = 500, READY_Y = 117;
    static constexpr double LABEL_X = 424, SCORE_X = 835, SCORE_Y = 238;
    // The ready prompt fades out and back in, this long each way, until the first press.
    static constexpr double BLINK_SECONDS = 0.5;

    // Achievements: right answers (saved, twice), the score reached in a round (twice).
    static constexpr int ACH_RIGHT_A = 150001;
    static constexpr int ACH_RIGHT_B = 150002;
    static constexpr int ACH_SCORE_A = 150003;
    static constexpr int ACH_SCORE_B = 150004;

    // The pattern as game_15 uses it.
    static PatternSettings patternSettings();

    // ---- for tests: the round state and the board's pieces ----
    int num1() const { return _num1; }
    int num2() const { return _num2; }
    int result() const { return _result; }
    int guestNum() const { return _guestNum; }
    int correctNum() const { return _correctNum; }
    int correctCount() const { return _correctCount; }
    bool isOnce() const { return _isOnce; }
    bool proposalIsRight() const { return _guestNum == _result; }
    const engine::MovieClipPtr& gouButton() const { return _gouMc; }
    const engine::MovieClipPtr& chaButton() const { return _chaMc; }
    const engine::MovieClipPtr& chick(int i) const { return _chicks.at(static_cast<size_t>(i)); }
    const engine::MovieClipPtr& readyPrompt() const { return _readyTxt; }
    const std::shared_ptr<engine::Sprite>& sumLayer() const { return _sumLayer; }
    const std::shared_ptr<engine::Sprite>& scoreLayer() const { return _scoreLayer; }

protected:
    void addLayers() override;
    void addThings() override;
    void startIdle() override;
    void onDestroy() override;

private:
    void onFirstPress();
    void onAnswer(bool saysRight);
    void hookButton(const engine::MovieClipPtr& button, bool saysRight);
    void makeSum();
    // The plus and equals signs of the sum row, on top of the numbers already in the sum layer.
    void addSigns();
    void showScore();
    void react(size_t chickIndex);
    // The reaction clip a chick shows on its frame 2 (its child 1), if it has one now.
    static engine::MovieClipPtr reactionOf(const engine::MovieClipPtr& chick);

    int _num1 = 0, _num2 = 0, _result = 0, _guestNum = 0;
    int _correctNum = 0;
    int _correctCount = 0;
    bool _isOnce = true;

    std::shared_ptr<engine::Sprite> _chickLayer, _sumLayer, _buttonLayer, _scoreLayer;
    std::array<engine::MovieClipPtr, 2> _chicks;
    engine::MovieClipPtr _gouMc, _chaMc, _readyTxt, _correctTxt;
    engine::TweenHandle _blink;
    // Per chick: its frame watch (from its first reaction on) and whether stop() halted its reaction.
    std::array<engine::Connection, 2> _chickWatch;
};

}  // namespace zorvik::game_15
