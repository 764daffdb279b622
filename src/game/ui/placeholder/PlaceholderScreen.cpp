/*
 * Both constructors turn their input into label and function pairs for build(), which draws the
 * background, the title and one centred row of buttons. Given events, each button dispatches the
 * one it is labelled with; given actions, it runs the function directly.
 */
#include "game/ui/placeholder/PlaceholderScreen.h"

#include <engine/Event.h>
#include <engine/Shape.h>

#include "game/ui/placeholder/PlaceholderButton.h"
#include "game/ui/placeholder/PlaceholderLabel.h"
#include "main/GlobalVars.h"

#include <memory>

namespace zorvik {

namespace {
constexpr double BUTTON_GAP = 24;
constexpr double BUTTON_Y = 560;
constexpr double TITLE_Y = 160;
constexpr int TITLE_SIZE = 64;
}  // namespace

PlaceholderScreen::PlaceholderScreen(std::string stepName, const std::vector<std::string>& events, uint32_t color)
    : stepName_(std::move(stepName)) {
    std::vector<Action> actions;
    // The type is captured by value, since the loop's reference ends before a click can come.
    for (auto& type : events) actions.push_back({type, [this, type] { dispatchEvent(engine::Event(type)); }});
    build(std::move(actions), color, false);
}

PlaceholderScreen::PlaceholderScreen(std::string stepName, std::vector<Action> actions, uint32_t color, bool overlay)
    : stepName_(std::move(stepName)) {
    build(std::move(actions), color, overlay);
}

void PlaceholderScreen::build(std::vector<Action> actions, uint32_t color, bool overlay) {
    setName(stepName_);
    const double w = GlobalVars::BACK_WIDTH, h = GlobalVars::BACK_HEIGHT;
    if (overlay) {
        // The dimmed stage takes the presses meant for what lies below.
        graphics().beginFill(0x000000, 0.3);
        graphics().drawRect(0, 0, w, h);
        graphics().beginFill(color);
        graphics().drawRoundRect(240, 100, w - 480, h - 200, 48);
    } else {
        graphics().beginFill(color);
        graphics().drawRect(0, 0, w, h);
        graphics().beginFill(0xFFFFFF, 0.25);
        graphics().drawEllipse(-200, h - 220, w + 400, 420);  // a soft hill
    }
    graphics().endFill();

    auto title = PlaceholderLabel::make(stepName_, TITLE_SIZE, 0x3B2A10);
    // make() names the field after its text, so the fixed name is set afterwards.
    title->setName("title");
    title->setPosition((w - title->width()) / 2, TITLE_Y);
    addChild(title);

    const double n = static_cast<double>(actions.size());
    // Three buttons take 3 * 200 + 2 * 24 = 648, and the row starts at half of what the width
    // leaves. With no actions the value is -24, but the loop then places nothing.
    const double rowWidth = n * PlaceholderButton::WIDTH + (n - 1) * BUTTON_GAP;
    double x = (w - rowWidth) / 2;
    for (auto& [label, fn] : actions) {
        auto button = std::make_shared<PlaceholderButton>(label, fn);
        button->setPosition(x, BUTTON_Y);
        addChild(button);
        x += PlaceholderButton::WIDTH + BUTTON_GAP;
    }
}

std::vector<std::string> PlaceholderScreen::buttonLabels() const {
    std::vector<std::string> out;
    // The title is a child too and fails the cast; labels come in the order build() added the
    // buttons.
    for (auto& c : children())
        if (auto* b = dynamic_cast<PlaceholderButton*>(c.get())) out.push_back(b->label());
    return out;
}

}  // namespace zorvik
