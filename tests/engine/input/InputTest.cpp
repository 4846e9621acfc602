/*
 * Sends raw pointer, key, text and wheel events to the static Input state, then runs frames and
 * checks what each frame shows. Input::Send only queues: nothing can be read back until the next
 * frame has taken the events in, so the order of sends and frames is what is under test. The last
 * test checks the arithmetic of the screen's safe area.
 */
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Application.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class InputTest : public Testing::EngineTest {
protected:
    /// The next frame's pointer: "v" went down, "=" held, "^" went up, and its x.
    std::string NextPointer() {
        // The frame has to run first, since the four reads below describe the frame just begun.
        Frames();
        return fmt::format("{}{}{}{}", Input::PointerWentDown() ? "v" : "", Input::PointerHeld() ? "=" : "",
                           Input::PointerWentUp() ? "^" : "", Input::PointerPosition().x);
    }
};

TEST_F(InputTest, ADragGoesDownIsHeldAndGoesUp) {
    Input::Send(Input::PointerPress{{10, 0}});
    EXPECT_EQ(NextPointer(), "v=10");
    Input::Send(Input::PointerMove{{20, 0}});
    EXPECT_EQ(NextPointer(), "=20");
    Input::Send(Input::PointerRelease{{30, 0}});
    Input::Send(Input::PointerMove{{99, 0}});
    EXPECT_EQ(NextPointer(), "^30");
    EXPECT_EQ(Input::PointerPressPosition().x, 10);

    // The move to 99 came after the release, so it waited for this frame. The unmatched release at
    // 50 leaves both the position and the up flag alone.
    Input::Send(Input::PointerRelease{{50, 0}});
    EXPECT_EQ(NextPointer(), "99") << "a release without a press is nothing";
}

TEST_F(InputTest, EveryTapWithinOneFrameCountsEvenWhilePaused) {
    Application::SetPaused(Application::PauseReason::Covered, true);
    for (const float x : {1, 2}) {
        Input::Send(Input::PointerPress{{x, 0}});
        Input::Send(Input::PointerRelease{{x, 0}});
    }
    // Both taps are queued before any frame, yet each gets a frame to itself. The third frame
    // keeps only the last position.
    EXPECT_EQ(NextPointer(), "v^1");
    EXPECT_EQ(NextPointer(), "v^2");
    EXPECT_EQ(NextPointer(), "2");
}

TEST_F(InputTest, KeysTextAndWheelLastOneFrameAndKeepTheirOrder) {
    Input::Send(Input::TextEntry{"я"});
    // With true as its second argument the key still counts as a keystroke, but not as having gone
    // down.
    Input::Send(Input::KeyPress{Key::Backspace, true});
    Input::Send(Input::KeyPress{Key::Escape});
    Input::Send(Input::WheelTurn{{0, 1}});
    Input::Send(Input::WheelTurn{{0, 2}});
    Frames();
    EXPECT_THAT(std::vector(Input::Keystrokes().begin(), Input::Keystrokes().end()),
                ElementsAre(Input::Keystroke("я"), Input::Keystroke(Key::Backspace), Input::Keystroke(Key::Escape)));
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    EXPECT_FALSE(Input::KeyWentDown(Key::Backspace));
    EXPECT_EQ(Input::WheelDelta().y, 3);

    Frames();
    EXPECT_TRUE(Input::Keystrokes().empty());
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
    EXPECT_EQ(Input::WheelDelta().y, 0);
}

TEST_F(InputTest, TheSafeAreaFollowsTheScreen) {
    Screen::SetSafeInsets({.bottom = 0.125f, .top = 0.25f});
    Screen::SetSize(400, 800);
    // Of the height of 800, the bottom inset takes 0.125 * 800 = 100 and the top 0.25 * 800 = 200,
    // which leaves 500 starting at y = 100.
    EXPECT_EQ(Screen::SafeArea(), (Rect{{0, 100}, {400, 500}}));
}

}  // namespace
}  // namespace Engine
