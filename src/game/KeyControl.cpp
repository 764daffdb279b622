/*
 * Turns the stage's back key press into an event of this object's own.
 */
#include "game/KeyControl.h"

#include <engine/Event.h>

#include "main/GlobalVars.h"

namespace zorvik {

void KeyControl::addKeyEvent() {
    // Without a stage nothing is marked as listening, so a later call can still connect.
    if (listening_ || !GlobalVars::stage) return;
    listening_ = true;
    connections_ += GlobalVars::stage->addEventListener(engine::KeyboardEvent::KEY_DOWN, [this](engine::Event& e) {
        auto* key = e.as<engine::KeyboardEvent>();
        if (!key || key->keyCode != engine::Keyboard::BACK) return;
        key->preventDefault();
        dispatchEvent(engine::Event(BACK));
    });
}

}  // namespace zorvik
