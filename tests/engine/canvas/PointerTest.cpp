/*
 * Sends touches, wheel turns and keys to a canvas and checks which handlers hear them. What the
 * User does has taken effect when its call returns, while Input::Send leaves actions waiting for
 * the frames run afterwards, so a test can show or close a window between a touch and its arrival.
 * Buttons made by AddButton append their names to one shared string, which tells who was clicked
 * and in what order; tests that work in rounds have to empty it. Many cases rest on one rule: a
 * touch belongs to what was on the screen when it was made, not to what lies there when it is
 * handled.
 */
#include <functional>

#include "CanvasTest.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/pointer/Raycast.h"
#include "engine/canvas/text/TextLayout.h"
#include "engine/input/Clipboard.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"

namespace Testing {
namespace {

using namespace Engine;

// Writes down the pointer events that reach it, in order and each followed by a space. Take()
// hands over the list and empties it, so each check sees only what came since the last one.
struct Recorder final : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerExitHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
    DESCRIBE(Recorder, (Component))
};

class PointerTest : public CanvasTest {
protected:
    // The default corner puts the button on pixels 50 to 150 both ways. Buttons that share it
    // cover each other exactly, which the tests on covering need. The name is captured by value
    // because the listener outlives this call.
    Button& AddButton(Transform& parent, const std::string& name, Vec2 corner = {100, 100}) {
        auto& button = Add<Button>(parent, corner, {200, 200}, name);
        button.onClick.Add([this, name] { clicks += name; });
        return button;
    }

    std::string clicks;
};

TEST_F(PointerTest, EventsRiseFromTheGraphicToItsHandler) {
    auto& recorder = Add<Recorder>(root, {100, 100}, {200, 200});
    auto& picture = AddElement<Image>(recorder.GetTransform(), "Picture");
    Frames();
    user.Tap(picture);
    EXPECT_EQ(recorder.Take(), "down up click ");

    // Letting go away from the pressed object gives an exit and no click.
    user.Drag(User::CenterOf(picture), {400, 400});
    EXPECT_EQ(recorder.Take(), "down exit up ");

    // Press and release are 80 pixels apart both ways but on the same picture and within the same
    // frame, so they still make a click, with no exit between them.
    Input::Send(Input::PointerPress{{60, 60}});
    Input::Send(Input::PointerRelease{{140, 140}});
    Frames();
    EXPECT_EQ(recorder.Take(), "down up click ");

    // A disabled handler hears nothing, although its picture is still there to be hit.
    recorder.SetEnabled(false);
    user.Tap(picture);
    EXPECT_EQ(recorder.Take(), "");
}

TEST_F(PointerTest, APressMadeBeforeAScreenWasShownDoesNotPressIt) {
    // What the button brings up has a button of its own on the same spot: a new scene, or a window over this one.
    const Vec2 spot{150, 50};
    // All the buttons here lie on pixels 100 to 200 across and 0 to 100 up, so the spot is the
    // center of each of them.
    Scenes::Add("Next", [this] { AddButton(Canvas::Create("Next").GetTransform(), "next", {200, 0}); });
    const Input::Action press = Input::PointerPress{spot};
    const Input::Action release = Input::PointerRelease{spot};
    const std::vector<std::pair<const char*, std::vector<Input::Action>>> gestures{
        {"a double tap", {press, release, press, release}},
        {"a tap, then a press let go of once the next screen is shown", {press, release, press}}};
    for (const bool loadsScene : {true, false}) {
        for (const auto& [gesture, actions] : gestures) {
            // The scene is registered anew in each round. The flag is captured by value because
            // the builder is kept and run later by Scenes::Load, and the listener it adds runs
            // later still.
            Scenes::Add("This", [this, loadsScene] {
                Transform& screen = Canvas::Create("This").GetTransform();
                Button& button = AddButton(screen, "this", {200, 0});
                // Added after the other button on the same canvas, so it lies in front of it once
                // active.
                SceneObject& window = AddButton(screen, "window", {200, 0}).Owner();
                window.SetActive(false);
                button.onClick.Add([&window, loadsScene] {
                    if (loadsScene) {
                        Scenes::Load("Next");
                    } else {
                        window.SetActive(true);
                    }
                });
            });
            Scenes::Load("This");
            Frames(2);
            clicks.clear();

            // What waits behind the first release comes in the first frame of what that tap brought up.
            for (const Input::Action& action : actions) Input::Send(action);
            Frames(2);
            // Ends the gesture that was left with the pointer down. After the double tap there is
            // nothing held, and this must not click anything either.
            user.Release();
            EXPECT_EQ(clicks, "this") << gesture << (loadsScene ? ", with a new scene" : ", with a window");

            // The same spot works as soon as the press itself is made on the new screen, which
            // shows that the earlier one was dropped and the button is not dead.
            user.Tap(spot);
            EXPECT_EQ(clicks, loadsScene ? "thisnext" : "thiswindow") << "once it has been shown";
        }
    }
}

TEST_F(PointerTest, APressGoesToNothingThatAWindowClosedSinceWasCovering) {
    // A double tap on a window's Close, over a button that handles the press itself as well as the click.
    Button& below = AddButton(root, "below");
    Recorder& heard = below.Owner().AddComponent<Recorder>();
    const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> closings{
        {"deactivated", [](Canvas& window) { window.Owner().SetActive(false); }},
        {"its canvas switched off", [](Canvas& window) { window.SetEnabled(false); }},
        {"destroyed", [](Canvas& window) { Destroy(window.Owner()); }}};
    for (const auto& [closing, closeWindow] : closings) {
        Canvas& window = Canvas::Create("Window");
        // Tells at the end of the round whether the window still exists. After the round that
        // destroys it the reference is empty and there is nothing left to clean up.
        const Ref<Canvas> kept = window;
        // AddButton's own listener comes first and records the click, then this one closes the
        // window. The function is captured by reference, which holds because the list of closings
        // outlives the clicks.
        AddButton(window.GetTransform(), "close").onClick.Add([&window, &closeWindow] { closeWindow(window); });
        Frames();
        // The second tap is already waiting when the first one closes the window. It was meant for
        // Close, so neither the click of the button below nor the press that the Recorder hears
        // may come from it.
        for (int tap = 0; tap < 2; ++tap) {
            Input::Send(Input::PointerPress{User::CenterOf(below)});
            Input::Send(Input::PointerRelease{User::CenterOf(below)});
        }
        Frames(4);
        EXPECT_EQ(clicks, "close") << "a window " << closing;
        // The pointer may leave it, having been on it at the end of the last round.
        EXPECT_THAT(heard.Take(), ::testing::AnyOf("", "exit ")) << "a window " << closing;

        user.Tap(below);
        // The string still holds the "close" from before, hence both names. Exchanging it empties
        // it for the next round.
        EXPECT_EQ(std::exchange(clicks, {}), "closebelow") << "once it has been seen";
        EXPECT_EQ(heard.Take(), "down up click ");
        if (kept) Destroy(kept->Owner());
    }
}

TEST_F(PointerTest, AReleaseOrAWheelTurnGoesToNothingThatAWindowClosedSinceWasCovering) {
    auto& view = ScrollView::Create("List", root);
    view.GetRectTransform().Place(Alignment::BottomLeft, {0, 0}, {400, 600});
    // The view shows 600 of 2000 units and starts at the top, so units 1400 to 2000 of the content
    // are visible. The row at 1500 to 1700 is among them.
    view.content->SetLength(Axis::Vertical, 2000);
    Button& row = AddButton(*view.content, "row", {100, 1500});
    Frames();
    const Vec2 spot = User::CenterOf(row);
    SceneObject& window = Canvas::Create("Window").Owner();
    // Over the whole screen.
    Add<Button>(window.GetTransform(), {0, 0}, {4000, 4000}, "window");
    window.SetActive(false);

    // The press is made on the row itself, so the row would be clicked if the later release were
    // matched only by position.
    user.Press(spot);
    window.SetActive(true);
    Frames();
    // Both were made at the window, which closes before they come in.
    Input::Send(Input::PointerRelease{spot});
    Input::Send(Input::WheelTurn{{0, -3}});
    window.SetActive(false);
    Frames(2);
    EXPECT_EQ(clicks, "") << "the release was made on the window";
    EXPECT_EQ(view.Offset(), 0) << "the wheel was turned over the window";

    // With the window gone, a turn made over the list moves it, so the zero above does not come
    // from a view that cannot scroll.
    user.Scroll(row, 3);
    EXPECT_GT(view.Offset(), 0);
}

TEST_F(PointerTest, WhatWasHiddenAndShownAgainIsNewOnlyIfAPictureWasDrawnBetween) {
    Canvas& windowCanvas = Canvas::Create("Window");
    Button& button = AddButton(windowCanvas.GetTransform(), "b");
    const std::vector<std::pair<const char*, std::function<void(bool)>>> switches{
        {"its object", [&](bool on) { button.Owner().SetActive(on); }},
        // A kept window is shown again so, and all on it comes up with it.
        {"its window's canvas", [&](bool on) { windowCanvas.SetEnabled(on); }}};
    for (const auto& [what, show] : switches) {
        for (const bool drawnWhileHidden : {false, true}) {
            Frames();
            const Vec2 empty{500, 900};
            // A tap aside first, so that the one on the button waits for the frame after.
            for (const Vec2& spot : {empty, User::CenterOf(button)}) {
                Input::Send(Input::PointerPress{spot});
                Input::Send(Input::PointerRelease{spot});
            }
            show(false);
            // This frame takes in the tap aside and draws a picture without the button. The second
            // tap then comes to a button that counts as new, and is dropped. Without this frame
            // the button was never missing from a picture, and the tap holds.
            if (drawnWhileHidden) Frames();
            show(true);
            Frames(2);
            EXPECT_EQ(std::exchange(clicks, {}), drawnWhileHidden ? "" : "b")
                << what << (drawnWhileHidden ? " hidden for a picture" : " hidden and shown within a frame");
        }
    }
}

TEST_F(PointerTest, TheFrontMostThingThatIsShownTakesTheTap) {
    auto& front = Canvas::Create("Front");
    front.sortingOrder = 1;
    // The group and the nested canvas sit on the same object, so the group's settings and the
    // canvas's switch both act on the button T.
    auto& window = AddElement<CanvasGroup>(front.GetTransform(), "Window");
    auto& nested = window.Owner().AddComponent<Canvas>();
    Button& top = AddButton(window.GetTransform(), "T");
    AddButton(root, "a");
    Button& later = AddButton(Canvas::Create("Later").GetTransform(), "b");
    Frames();

    // Changes one setting, lets a frame pick it up, taps the spot that the three buttons share and
    // returns the names clicked. The old value is put back afterwards, so each call starts from
    // the same state.
    const auto tapWith = [&](auto& setting, auto value) {
        const auto before = std::exchange(setting, value);
        Frames();
        user.Tap(later);
        setting = before;
        return std::exchange(clicks, {});
    };
    // Full transparency does not let a tap through, only blocksRaycasts does. What is not
    // interactable still takes the tap and swallows it, so nothing behind it is clicked.
    EXPECT_EQ(tapWith(window.alpha, 0.0f), "T");
    EXPECT_EQ(tapWith(window.blocksRaycasts, false), "b");
    EXPECT_EQ(tapWith(window.interactable, false), "");
    EXPECT_EQ(tapWith(top.interactable, false), "");
    // Behind the others, T loses the tap to "b" and not to "a", as the canvas made later lies in
    // front of the root.
    EXPECT_EQ(tapWith(front.sortingOrder, -1), "b");

    // A button scaled to nothing, or to something that is not a number, has no area to hit and
    // must not block what is behind it.
    for (const float scale : {0.0f, NAN}) {
        top.GetTransform().SetLocalScale(Vec3(scale));
        Frames();
        EXPECT_TRUE(User::CanTap(later));
    }
    top.GetTransform().SetLocalScale(Vec3(1));
    // Switching off the nested canvas hides all that is on it, even though the outer canvas is
    // still on.
    nested.SetEnabled(false);
    Frames();
    EXPECT_FALSE(User::Sees(top));
    EXPECT_TRUE(User::CanTap(later));
    EXPECT_EQ(RaycastCanvases({400, 400}), nullptr);
}

TEST_F(PointerTest, OnlyThePhonesSurfaceAnswersDuringAPause) {
    Button& game = AddButton(root, "game");
    Button& close = AddButton(Canvas::Create("Ad", nullptr, CanvasMode::Phone).GetTransform(), "close", {500, 500});
    Frames();
    // The pause comes while the button is held. It has to let go of it, and the release that
    // follows must not count as a click.
    user.Press(User::CenterOf(game));
    Application::SetPaused(Application::PauseReason::Covered, true);
    Frames();
    EXPECT_FALSE(game.IsHeld());
    user.Release();
    user.Tap(game);
    // The canvas made with CanvasMode::Phone is the only one here that still takes a tap while
    // paused.
    user.Tap(close);
    EXPECT_EQ(clicks, "close");
}

TEST_F(PointerTest, SurvivesHandlersThatThrowAndTargetsThatVanish) {
    Button& button = AddButton(root, "b");
    // Runs after AddButton's listener, so "b" has been recorded by the time it throws. The error
    // ends up in the log, and the input after it goes on working.
    button.onClick.Add([] { throw std::runtime_error("broken"); });
    Frames();
    user.Tap(button);
    EXPECT_EQ(log.TakeErrors().size(), 1);

    user.Press(User::CenterOf(button));
    Destroy(button.Owner());
    Frames();
    // Takes the very place of the destroyed button while the pointer is still down. The release
    // must not click it, as the press was made on something else.
    AddButton(root, "other");
    user.Release();
    EXPECT_EQ(clicks, "b");
}

TEST_F(PointerTest, AScrollViewTakesDragsFromItsButtonsAndStopsAtItsEnds) {
    auto& view = ScrollView::Create("List", root);
    view.GetRectTransform().Place(Alignment::BottomLeft, {0, 400}, {400, 600});
    view.content->SetLength(Axis::Vertical, 2000);
    Button& first = AddButton(*view.content, "first", {100, 1500});
    Button& clipped = AddButton(*view.content, "clipped", {100, 1100});
    Frames();
    user.Tap(first);
    // This button ends at 1300 units of the content, below the visible part that begins at 1400.
    // It can be neither seen nor tapped, so "first" stays the only click.
    user.Tap(clipped);
    EXPECT_FALSE(User::Sees(clipped));

    const Vec2 start = User::CenterOf(first);
    user.Press(start);
    user.MoveTo(start + Vec2(0, 100));
    // Once the view takes over the drag, the button under the pointer is let go, and the release
    // does not click it.
    EXPECT_FALSE(first.IsHeld());
    // Resting before the release leaves no speed to throw the list with, so it stays where 100
    // pixels, or 200 units, have brought it.
    Seconds(0.5);
    user.Release();
    Seconds(0.5);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 200, 0.1f);
    EXPECT_EQ(clicks, "first");

    // Let go in motion this time: 50 pixels bring the list from 200 to 300 units, and the throw
    // has to carry it past 450.
    user.Drag(start, start + Vec2(0, 50));
    Seconds(3);
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Gt(450), testing::Lt(700)));

    // Far more than the list has left. It stops at 2000 - 600 = 1400, and content shorter than the
    // view goes back to 0.
    user.Scroll(view, 100);
    EXPECT_NEAR(view.Offset(), 1400, 0.1f);
    view.content->SetLength(Axis::Vertical, 300);
    Frames();
    EXPECT_NEAR(view.content->AnchoredPosition().y, 0, 0.1f);
}

TEST_F(PointerTest, ADragNeitherBeginsNorGoesOnOnAListWhoseWindowHasClosedSinceThePress) {
    Canvas& window = Canvas::Create("Window");
    auto& view = ScrollView::Create("List", window.GetTransform());
    view.GetRectTransform().Place(Alignment::BottomLeft, {0, 400}, {400, 600});
    view.content->SetLength(Axis::Vertical, 2000);
    const Vec2 row = User::CenterOf(AddButton(*view.content, "row", {100, 1500}));
    const std::vector<std::pair<const char*, std::function<void()>>> closings{
        {"deactivated", [&] { window.Owner().SetActive(false); }},
        // A kept window is hidden so, and all on it keeps running.
        {"its canvas switched off", [&] { window.SetEnabled(false); }},
        {"closed and shown again", [&] {
             // The frame between makes the list count as closed, so the old press does not take
             // hold of it again although it is on show when the pointer moves on.
             window.SetEnabled(false);
             Frames();
             window.SetEnabled(true);
         }}};
    for (const bool dragging : {false, true}) {
        for (const auto& [closing, close] : closings) {
            Frames();
            user.Press(row);
            if (dragging) {
                user.MoveTo(row + Vec2(0, 100));
                // Held still, so that letting go throws nothing.
                Seconds(0.5);
            }
            const float offset = view.Offset();
            close();
            // Goes on from the first step at 100 pixels. The row's center is at pixel 300 of the
            // height, so the last step ends at 900, still on the screen.
            for (int step = 2; step <= 6; ++step) user.MoveTo(row + Vec2(0, 100.0f * step));
            user.Release();
            Seconds(1);
            EXPECT_EQ(view.Offset(), offset)
                << (dragging ? "a drag going on, " : "a press, ") << "the window " << closing;

            // Undoes each kind of closing and any scrolling, so that each round starts from the
            // same list.
            window.Owner().SetActive(true);
            window.SetEnabled(true);
            view.content->SetAnchoredPosition({});
        }
    }
    Frames();
    user.Drag(row, row + Vec2(0, 100));
    Seconds(1);
    EXPECT_GT(view.Offset(), 50) << "a drag on the list once it is on show again";
    EXPECT_EQ(clicks, "");
}

TEST_F(PointerTest, ASliderIsAGaugeUntilItIsMadeInteractable) {
    auto& slider = Add<Slider>(root, {0, 0}, {400, 100});
    slider.maxValue = 10;
    slider.fill = AddElement<Image>(slider.GetTransform(), "Fill");
    slider.handle = RectTransform::Create("Handle", &slider.GetTransform()).Place(Alignment::Center, {}, {40, 40});
    // A value that is not a number must not reach the fill, which is still 0 afterwards. The tap
    // at the center would have made it a half if a gauge took input.
    slider.SetValue(NAN);
    Frames();
    user.Tap(slider);
    EXPECT_EQ(slider.fill->fillAmount, 0);

    slider.interactable = true;
    // The slider is 200 pixels wide, so pixel 50 is a quarter of the way, or 2.5 of 10. Dragged
    // past its right end it stops at 10, with the handle centered on that end.
    user.Tap(Vec2(50, 25));
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    EXPECT_FLOAT_EQ(slider.fill->fillAmount, 0.25f);
    user.Drag({50, 25}, {500, 300});
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_THAT(*slider.handle, IsOnScreenAt(190, 15, 20, 20));
}

TEST_F(PointerTest, AnInputFieldEditsWholeCharactersWithinItsLimit) {
    auto& field = Add<InputField>(root, {0, 0}, {800, 100});
    field.label = AddElement<Text>(field.GetTransform(), "Label");
    field.characterLimit = 6;
    field.SetText("Юля");
    // The field has no focus yet, so this must leave the text alone.
    user.Type("ignored");

    // Near the right end, which puts the caret behind the last letter. Backspace leaves "Юл", and
    // Left moves the caret between the two.
    user.Tap(Vec2(390, 25));
    user.PressKey(Key::Backspace);
    user.PressKey(Key::Left);
    user.Type("<b>");
    EXPECT_EQ(field.GetText(), "Ю<b>л");
    // Five glyphs for five characters: the label shows what was typed as it is and does not take
    // "<b>" for a tag.
    EXPECT_EQ(field.label->Layout().glyphs.size(), 5);
    user.Type("😀");
    // Puts the caret before the first letter, where Backspace has nothing to remove and Delete
    // takes the whole "Ю", two bytes in UTF-8. The emoji typed before has left no part of itself
    // in the text.
    user.Tap(Vec2(5, 25));
    user.PressKey(Key::Backspace);
    user.PressKey(Key::Delete);
    EXPECT_EQ(field.GetText(), "<b>л");

    // The paste replaces the selection, loses its line break and is cut at six characters. The tap
    // outside then takes the focus away, so the Backspace after it changes nothing.
    Clipboard::SetText("one\r\ntwo three");
    user.PressKey(Key::SelectAll);
    user.PressKey(Key::Paste);
    user.Tap(Vec2(500, 500));
    user.PressKey(Key::Backspace);
    EXPECT_EQ(field.GetText(), "onetwo");

    field.onSubmit.Add([&](const std::string& text) { clicks = text; });
    field.Focus();
    user.PressKey(Key::Enter);
    EXPECT_EQ(clicks, "onetwo");
}

}  // namespace
}  // namespace Testing
