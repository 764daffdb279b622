#pragma once
// The exit confirmation drawn on the stage in the game's own look: the carrier prompt's question and
// its two answers over the game's panel and plates. Stand-ins of the carrier extension that have no
// dialog of their own (the desktop, where native message boxes need fonts and dialog support that
// many machines lack) show this one. It answers once, then takes itself away.
#include <engine/Carrier.h>
#include <engine/MovieClip.h>
#include <engine/TextField.h>

#include "game/ui/Screen.h"

#include <functional>
#include <memory>
#include <string>

namespace zorvik {

class ExitUI : public Screen {
public:
    static constexpr const char* CLIP = "com.mc.exitPopUp";
    static constexpr double TITLE_SIZE = 40, MESSAGE_SIZE = 28, ANSWER_SIZE = 32;
    // The width of the question's box (the white card of the panel) and of an answer on its plate.
    static constexpr double TEXT_WIDTH = 330, YES_WIDTH = 220, NO_WIDTH = 190;

    ExitUI(const engine::ExitPrompt& prompt, std::function<void(bool)> answer);

    const engine::MovieClipPtr& clip() const { return clip_; }
    // The drawn texts, for the look checks: the title, the message and the two answers.
    const std::shared_ptr<engine::Sprite>& title() const { return title_; }
    const std::shared_ptr<engine::Sprite>& message() const { return message_; }
    // The answer: the pop-up goes, then the prompt is answered (once).
    void choose(bool confirmed);

private:
    std::function<void(bool)> answer_;
    engine::MovieClipPtr clip_;
    std::shared_ptr<engine::Sprite> title_, message_;
};

}  // namespace zorvik
