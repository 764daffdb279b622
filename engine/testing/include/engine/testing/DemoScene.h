#pragma once
// A small scene that shows what the engine draws and answers: filled shapes, rotated and faded
// sprites, a group seen through a rectangular mask, a spinner turning each frame and a button that
// answers clicks. `make play` shows it until a game takes over; tests and benchmarks use it headless.
#include <engine/Connection.h>
#include <engine/Sprite.h>

#include <memory>

namespace engine::testing {

class DemoScene : public Sprite {
public:
    // Built for a `width` x `height` stage (the design stage is 1280 x 800).
    static std::shared_ptr<DemoScene> make(double width = 1280, double height = 800);

    // Where the button is, in the scene's space (press its centre to click it).
    static constexpr double BUTTON_X = 980, BUTTON_Y = 600, BUTTON_W = 220, BUTTON_H = 90;
    static constexpr int MAX_DOTS = 12;

    int clicks() const { return clicks_; }

private:
    DemoScene() = default;
    void build(double width, double height);
    void onClick();
    SpritePtr button_;
    SpritePtr dots_;
    SpritePtr spinner_;
    int clicks_ = 0;
    Connections conns_;
};

}  // namespace engine::testing
