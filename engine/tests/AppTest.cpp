// The desktop window on SDL's dummy video driver (tests have no display): SDL events pushed into
// its queue come out as engine input and lifecycle notices; the loop is stepped on a made-up clock.
#include <SDL.h>
#include <engine/App.h>
#include <engine/Input.h>
#include <engine/Sound.h>
#include <engine/Sprite.h>
#include <engine/TextInput.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy driver is set by ctest; a direct run gets it too, never a real window.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        try {
            app = std::make_unique<App>(AppOptions{.title = "app test"});
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "no video driver to test with: " << e.what();
        }
        Multitouch::reset();
    }
    void TearDown() override { app.reset(); }

    // Pushes `e` into SDL's queue and runs one turn of the loop.
    bool send(SDL_Event e) {
        SDL_PushEvent(&e);
        return step();
    }
    bool step() { return app->step(t += 1); }

    static SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    std::unique_ptr<App> app;
    int64_t t = 0;
};

}  // namespace

TEST_F(AppTest, StageIsTheDrawableSizeWithTheWindowAspect) {
    Stage& s = app->runtime().stage();
    EXPECT_GT(s.stageWidth(), 0);
    // 1280 x 800, or shrunk to fit the screen with the same aspect.
    EXPECT_LE(s.stageWidth(), 1280);
    EXPECT_NEAR(double(s.stageWidth()) / s.stageHeight(), 1.6, 0.01);
    EXPECT_FALSE(app->runtime().options().headless);
}

TEST_F(AppTest, MouseClicksReachTheTreeAndTouchMouseEventsAreIgnored) {
    auto b = std::make_shared<Sprite>();
    b->graphics().beginFill(0xff0000);
    b->graphics().drawRect(0, 0, 100, 100);
    b->setPosition(50, 50);
    app->runtime().stage().addChild(b);
    std::vector<std::string> log;
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        b->addEventListener(type, [&](Event& e) { log.push_back(e.type()); });

    send(button(SDL_MOUSEBUTTONDOWN, 80, 80));
    send(button(SDL_MOUSEBUTTONUP, 80, 80));
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "mouseUp", "click"}));

    // A finger on the button: one press from the touch itself, none from SDL's mouse copies of it.
    log.clear();
    Stage& s = app->runtime().stage();
    const float fx = 80.0f / s.stageWidth(), fy = 80.0f / s.stageHeight();
    send(finger(SDL_FINGERDOWN, 77, fx, fy));
    send(button(SDL_MOUSEBUTTONDOWN, 80, 80, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERUP, 77, fx, fy));
    send(button(SDL_MOUSEBUTTONUP, 80, 80, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "mouseUp", "click"}));

    // And the other way round: a mouse press that SDL also reports as a touch is one press.
    log.clear();
    SDL_Event copy = finger(SDL_FINGERDOWN, 0, fx, fy);
    copy.tfinger.touchId = SDL_MOUSE_TOUCHID;
    send(button(SDL_MOUSEBUTTONDOWN, 80, 80));
    send(copy);
    copy.type = SDL_FINGERUP;
    send(copy);
    send(button(SDL_MOUSEBUTTONUP, 80, 80));
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "mouseUp", "click"}));
}

TEST_F(AppTest, FingersBecomeTouchPointsAtStageCoordinates) {
    Multitouch::setTouchPointMode();
    Stage& s = app->runtime().stage();
    std::vector<std::string> log;
    s.on<TouchEvent>(TouchEvent::TOUCH_BEGIN, [&](TouchEvent& e) {
        log.push_back(std::to_string(e.touchPointID) + "@" + std::to_string(int(e.stageX + 0.5)) + "," +
                      std::to_string(int(e.stageY + 0.5)));
    });
    send(finger(SDL_FINGERDOWN, 1000, 0.5f, 0.25f));
    send(finger(SDL_FINGERDOWN, 2000, 0.25f, 0.5f));
    send(finger(SDL_FINGERUP, 1000, 0.5f, 0.25f));
    send(finger(SDL_FINGERDOWN, 1000, 0.5f, 0.5f));  // the same SDL finger again: a new touch point
    const auto at = [&](double fx, double fy) {
        return std::to_string(int(fx * s.stageWidth() + 0.5)) + "," + std::to_string(int(fy * s.stageHeight() + 0.5));
    };
    EXPECT_EQ(log, (std::vector<std::string>{"1@" + at(0.5, 0.25), "2@" + at(0.25, 0.5), "3@" + at(0.5, 0.5)}));
}

TEST_F(AppTest, FocusAndMinimiseGiveOneNoticePerChange) {
    std::vector<std::string> log;
    for (const char* type : {Event::ACTIVATE, Event::DEACTIVATE})
        app->runtime().application().addEventListener(type, [&](Event& e) { log.push_back(e.type()); });
    send(window(SDL_WINDOWEVENT_FOCUS_GAINED));  // already active
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    send(window(SDL_WINDOWEVENT_MINIMIZED));
    send(window(SDL_WINDOWEVENT_RESTORED));  // still without focus
    send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    send(window(SDL_WINDOWEVENT_MINIMIZED));
    send(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate"}));
}

TEST_F(AppTest, BackKeyLeftToItsDefaultClosesButAPreventedOneDoesNot) {
    Stage& s = app->runtime().stage();
    int exiting = 0;
    app->runtime().application().addEventListener(Event::EXITING, [&](Event&) { ++exiting; });
    std::vector<int> keys;
    Connection keep = s.on<KeyboardEvent>(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
        keys.push_back(e.keyCode);
        if (e.keyCode == Keyboard::BACK) e.preventDefault();
    });
    EXPECT_TRUE(send(key(SDL_KEYDOWN, SDLK_ESCAPE)));
    EXPECT_TRUE(send(key(SDL_KEYDOWN, SDLK_ESCAPE, 1)));  // held: no second back press
    EXPECT_TRUE(send(key(SDL_KEYDOWN, SDLK_AC_BACK)));
    EXPECT_TRUE(send(key(SDL_KEYDOWN, SDLK_a)));
    EXPECT_TRUE(step());
    EXPECT_EQ(keys, (std::vector<int>{Keyboard::BACK, Keyboard::BACK, 'A'}));
    EXPECT_EQ(exiting, 0);

    keep.disconnect();
    EXPECT_TRUE(send(key(SDL_KEYDOWN, SDLK_ESCAPE)));  // not prevented: exiting is queued
    EXPECT_FALSE(step());                              // ... and delivered; the loop ends
    EXPECT_EQ(exiting, 1);
}

TEST_F(AppTest, ClosingTheWindowSendsExitingOnceThenEnds) {
    int exiting = 0;
    app->runtime().application().addEventListener(Event::EXITING, [&](Event&) { ++exiting; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // SDL reports a closed last window twice: as a window event and as quit.
    EXPECT_FALSE(send(window(SDL_WINDOWEVENT_CLOSE)));
    EXPECT_EQ(exiting, 1);
}

TEST_F(AppTest, AQuitAskedByTheGameStillSaysExitingFirst) {
    int exiting = 0;
    app->runtime().application().addEventListener(Event::EXITING, [&](Event&) { ++exiting; });
    app->runtime().post([&] { app->runtime().requestQuit(); });
    EXPECT_TRUE(step());  // asked during this turn
    EXPECT_EQ(exiting, 0);
    EXPECT_FALSE(step());  // "exiting" is delivered, then the loop ends
    EXPECT_EQ(exiting, 1);
}

TEST_F(AppTest, DrawsFramesAsTheClockReachesThem) {
    const uint64_t before = app->runtime().frameCount();
    for (int i = 0; i < 10; ++i) app->step(t += 17);
    EXPECT_EQ(app->runtime().frameCount() - before, 10u);
}

// Opening the audio device waits for the first picture: a sound asked for before it is decoded
// and started once that frame is on the display, not in the play call.
TEST_F(AppTest, TheAudioDeviceOpensOnceTheFirstFrameIsPresented) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sound::setSoundDir(ZORVIK_TEST_SOUNDS_DIR);
    auto music = Sound::make("com.test.groove")->play(0, 5);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(sound::decodedBytes(), 0u);
    ASSERT_EQ(app->runtime().frameCount(), 0u);
    app->step(t += 1);
    ASSERT_EQ(app->runtime().frameCount(), 1u);
    EXPECT_GT(sound::decodedBytes(), 0u);
    EXPECT_TRUE(music->playing());
}

TEST_F(AppTest, ResizingTheWindowResizesTheStage) {
    SDL_Window* w = nullptr;  // the app's one window (ids grow when one process opens several)
    for (Uint32 id = 1; !w && id < 64; ++id) w = SDL_GetWindowFromID(id);
    ASSERT_NE(w, nullptr);
    int resized = 0;
    Stage& s = app->runtime().stage();
    s.addEventListener(Event::RESIZE, [&](Event&) { ++resized; });
    SDL_SetWindowSize(w, 640, 400);
    step();
    step();
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(s.stageWidth(), 640);
    EXPECT_EQ(s.stageHeight(), 400);
}

TEST_F(AppTest, TypingGoesToTheFocusedTextFieldWhileOneTakesIt) {
    auto field = std::make_shared<TextInput>();
    app->runtime().stage().addChild(field);
    step();
    EXPECT_FALSE(SDL_IsTextInputActive());  // nothing takes typing: no input method

    field->focus();
    step();
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::snprintf(e.edit.text, sizeof e.edit.text, "%s", "ni");
    e.edit.start = 2;
    send(e);
    EXPECT_EQ(field->composition(), "ni");
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "\u4f60\u597d");
    send(e);
    send(key(SDL_KEYDOWN, SDLK_BACKSPACE));
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "!");
    send(e);
    EXPECT_EQ(field->text(), "\u4f60!");

    field->removeFromParent();
    step();
    EXPECT_FALSE(SDL_IsTextInputActive());
}
