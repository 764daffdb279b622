#pragma once
// The in-memory state that the screens and the round runner share, and the progress derived from
// it: stars of a score, total stars, the opening of earned games, levels and achievement counts.
// Everything derived is computed anew from the in-memory save record at each call.
#include "game/model/vo/UserVo.h"
#include "main/Singleton.h"

#include <string>
#include <vector>

namespace zorvik {

class GameModel : public Singleton<GameModel> {
public:
    GameModel();

    // Games with a place in the save's lists by game: the list's cards but the coming-soon one.
    int totalGameCount = 15;
    // Name of the open screen; empty while a screen change or the loading screen runs.
    std::string currentStep;
    int currentGameCode = 10001;
    UserVo userVo;
    // The last round's score (the duel: its result) as reported at time-up.
    int gameScore = 0;
    int choseGamePage = 0;
    // Achievements earned in the current round.
    std::vector<int> unlockNewAch;
    // The player's music and effects switches.
    bool setBgMusicState = true;
    bool setGameMusicState = true;

    // Experience from each level to the next, for levels 0 to 9.
    const std::vector<int>& expLevel() const { return expLevel_; }

    // Stars 0..5 of a score in the game with this code (0 for a code the list does not hold).
    int changeSocreToStar(int code, int score) const;
    // The stars of all best scores, capped at getMaxStar().
    int getTotalStar() const;
    // The fourteen games with stars, five each.
    int getMaxStar() const { return (totalGameCount - 1) * 5; }
    // Opens (state 2) every locked game whose need the total now meets; true when one was opened.
    bool checkUnlockNextLevel();
    // The duel's state, which the end screen marks as newly opened.
    int checkUnlockNextLevel2() const;

    int getLevel() const;
    int getCurrentExp() const;
    int getNextLevelExp() const;
    int getTotalExp() const;

    int getAchState(int code) const;
    int getUnlockAchNum() const;
    // The sum of all stored best scores.
    int aggregateScore() const;

private:
    int expSum(int levels) const;
    std::vector<int> expLevel_{10, 30, 60, 150, 250, 400, 600, 850, 1150, 1500};
};

}  // namespace zorvik
