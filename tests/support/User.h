#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "support/TestRun.h"

namespace Testing {

/// A player's hands and eyes. Every act goes through the real input and runs the frames it takes.
class User {
public:
    /// An object of the user interface, named by itself, by one of its components or by a handle to either.
    struct Target {
        Target(const Engine::SceneObject& target) : object(target) {}
        Target(const Engine::Component& target) : object(target.Owner()) {}
        template <class T>
        Target(const Engine::Ref<T>& target) : Target(*target) {}

        const Engine::SceneObject& object;
    };

    explicit User(TestRun& run) : run_(run) {}

    /// In screen pixels.
    static Engine::Vec2 CenterOf(Target target);

    /// Whether it is shown: active on a canvas that is on, neither faded nor scaled away, its centre on the screen and
    /// not clipped. Something else may still lie over it.
    static bool Sees(Target target);
    /// What a tap on its centre, made now, would hit; null for nothing, or for what has not been drawn yet.
    static Engine::SceneObject* HitAt(Target target);
    /// Whether it is shown and that tap would hit it, or a part of it.
    static bool CanTap(Target target);
    /// Whether some text that is shown holds these words.
    static bool SeesText(std::string_view words);

    /// Taps its centre, whatever is there.
    void Tap(Target target) { Tap(CenterOf(target)); }
    void Tap(Engine::Vec2 point);

    void Press(Engine::Vec2 point);
    void MoveTo(Engine::Vec2 point);
    void Release();
    /// Presses, moves steadily over `frames` frames, and lets go while still moving.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
    /// Turns the wheel over its centre; positive notches go down a list.
    void Scroll(Target target, float notches);

    void Type(std::string text);
    void PressKey(Engine::Key key);
    void PressBack() { PressKey(Engine::Key::Escape); }

private:
    void Do(Engine::Input::Action action);

    TestRun& run_;
};

}  // namespace Testing
