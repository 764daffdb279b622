#pragma once
// Digit rows for the hub screens: one digit clip of a digit set per character of a value, the same
// way every number of the game is drawn (frame d + 1 shows digit d, on a child "num" when the clip
// has one; a character that is not a digit shows frame 1).
#include <engine/Library.h>
#include <engine/Sprite.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zorvik {

class HubDigits {
public:
    HubDigits() = delete;

    static std::shared_ptr<engine::Sprite> showNum(const std::string& text, int spacing, const std::string& digitClass,
                                                   const std::string& align = "left", double scale = 1) {
        auto row = std::make_shared<engine::Sprite>();
        const int n = static_cast<int>(text.size());
        for (int i = 0; i < n; ++i) {
            auto clip = engine::library().make(digitClass);
            double x = 0;
            if (align == "left")
                x = i * spacing;
            else if (align == "right")
                x = -(n - 1 - i) * spacing;
            else if (align == "center")
                x = n % 2 == 0 ? -spacing * n / 2.0 + i * spacing + spacing / 2.0 : -spacing * (n - 1) / 2.0 + i * spacing;
            clip->setX(x);
            clip->setScale(scale);
            const char c = text[i];
            const int frame = c >= '0' && c <= '9' ? c - '0' + 1 : 1;
            if (auto num = clip->child<engine::MovieClip>("num"))
                num->gotoAndStop(frame);
            else
                clip->gotoAndStop(frame);
            row->addChild(clip);
        }
        return row;
    }
    static std::shared_ptr<engine::Sprite> showNum(long long value, int spacing, const std::string& digitClass,
                                                   const std::string& align = "left", double scale = 1) {
        return showNum(std::to_string(value), spacing, digitClass, align, scale);
    }
    // Minutes and seconds of `seconds`, each with a leading zero below 10 when its flag is set.
    static std::pair<std::string, std::string> changeF2(long long seconds, bool padMinutes = true, bool padSeconds = true) {
        auto pad = [](long long v, bool on) {
            std::string s = std::to_string(v);
            return on && s.size() == 1 ? "0" + s : s;
        };
        return {pad(seconds / 60, padMinutes), pad(seconds % 60, padSeconds)};
    }
};

}  // namespace zorvik
