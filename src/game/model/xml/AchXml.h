#pragma once
// Reader of the embedded achievement list: four per game in display order (the duel has none).
#include "game/model/vo/AchState.h"
#include "main/Singleton.h"

#include <vector>

namespace zorvik {

class AchXml : public Singleton<AchXml> {
public:
    static constexpr const char* DOCUMENT = "achList.xml";

    AchXml();

    // One record per achievement in list order, not yet earned; built once, the same list after.
    const std::vector<AchState>& getAllAch() const { return all_; }

private:
    std::vector<AchState> all_;
};

}  // namespace zorvik
