#pragma once
// What a second copy of the game shows when another copy already plays from the same data folder:
// a small window in the game's look that says so, closed with its button, the back key or the
// window's own close box. Nothing of the game is made and the save is never opened.
#include <engine/Connection.h>
#include <engine/Sprite.h>

#include <string>

namespace zorvik {

class SecondCopyNotice : public engine::Sprite {
public:
    static constexpr int WIDTH = 640, HEIGHT = 400;
    static constexpr const char* TITLE = "Zorvik is already running";

    // The line for standard error and the window: names the folder the other copy holds.
    static std::string message(const std::string& dataDir);

    explicit SecondCopyNotice(const std::string& dataDir);

private:
    void fitToStage();

    engine::Connections connections_;
};

}  // namespace zorvik
