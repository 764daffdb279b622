/*
 * Builds rows of digit clips from numbers and sets new digits in rows already on show. The int and
 * double forms of showNum write the value as text and hand it to the text form, which makes one
 * clip per character. That form and rewrite both choose frames through showDigit, so a new row and
 * a reused one read alike.
 */
#include "view/NumUtils.h"

#include <engine/Library.h>
#include <engine/MovieClip.h>

#include <charconv>
#include <cmath>

namespace zorvik {

namespace {

void showDigit(engine::MovieClip& digit, char c) {
    // Frames count from 1, so '7' goes to frame 8.
    const int frame = (c >= '0' && c <= '9') ? c - '0' + 1 : 1;
    if (auto num = digit.child<engine::MovieClip>("num")) num->gotoAndStop(frame);
    else digit.gotoAndStop(frame);
}

}  // namespace

std::shared_ptr<engine::Sprite> NumUtils::showNum(const std::string& text, int spacing, const std::string& digitClass,
                                                  const std::string& align, double scale) {
    auto row = std::make_shared<engine::Sprite>();
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        auto digit = engine::library().make(digitClass);
        // Three characters at spacing 45 land at 0, 45, 90 for left, at -90, -45, 0 for right and
        // at -45, 0, 45 for center.
        double x = 0;
        if (align == "left") x = static_cast<double>(i) * spacing;
        else if (align == "right") x = -static_cast<double>(n - 1 - i) * spacing;
        else if (align == "center")
            x = -static_cast<double>(spacing) * (n - 1) / 2.0 + static_cast<double>(i) * spacing;
        digit->setX(x);
        digit->setScale(scale);
        showDigit(*digit, text[static_cast<size_t>(i)]);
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

bool NumUtils::rewrite(engine::Sprite& row, const std::string& text) {
    const auto& clips = row.children();
    if (clips.size() != text.size()) return false;
    // Every clip is checked before the first is touched, so a refusal leaves the row as it was and
    // the static_cast below holds.
    for (const auto& c : clips)
        if (!dynamic_cast<engine::MovieClip*>(c.get())) return false;
    for (size_t i = 0; i < clips.size(); ++i) showDigit(static_cast<engine::MovieClip&>(*clips[i]), text[i]);
    return true;
}

std::string NumUtils::toText(double value) {
    if (std::isnan(value)) return "NaN";
    if (value == 0) return "0";  // also -0
    char buf[64];
    // The shortest form of a double fits in 64 characters, so the error code is not read. to_chars
    // writes no terminator; res.ptr marks the end.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

}  // namespace zorvik
