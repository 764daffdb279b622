/*
 * Builds a fixed scene of shapes, a masked group, a turning figure and a clickable button.
 * Everything is placed in a space of 1280 by 800 that build() scales to the requested size, and
 * children added later lie in front. After that only listeners change it: a frame listener turns
 * spinner_, and mouse listeners scale the button and call onClick(), which counts clicks, repaints
 * the face and adds dots.
 */
#include <engine/Shape.h>
#include <engine/testing/DemoScene.h>

#include <cmath>

namespace engine::testing {

namespace {
// The rectangle's x and y are offsets inside the sprite, so they also choose the point it turns
// about: -40, -40 with sides of 80 turns about the centre.
SpritePtr rect(const char* name, uint32_t rgb, double x, double y, double w, double h, double alpha = 1) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

void drawButton(Graphics& g, uint32_t face) {
    // Each click draws the button anew, so the old shapes are cleared first or they would pile up.
    g.clear();
    g.beginFill(0x1d3557);
    // Drawn first and shifted by 4 and 6, so it shows as a shadow along the right and bottom once
    // the face covers it.
    g.drawRoundRect(4, 6, DemoScene::BUTTON_W, DemoScene::BUTTON_H, 36);
    g.beginFill(face);
    g.drawRoundRect(0, 0, DemoScene::BUTTON_W, DemoScene::BUTTON_H, 36);
    g.beginFill(0xffffff, 0.35);
    g.drawRoundRect(12, 8, DemoScene::BUTTON_W - 24, DemoScene::BUTTON_H / 3, 24);
}
}  // namespace

std::shared_ptr<DemoScene> DemoScene::make(double width, double height) {
    std::shared_ptr<DemoScene> scene(new DemoScene());
    scene->setName("demo");
    scene->build(width, height);
    return scene;
}

void DemoScene::build(double width, double height) {
    // Each axis is scaled on its own, so another aspect ratio stretches the scene: 640 by 800
    // gives 0.5 and 1.
    const double sx = width / 1280.0, sy = height / 800.0;
    setScaleX(sx);
    setScaleY(sy);

    // Sky, ground and sun: plain shapes, no input.
    auto sky = std::make_shared<Shape>();
    sky->graphics().beginFill(0x8ecae6);
    // The sky's 560 and the ground's 240 fill the 800 units of height.
    sky->graphics().drawRect(0, 0, 1280, 560);
    sky->graphics().beginFill(0x90be6d);
    sky->graphics().drawRect(0, 560, 1280, 240);
    sky->graphics().beginFill(0xffd166);
    sky->graphics().drawCircle(1120, 130, 70);
    sky->graphics().beginFill(0xffffff, 0.85);
    sky->graphics().drawEllipse(180, 90, 220, 70);
    sky->graphics().drawEllipse(260, 60, 160, 80);
    sky->graphics().drawEllipse(700, 150, 200, 60);
    addChild(sky);

    // A row of squares, each turned and faded a little more than the one before.
    auto row = std::make_shared<Sprite>();
    row->setName("row");
    // The last square, at i = 7, stands at x = 960, turned by 87.5, with alpha 0.3.
    for (int i = 0; i < 8; ++i) {
        auto sq = rect("square", 0xe63946, -40, -40, 80, 80);
        sq->setPosition(120 + i * 120, 330);
        sq->setRotation(i * 12.5);
        sq->setAlpha(1.0 - i * 0.1);
        row->addChild(sq);
    }
    addChild(row);

    // Stripes seen through a rectangular window.
    auto masked = std::make_shared<Sprite>();
    masked->setName("masked");
    // The stripes start at x from -40 to 440, beyond both sides of the window's 100 to 400, and
    // each turns about its own top left corner.
    for (int i = 0; i < 13; ++i) {
        auto stripe = rect("stripe", i % 2 ? 0x457b9d : 0xf1faee, 0, 0, 40, 300);
        stripe->setPosition(-40 + i * 40, 430);
        stripe->setRotation(-20);
        masked->addChild(stripe);
    }
    auto window = std::make_shared<Shape>();
    window->setName("window");
    window->graphics().beginFill(0);
    window->graphics().drawRect(100, 470, 300, 240);
    addChild(masked);
    addChild(window);
    // The mask is a separate object with its own place in the scene: the stripes move or turn
    // without taking the window along.
    masked->setMask(window);

    // An egg-yellow chick of circles that turns a little each frame.
    spinner_ = std::make_shared<Sprite>();
    spinner_->setName("spinner");
    auto& g = spinner_->graphics();
    g.beginFill(0xffb703);
    g.drawCircle(0, 0, 70);
    g.beginFill(0xfb8500);
    g.drawPolygon({{60, -14}, {100, 0}, {60, 14}});
    g.beginFill(0x023047);
    g.drawCircle(28, -22, 9);
    g.beginFill(0xffffff, 0.6);
    g.drawEllipse(-50, -40, 50, 30);
    spinner_->setPosition(640, 600);
    addChild(spinner_);
    // The listener reaches the figure through this, and its connection is kept in conns_ with
    // those of the button. It adds 2 per frame whatever the frame's length, so the speed follows
    // the frame rate.
    conns_ += spinner_->addEventListener(Event::ENTER_FRAME,
                                         [this](Event&) { spinner_->setRotation(spinner_->rotation() + 2); });

    // The button: each click changes its face and adds a dot beside it.
    button_ = std::make_shared<Sprite>();
    button_->setName("button");
    button_->setButtonMode(true);
    drawButton(button_->graphics(), 0x2a9d8f);
    button_->setPosition(BUTTON_X, BUTTON_Y);
    addChild(button_);
    dots_ = std::make_shared<Sprite>();
    dots_->setName("dots");
    // The dots are only decoration and should not take mouse input.
    dots_->setMouseEnabled(false);
    dots_->setPosition(BUTTON_X, BUTTON_Y - 40);
    addChild(dots_);
    conns_ += button_->addEventListener(MouseEvent::CLICK, [this](Event&) { onClick(); });
    conns_ += button_->addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { button_->setScale(0.96); });
    conns_ += button_->addEventListener(MouseEvent::MOUSE_UP, [this](Event&) { button_->setScale(1); });
    // Pressing shrinks the button. If the pointer leaves before release, the button may get no
    // MOUSE_UP, so leaving must restore the scale too.
    conns_ += button_->addEventListener(MouseEvent::MOUSE_OUT, [this](Event&) { button_->setScale(1); });
}

// The count goes up before the colour is chosen, so the first click shows faces[1]. The fourth
// returns to faces[0], the colour build() starts with.
void DemoScene::onClick() {
    ++clicks_;
    static constexpr uint32_t faces[] = {0x2a9d8f, 0xe76f51, 0x8338ec, 0xf4a261};
    drawButton(button_->graphics(), faces[clicks_ % 4]);
    // A full row is emptied before the new dot is added, so this click starts the next row instead
    // of leaving it blank.
    if (dots_->numChildren() >= MAX_DOTS) dots_->removeChildren();
    auto dot = std::make_shared<Shape>();
    dot->graphics().beginFill(faces[clicks_ % 4]);
    dot->graphics().drawCircle(0, 0, 8);
    // The number of dots is read before this one is added: the first lands at x = 10, the third at
    // 50.
    dot->setPosition(10 + dots_->numChildren() * 20, 0);
    dots_->addChild(dot);
}

}  // namespace engine::testing
