#pragma once
// A plain labelled button of the stand-in screens: a rounded box that plays the button sound and
// runs its action when clicked.
#include <engine/Connection.h>
#include <engine/Sprite.h>

#include <functional>
#include <string>

namespace zorvik {

class PlaceholderButton : public engine::Sprite {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 72;

    PlaceholderButton(std::string label, std::function<void()> action);
    const std::string& label() const { return label_; }

private:
    std::string label_;
    engine::Connections connections_;
};

}  // namespace zorvik
