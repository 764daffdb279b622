/*
 * Draws the box and its centred label once, then turns a click into a sound followed by the given
 * action; an empty action leaves just the sound.
 */
#include "game/ui/placeholder/PlaceholderButton.h"

#include <engine/Event.h>

#include "game/ui/placeholder/PlaceholderLabel.h"
#include "sound/SoundManager.h"

namespace zorvik {

PlaceholderButton::PlaceholderButton(std::string label, std::function<void()> action) : label_(std::move(label)) {
    setName("btn_" + label_);
    setButtonMode(true);
    graphics().beginFill(0xFFD54A);
    graphics().drawRoundRect(0, 0, WIDTH, HEIGHT, 28);
    graphics().beginFill(0xFFF4C2);
    // The lighter face is 188 by 48 at (6, 6), which leaves a rim of 6 above and 18 below.
    graphics().drawRoundRect(6, 6, WIDTH - 12, HEIGHT - 24, 20);
    graphics().endFill();
    auto text = PlaceholderLabel::make(label_, 30, 0x5A3A00);
    text->setPosition((WIDTH - text->width()) / 2, (HEIGHT - text->height()) / 2);
    addChild(text);
    setMouseChildren(false);
    connections_ += addEventListener(engine::MouseEvent::CLICK, [action = std::move(action)](engine::Event&) {
        SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1);
        if (action) action();
    });
}

}  // namespace zorvik
