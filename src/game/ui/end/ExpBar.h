#pragma once
// Arithmetic of the end screen's experience bar, whose clip shows n % on frame n.
namespace zorvik {

class ExpBar {
public:
    ExpBar() = delete;

    // The frame for `current` points of a level that takes `span`: the quotient scaled to percent
    // in doubles and cut to an integer, as the bar has always been drawn (87 of 150 is frame 57).
    static int frameOf(int current, int span) {
        if (span <= 0) return 0;
        return static_cast<int>(static_cast<double>(current) / static_cast<double>(span) * 100);
    }
    // Frames the bar runs from `from` to `to`; a run that crosses a level-up wraps once through the
    // clip's last frame.
    static int framesToRun(int from, int to, int totalFrames) {
        return to >= from ? to - from : totalFrames - from + to;
    }
};

}  // namespace zorvik
