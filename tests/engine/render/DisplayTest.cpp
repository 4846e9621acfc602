#include <csignal>
#include <cstdlib>

#include <SDL2/SDL_events.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/runtime/Application.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class DisplayTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Display::Open({"Test", 200, 400});
        Frames();
    }

    void Deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        Frames();
    }
};

TEST_F(DisplayTest, MouseAndFirstFingerAreOnePointerFromTheBottomLeft) {
    ASSERT_EQ(Screen::Size(), Vec2(200, 400));
    Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_FALSE(Input::PointerHeld());
    Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 20, .y = 100}});
    EXPECT_EQ(Input::PointerPressPosition(), Vec2(20, 300));
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input::PointerHeld());

    Deliver({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1, .x = 0.5f, .y = 0.75f}});
    Deliver({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 2}});
    Deliver({.tfinger = {.type = SDL_FINGERUP, .fingerId = 2}});
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));
    Deliver({.tfinger = {.type = SDL_FINGERUP, .fingerId = 1}});
    EXPECT_TRUE(Input::PointerWentUp());
}

TEST_F(DisplayTest, MinimisingPausesAndATerminationSignalQuits) {
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    EXPECT_TRUE(Application::IsPaused());
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_FALSE(Application::IsPaused());

    std::raise(SIGTERM);
    Frames();
    EXPECT_TRUE(Application::HasQuit());
}

TEST_F(DisplayTest, AWindowLargerThanTheDesktopShrinksInProportion) {
    Display::Open({"Test", 2000, 4000});
    EXPECT_LT(Screen::Height(), 4000);
    EXPECT_NEAR(Screen::Height(), 2 * Screen::Width(), 2);
}

}  // namespace
}  // namespace Engine
