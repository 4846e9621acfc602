#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "engine/math/Math.h"

namespace Engine {

/// The keys the app answers to. Whatever types a character arrives as text instead.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,  ///< the phone's back key
    Space = 32,
    A = 97,
    Delete = 127,
    Left,
    Right,
    Home,
    End,
    SelectAll,  ///< this and the following are the desktop's shortcuts
    Copy,
    Cut,
    Paste,
};

/// What the player did since the last frame. The mouse's main button and the first finger are the one pointer; its
/// positions are screen pixels from the bottom left. Main thread only.
namespace Input {

// clang-format off
struct PointerMove { Vec2 position; };
struct PointerPress { Vec2 position; };
struct PointerRelease { Vec2 position; };
/// Ends the press, if the actions before it leave one, where they leave the pointer: what a window does whose focus
/// goes elsewhere, as it will not see the release.
struct PointerLetGo {};
struct WheelTurn { Vec2 notches; };
struct KeyPress { Key key; bool isRepeat = false; };
struct TextEntry { std::string text; };
// clang-format on

using Action = std::variant<PointerMove, PointerPress, PointerRelease, PointerLetGo, WheelTurn, KeyPress, TextEntry>;

/// How many pictures have been shown so far. A frame's picture counts once its drawing is over, whether or not a window
/// shows it, so that a run without one takes the same input as a run with one.
std::int64_t PicturesShown();

/// Queues an action for the next frame: a script's way in. No press is lost. A frame holds at most one press and then
/// one release; what the pointer does after a release waits, with all behind it, for the next. It counts as made
/// against the latest picture drawn.
void Send(Action action);
/// The same for an action that a window saw while `picture` was on show (see `PicturesShown`).
void Send(Action action, std::int64_t picture);

Vec2 PointerPosition();
/// Where the latest press began.
Vec2 PointerPressPosition();
/// The picture that was on show when the latest press was made: what the player aimed it at. A press sent before a
/// frame's drawing counts against the picture of the frame before, and one that waits for a later frame keeps its own.
std::int64_t PointerPressPicture();
/// The picture that was on show when the pointer's latest move, press, release or wheel turn of this frame or an
/// earlier one was made.
std::int64_t PointerPicture();
bool PointerWentDown();
bool PointerWentUp();
/// False in the frame of the release.
bool PointerHeld();

/// Notches turned in this frame; y is positive away from the player.
Vec2 WheelDelta();

/// The repeats of a held key do not count.
bool KeyWentDown(Key key);
/// The picture that was on show when the key's first press of this frame was made; 0 when it did not go down.
std::int64_t KeyPressPicture(Key key);

/// This frame's keys, repeats included, and its typed UTF-8 text, in the order they came: what a text field applies.
using Keystroke = std::variant<Key, std::string>;
std::span<const Keystroke> Keystrokes();

}  // namespace Input
}  // namespace Engine
