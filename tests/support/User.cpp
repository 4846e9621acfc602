/*
 * Turns a player's acts into engine input and reads back what the screen shows. Each act goes
 * through Do, which sends it and runs one frame, so a Tap takes two. The questions run no frames:
 * Sees judges visibility, HitAt casts a ray at the centre, and CanTap needs both.
 */
#include "support/User.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/pointer/Raycast.h"
#include "engine/input/Screen.h"

namespace Testing {

using namespace Engine;

Vec2 User::CenterOf(Target target) {
    return RectTransform::Of(target.object).ScreenRect().Center();
}

bool User::Sees(Target target) {
    const std::optional<InheritedLook> look = LookOf(target.object);
    if (!look || look->tint.a <= 0) return false;
    const Rect rect = RectTransform::Of(target.object).ScreenRect();
    const Rect screen{{}, Screen::Size()};
    // Only the centre counts: an object half off the screen still passes while its centre is on
    // it. Without a clip the screen itself is the limit.
    return !rect.IsEmpty() && look->clip.value_or(screen).Intersection(screen).Contains(rect.Center());
}

SceneObject* User::HitAt(Target target) {
    return RaycastCanvases(CenterOf(target), Input::PicturesShown());
}

bool User::CanTap(Target target) {
    const SceneObject* hit = Sees(target) ? HitAt(target) : nullptr;
    // A hit on the label inside a button counts for the button.
    return hit && hit->GetTransform().IsChildOf(target.object.GetTransform());
}

bool User::SeesText(std::string_view words) {
    for (const Canvas* canvas : RunState<CanvasSystem>().ScreenRoots()) {
        for (const Text* text : canvas->Owner().GetComponentsInChildren<Text>()) {
            // The words must stand within one Text, in the same case; a sentence split over two is
            // not found.
            if (text->Enabled() && text->GetText().find(words) != std::string::npos && Sees(*text)) return true;
        }
    }
    return false;
}

void User::Tap(Vec2 point) {
    Press(point);
    Release();
}

void User::Press(Vec2 point) {
    Do(Input::PointerPress{point});
}

void User::MoveTo(Vec2 point) {
    Do(Input::PointerMove{point});
}

void User::Release() {
    Do(Input::PointerRelease{Input::PointerPosition()});
}

void User::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // With 10 frames the moves go to 0.1, 0.2 and so on up to 1.0 of the way, so the last one
    // lands exactly on `to`.
    for (int frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
    Release();
}

void User::Scroll(Target target, float notches) {
    // The wheel action carries no position, so the pointer has to be over the target first.
    MoveTo(CenterOf(target));
    Do(Input::WheelTurn{{0, -notches}});
}

void User::Type(std::string text) {
    Do(Input::TextEntry{std::move(text)});
}

void User::PressKey(Key key) {
    Do(Input::KeyPress{key});
}

void User::Do(Input::Action action) {
    Input::Send(std::move(action));
    run_.Frames();
}

}  // namespace Testing
