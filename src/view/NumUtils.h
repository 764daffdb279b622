#pragma once
// Numbers are never drawn as text: every count, score and time on screen is a row of digit clips.
// A digit set is a library clip whose frame d + 1 shows the digit d, on the clip itself or on a
// child named `num`.
#include <engine/Sprite.h>

#include <memory>
#include <string>

namespace zorvik {

class NumUtils {
public:
    NumUtils() = delete;

    // The digit sets of the library.
    static constexpr const char* FONT_1 = "com.mc.font_1";  // the round clock, countdowns, large numbers
    static constexpr const char* FONT_2 = "com.mc.font_2";  // counts and scores of screens and pop-ups
    static constexpr const char* FONT_3 = "com.mc.font_3";  // the achievements screen's counts
    static constexpr const char* FONT_4 = "com.mc.font_4";  // the clock during the added-time pulse
    static constexpr const char* FONT_5 = "com.mc.font_5";  // the clock during the last-seconds pulse

    // A new container with one clip of `digitClass` per character of the value written as text.
    // "left" puts character i at i x spacing, "right" puts the last character at 0, "center" centres
    // the row on 0, anything else leaves every clip at 0. Clips are scaled by `scale`; the spacing
    // is not. A character that is not a digit (a minus sign, a point) shows frame 1.
    static std::shared_ptr<engine::Sprite> showNum(const std::string& text, int spacing, const std::string& digitClass,
                                                   const std::string& align = "left", double scale = 1);
    static std::shared_ptr<engine::Sprite> showNum(int value, int spacing, const std::string& digitClass,
                                                   const std::string& align = "left", double scale = 1);
    static std::shared_ptr<engine::Sprite> showNum(double value, int spacing, const std::string& digitClass,
                                                   const std::string& align = "left", double scale = 1);

    // A row made by showNum shows `text` instead, its clips set in place, when it has one clip per
    // character; false (nothing changed) otherwise. Clocks that change every frame use it rather
    // than making a new row each time.
    static bool rewrite(engine::Sprite& row, const std::string& text);

    // A number in its shortest decimal form (0.5, 20, 12.345).
    static std::string toText(double value);
};

}  // namespace zorvik
