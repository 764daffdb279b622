#pragma once
// The main object: it prepares the stage, makes the Game once it is on the stage, fades it in and
// stretches it from the 1280 x 800 design stage to the stage's size, now and on every resize.
#include <engine/Connection.h>
#include <engine/Sprite.h>

namespace zorvik {

class ZorvikMain : public engine::Sprite {
public:
    static constexpr double FADE_IN_SECONDS = 0.2;

    ZorvikMain();
    ~ZorvikMain() override;

private:
    void start();
    void applyScale();

    bool started_ = false;
    engine::Connections connections_;
};

}  // namespace zorvik
