/*
 * Builds a small fixed-size scene of backdrop, panel, chick, two texts and a close button, then
 * stretches it to the stage. Children are added from back to front, so the order of the addChild
 * calls decides what covers what. The button and the key handler both end in requestQuit on the
 * current runtime, which must therefore exist before the notice is constructed. The listeners are
 * kept in connections_.
 */
#include "main/SecondCopyNotice.h"

#include <engine/Event.h>
#include <engine/Graphics.h>
#include <engine/Library.h>
#include <engine/MovieClip.h>
#include <engine/Runtime.h>
#include <engine/Shape.h>
#include <engine/TextField.h>

namespace zorvik {

namespace {
constexpr uint32_t SKY = 0xFFE3B0, GRASS = 0x8FDA7A, COCOA = 0x6B3E26;
constexpr double TEXT_WIDTH = 400;

std::shared_ptr<engine::TextField> text(const std::string& s, double size, bool bold, double y, double height) {
    auto field = std::make_shared<engine::TextField>();
    field->setFormat({size, bold, COCOA, engine::TextAlign::Center});
    field->setWordWrap(true);
    field->setBoxSize(TEXT_WIDTH, height);
    field->setText(s);
    // Centres the box across the notice: (640 - 400) / 2 leaves 120 on either side.
    field->setPosition((SecondCopyNotice::WIDTH - TEXT_WIDTH) / 2, y);
    // The text takes no mouse events of its own.
    field->setMouseEnabled(false);
    return field;
}
}  // namespace

std::string SecondCopyNotice::message(const std::string& dataDir) {
    return "another copy of Zorvik is already playing from the data folder " + dataDir +
           "; this copy closes without touching its save";
}

SecondCopyNotice::SecondCopyNotice(const std::string& dataDir) {
    setName("secondCopyNotice");
    auto back = std::make_shared<engine::Shape>();
    back->graphics().beginFill(SKY);
    back->graphics().drawRect(0, 0, WIDTH, HEIGHT);
    back->graphics().beginFill(GRASS);
    // The grass is drawn after the sky and covers its lowest 40 pixels, from y 360 to 400.
    back->graphics().drawRect(0, HEIGHT - 40, WIDTH, 40);
    addChild(back);

    auto panel = engine::library().make("com.style.panel_small");
    panel->setPosition(WIDTH / 2.0, HEIGHT / 2.0);
    addChild(panel);
    auto chick = engine::library().make("com.style.chick");
    chick->setPosition(WIDTH / 2.0 - 190, HEIGHT / 2.0 - 110);
    chick->setScale(0.5);
    addChild(chick);

    addChild(text(TITLE, 26, true, 82, 40));
    addChild(text("Another copy of the game is playing from this folder:\n" + dataDir +
                      "\nGo on playing there. This one closes and leaves your progress as it is.",
                  16, false, 132, 130));

    auto close = engine::library().make("com.mc.ui2_btn_close");
    close->setName("btn_close");
    // At y 305, below the message box, which ends at 132 + 130 = 262.
    close->setPosition(WIDTH / 2.0, HEIGHT / 2.0 + 105);
    close->setScale(0.8);
    connections_ += close->addEventListener(engine::MouseEvent::CLICK,
                                            [](engine::Event&) { engine::Runtime::current().requestQuit(); });
    addChild(close);

    engine::Stage& stage = engine::Runtime::current().stage();
    // Listens on the stage, so the keys work without the notice having keyboard focus.
    connections_ += stage.addEventListener(engine::KeyboardEvent::KEY_DOWN, [](engine::Event& e) {
        if (auto* key = dynamic_cast<engine::KeyboardEvent*>(&e);
            key && (key->keyCode == engine::Keyboard::BACK || key->keyCode == engine::Keyboard::ENTER)) {
            key->preventDefault();
            engine::Runtime::current().requestQuit();
        }
    });
    connections_ += stage.addEventListener(engine::Event::RESIZE, [this](engine::Event&) { fitToStage(); });
    // Called once by hand, as the stage may already differ from 640 x 400 before any resize event
    // comes.
    fitToStage();
}

void SecondCopyNotice::fitToStage() {
    engine::Stage& stage = engine::Runtime::current().stage();
    // Each axis has its own factor, so the proportions may change: a 960 x 400 stage gives 1.5
    // across and 1 down.
    setScaleX(static_cast<double>(stage.stageWidth()) / WIDTH);
    setScaleY(static_cast<double>(stage.stageHeight()) / HEIGHT);
}

}  // namespace zorvik
