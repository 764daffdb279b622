/*
 * Derives stars, unlocks, levels and totals from userVo and the game list. Scores become stars,
 * their capped total decides which locked games open, and experience is measured against running
 * sums of expLevel_. A game's place in the save lists is its code minus MIN_GAME_CODE.
 */
#include "game/model/GameModel.h"

#include "game/Game.h"
#include "game/model/xml/GameXml.h"
#include "main/GlobalVars.h"

#include <algorithm>
#include <cstdint>

namespace zorvik {

namespace {
constexpr int DUEL_CODE = 10009;
constexpr int MAX_LEVEL = 9;
}  // namespace

// The floor at 0 keeps an empty list from giving a count of -1.
GameModel::GameModel() {
    int cards = 0;
    for ([[maybe_unused]] auto game : GameXml::getInstance().getXml().children("game")) ++cards;
    totalGameCount = std::max(0, cards - 1);
}

// Scans from the highest threshold down and stops at the first one met, so scoreArr must ascend
// for the star count to be right.
int GameModel::changeSocreToStar(int code, int score) const {
    auto info = GameXml::getInstance().getGameInfo(code);
    if (!info) return 0;
    const auto& t = info->scoreArr;
    for (int i = static_cast<int>(t.size()); i >= 1; --i)
        if (score >= t[i - 1]) return i;
    return 0;
}

int GameModel::getTotalStar() const {
    int total = 0;
    for (int i = 0; i < static_cast<int>(userVo.missionScore->size()); ++i)
        total += changeSocreToStar(GlobalVars::MIN_GAME_CODE + i, userVo.bestScore(i));
    // Added before the cap, so these stars can't lift the total past getMaxStar().
    total += userVo.starNum;
    return std::min(total, getMaxStar());
}

bool GameModel::checkUnlockNextLevel() {
    int total = getTotalStar();
    bool opened = false;
    for (int i = 0; i < totalGameCount; ++i) {
        auto info = GameXml::getInstance().getGameInfo(GlobalVars::MIN_GAME_CODE + i);
        // Only state 0 counts as locked; skipping other states keeps a repeated call from
        // rewriting games already opened.
        if (!info || info->star > total || userVo.missionState(i) != 0) continue;
        Game::getInstance().userData().writeMissionState(i, 2);
        opened = true;
    }
    return opened;
}

int GameModel::checkUnlockNextLevel2() const { return userVo.missionState(DUEL_CODE - GlobalVars::MIN_GAME_CODE); }

int GameModel::expSum(int levels) const {
    int sum = 0;
    for (int i = 0; i < levels && i < static_cast<int>(expLevel_.size()); ++i) sum += expLevel_[i];
    return sum;
}

// With 45 exp, level 2 needs 10 + 30 = 40 and level 3 needs 100, so the level is 2, with 5 exp
// towards the next 60.
int GameModel::getLevel() const {
    for (int level = MAX_LEVEL; level >= 1; --level)
        if (userVo.exp >= expSum(level)) return level;
    return 0;
}

int GameModel::getCurrentExp() const { return userVo.exp - expSum(getLevel()); }

// Level 9 still indexes the tenth and last entry, so raising MAX_LEVEL needs a longer expLevel_.
int GameModel::getNextLevelExp() const { return expLevel_[getLevel()]; }

int GameModel::getTotalExp() const { return expSum(MAX_LEVEL); }

int GameModel::getAchState(int code) const {
    for (auto& a : *userVo.achStateArr)
        if (a.code == code && a.state == 1) return 1;
    return 0;
}

int GameModel::getUnlockAchNum() const {
    return static_cast<int>(std::count_if(userVo.achStateArr->begin(), userVo.achStateArr->end(),
                                          [](const AchState& a) { return a.state == 1; }));
}

int GameModel::aggregateScore() const {
    // Summed wide and held at the largest int: fifteen large best scores must not wrap negative.
    int64_t sum = 0;
    for (auto& s : *userVo.missionScore)
        if (s) sum += *s;
    return static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
}

}  // namespace zorvik
