#include "view/NumUtils.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>

#include <charconv>
#include <cmath>

namespace zorvik {

std::shared_ptr<engine::Sprite> NumUtils::showNum(const std::string& text, int spacing, const std::string& digitClass,
                                                  const std::string& align, double scale) {
    auto row = std::make_shared<engine::Sprite>();
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        auto digit = engine::library().make(digitClass);
        double x = 0;
        if (align == "left") x = static_cast<double>(i) * spacing;
        else if (align == "right") x = -static_cast<double>(n - 1 - i) * spacing;
        else if (align == "center")
            x = -static_cast<double>(spacing) * (n - 1) / 2.0 + static_cast<double>(i) * spacing;
        digit->setX(x);
        digit->setScale(scale);
        const char c = text[static_cast<size_t>(i)];
        const int frame = (c >= '0' && c <= '9') ? c - '0' + 1 : 1;
        if (auto num = digit->child<engine::MovieClip>("num")) num->gotoAndStop(frame);
        else digit->gotoAndStop(frame);
        row->addChild(digit);
    }
    return row;
}

std::shared_ptr<engine::Sprite> NumUtils::showNum(int value, int spacing, const std::string& digitClass,
                                                  const std::string& align, double scale) {
    return showNum(std::to_string(value), spacing, digitClass, align, scale);
}

std::shared_ptr<engine::Sprite> NumUtils::showNum(double value, int spacing, const std::string& digitClass,
                                                  const std::string& align, double scale) {
    return showNum(toText(value), spacing, digitClass, align, scale);
}

std::string NumUtils::toText(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0) return "0";  // also -0
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace zorvik
