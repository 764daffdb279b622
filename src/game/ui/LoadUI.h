#pragma once
// The ranking window's waiting cover: an invisible sheet over the whole design stage that takes
// every press, and one centred line of text (the waiting message, or an error the window puts in
// `t`). While it shows the screen flow's step is empty, so the back key does nothing.
#include <engine/Sprite.h>
#include <engine/TextField.h>

#include <memory>
#include <string>

namespace zorvik {

class LoadUI : public engine::Sprite {
public:
    static constexpr const char* LOADING_TEXT = "数据加载中，请稍候。。。";
    static constexpr double TEXT_SIZE = 50;

    LoadUI();

    // The message; any text put here stays centred on the stage.
    std::shared_ptr<engine::TextField> t;
    void setText(const std::string& text) { t->setText(text); }

    // Gives the focus back to the parent, sets the step back to the start screen and empties itself.
    void distory();
};

}  // namespace zorvik
