/*
 * Feeds SDL events and a signal to a display opened at 200 by 400, then reads what the buttons,
 * the pointer and the application make of them. Events go through SDL's own queue and their effect
 * is looked at after a frame has run, so the tests vary whether events arrive singly, in a batch
 * or in the middle of a frame. Points are written from the bottom left, and the helpers turn them
 * into what SDL reports, which counts y from the top.
 */
#include <csignal>
#include <cstdlib>
#include <functional>

#include <SDL2/SDL_events.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "engine/runtime/Application.h"
#include "support/EngineTest.h"
#include "support/User.h"

namespace Engine {
namespace {

class DisplayTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it has to be set before the
        // display opens. The last argument replaces a value that the environment already has.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Display::Open({"Test", 200, 400});
        Frames();
    }

    // SDL_PushEvent copies the event into the queue, so the address of this by-value parameter
    // need not outlive the call. The frame that follows is what reads the queue.
    void Deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        Frames();
    }

    /// At a point of the screen, from the bottom left.
    static SDL_Event Mouse(std::uint32_t type, Vec2 point) {
        // SDL counts mouse pixels down from the top: with a height of 400, the point (10, 10) is
        // sent as y = 390.
        return {.button = {.type = type,
                           .button = SDL_BUTTON_LEFT,
                           .x = static_cast<int>(point.x),
                           .y = static_cast<int>(Screen::Height() - point.y)}};
    }
    // SDL gives finger positions as fractions of the window, so (20, 200) on a 200 by 400 screen
    // is sent as (0.1, 0.5). The constant id makes each press and release belong to the same
    // finger.
    static SDL_Event Finger(std::uint32_t type, Vec2 point) {
        return {.tfinger = {
                    .type = type, .fingerId = 1, .x = point.x / Screen::Width(), .y = 1 - point.y / Screen::Height()}};
    }
    static constexpr SDL_Event kFocusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
};

/// Runs an act once, in the middle of its next frame.
struct MidFrame final : Component {
    void OnFrame() override {
        // The exchange empties act before the call, so the act does not repeat in the next frame,
        // and one that sets act anew is not wiped afterwards.
        if (act) std::exchange(act, {})();
    }
    std::function<void()> act;
    DESCRIBE(MidFrame, (Component))
};

TEST_F(DisplayTest, AnEventThatCameWhileAFrameWasDrawnCountsAgainstThePictureBefore) {
    Canvas& canvas = Canvas::Create("Canvas");
    Button& button = AddElement<Button>(canvas.GetTransform(), "Button");
    RectTransform::Of(button.Owner()).Place(Alignment::Center, {}, {400, 400});
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    button.Owner().SetActive(false);
    Button& steady = AddElement<Button>(canvas.GetTransform(), "Steady");
    RectTransform::Of(steady.Owner()).Place(Alignment::BottomLeft, {}, {200, 200});
    // Ten against the other button's one lets a single counter tell which button took a tap.
    steady.onClick.Add([&clicks] { clicks += 10; });
    MidFrame& midFrame = canvas.Owner().AddComponent<MidFrame>();
    Frames(2);
    const Vec2 spot = Testing::User::CenterOf(button);

    // Both events are queued while the frame is already running, after the steady button has been
    // on show for two frames.
    midFrame.act = [&] {
        for (SDL_Event event : {Mouse(SDL_MOUSEBUTTONDOWN, {10, 10}), Mouse(SDL_MOUSEBUTTONUP, {10, 10})}) {
            SDL_PushEvent(&event);
        }
    };
    Frames(3);
    EXPECT_EQ(clicks, 10) << "what was on show before the frame takes the tap";
    clicks = 0;

    // The button comes up in the frame in whose course the player taps and presses back: neither was made at it.
    midFrame.act = [&] {
        // The button is activated before the events are queued, yet the picture the player was
        // looking at did not have it.
        button.Owner().SetActive(true);
        for (SDL_Event event : {Mouse(SDL_MOUSEBUTTONDOWN, spot), Mouse(SDL_MOUSEBUTTONUP, spot),
                                SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}}) {
            SDL_PushEvent(&event);
        }
    };
    Frames();
    const std::int64_t drawnWithButton = Input::PicturesShown();
    Frames();
    // Escape was queued during the frame that first drew the button and is read one frame later.
    // It must carry the number of the picture before: if the count stood at 8 after that drawing,
    // the press belongs to 7.
    EXPECT_EQ(Input::KeyPressPicture(Key::Escape), drawnWithButton - 1);
    Frames();
    EXPECT_EQ(clicks, 0);

    Deliver(Mouse(SDL_MOUSEBUTTONDOWN, spot));
    Deliver(Mouse(SDL_MOUSEBUTTONUP, spot));
    EXPECT_EQ(clicks, 1) << "once shown";
}

// Losing the focus stands in for a release, since the real one may never reach the window. It has
// to take its turn behind the events queued before it, for mouse and finger alike.
TEST_F(DisplayTest, AFocusLossLetsGoWhereTheEventsBeforeItLeaveThePointer) {
    // The number passed to each maker is a flag: 1 builds a press and 0 a release, so one loop
    // body serves both pointers.
    const std::vector<std::pair<const char*, std::function<SDL_Event(std::uint32_t, Vec2)>>> pointers{
        {"mouse",
         [](std::uint32_t down, Vec2 at) { return Mouse(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, at); }},
        {"finger", [](std::uint32_t down, Vec2 at) { return Finger(down ? SDL_FINGERDOWN : SDL_FINGERUP, at); }}};
    for (const auto& [pointer, event] : pointers) {
        // A press and the focus loss in one batch: the press ends, and the next one counts.
        for (SDL_Event batched : {event(1, {20, 200}), kFocusLost}) SDL_PushEvent(&batched);
        Frames();
        // Both edges show in the same frame, so a press that is cut short at once is still seen as
        // a tap.
        EXPECT_TRUE(Input::PointerWentDown() && Input::PointerWentUp()) << pointer;
        Deliver(event(1, {100, 300}));
        EXPECT_TRUE(Input::PointerWentDown()) << pointer << " on coming back";
        Deliver(event(0, {100, 300}));
        // Equal positions mean that the press began anew at (100, 300) and did not keep the
        // earlier start at (20, 200).
        EXPECT_EQ(Input::PointerPressPosition(), Input::PointerPosition()) << pointer;

        // A tap, a press elsewhere and the focus loss: two taps, each let go where it was made.
        Deliver(event(1, {100, 200}));
        // One batch holds the end of the first tap and a whole second one. It is spread over two
        // frames: the first still reports (100, 200), and the second brings the press and release
        // at (20, 100). Merged into one frame, they would look like a drag between the two points.
        for (SDL_Event batched : {event(0, {100, 200}), event(1, {20, 100}), kFocusLost}) SDL_PushEvent(&batched);
        Frames();
        EXPECT_EQ(Input::PointerPosition(), Vec2(100, 200)) << pointer;
        Frames();
        EXPECT_TRUE(Input::PointerWentUp()) << pointer;
        EXPECT_EQ(Input::PointerPosition(), Vec2(20, 100)) << pointer << ": a tap, not a drag";
        EXPECT_FALSE(Input::PointerHeld()) << pointer;
    }
}

TEST_F(DisplayTest, MouseAndFirstFingerAreOnePointerFromTheBottomLeft) {
    ASSERT_EQ(Screen::Size(), Vec2(200, 400));
    Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_FALSE(Input::PointerHeld());
    Deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 20, .y = 100}});
    // SDL's y of 100 from the top becomes 400 - 100 = 300 from the bottom.
    EXPECT_EQ(Input::PointerPressPosition(), Vec2(20, 300));
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input::PointerHeld());

    Deliver({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1, .x = 0.5f, .y = 0.75f}});
    // The second finger goes down and up at SDL's (0, 0) while the first is held. Neither event
    // may move or release the pointer, which stays at 0.5 * 200 = 100 and (1 - 0.75) * 400 = 100.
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

    // The default action of SIGTERM ends the process, so getting past this line already depends on
    // a handler being installed. The quit is looked for after a further frame.
    std::raise(SIGTERM);
    Frames();
    EXPECT_TRUE(Application::HasQuit());
}

TEST_F(DisplayTest, AWindowLargerThanTheDesktopShrinksInProportion) {
    Display::Open({"Test", 2000, 4000});
    EXPECT_LT(Screen::Height(), 4000);
    // The allowance of 2 covers whole pixels: a width rounded by one moves its double by two.
    EXPECT_NEAR(Screen::Height(), 2 * Screen::Width(), 2);
}

}  // namespace
}  // namespace Engine
