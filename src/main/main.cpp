// Zorvik: command line, window and run loop.
// Until the game's document class takes the stage, the window shows the engine's demo scene.
#include <engine/App.h>
#include <engine/testing/DemoScene.h>

int main(int argc, char** argv) {
    engine::AppOptions options;
    options.title = "Zorvik";
    return engine::runApp(options, [](engine::Runtime& rt) {
        engine::Stage& stage = rt.stage();
        auto scene = engine::testing::DemoScene::make(stage.stageWidth(), stage.stageHeight());
        stage.addChild(scene);
        // The scene follows the window's size.
        stage.addEventListener(engine::Event::RESIZE, [scene, &stage](engine::Event&) {
            scene->setScaleX(stage.stageWidth() / 1280.0);
            scene->setScaleY(stage.stageHeight() / 800.0);
        });
    });
}
