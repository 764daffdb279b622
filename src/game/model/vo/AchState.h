#pragma once
// One achievement of the save record: its code, its unused description, the frame label its clips
// show it under ("ach_" and the code), and whether it is earned.
#include <string>

namespace zorvik {

struct AchState {
    int code = 0;
    std::string des;
    std::string icon;
    int state = 0;  // 0 not earned, 1 earned

    bool operator==(const AchState&) const = default;
};

}  // namespace zorvik
