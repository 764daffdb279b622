#pragma once
// The system back key as a plain "back" event. The key's default action (leaving the application)
// is suppressed: only the screen flow decides what back does.
#include <engine/Connection.h>
#include <engine/EventDispatcher.h>

#include "main/Singleton.h"

namespace zorvik {

class KeyControl : public engine::EventDispatcher, public Singleton<KeyControl> {
public:
    static constexpr const char* BACK = "back";

    KeyControl() = default;
    // Starts listening to key presses on the stage (once).
    void addKeyEvent();

private:
    engine::Connections connections_;
    bool listening_ = false;
};

}  // namespace zorvik
