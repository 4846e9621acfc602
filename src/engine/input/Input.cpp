/*
 * Forwards to the run's `InputSystem`: sending queues an action there, and the pointer, wheel and
 * key getters read the frame that `OnInput` last put together. An action therefore shows in them
 * only once `OnInput` has taken it from the queue.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/runtime/RunState.h"

namespace Engine::Input {
namespace {

const InputFrame& Now() {
    return RunState<InputSystem>().Current();
}

}  // namespace

void Send(Action action) {
    RunState<InputSystem>().Send(std::move(action));
}

void Send(Action action, std::int64_t picture) {
    RunState<InputSystem>().Send(std::move(action), picture);
}

std::int64_t PicturesShown() {
    return RunState<InputSystem>().PicturesShown();
}

Vec2 PointerPosition() {
    return Now().position;
}

Vec2 PointerPressPosition() {
    return Now().pressPosition;
}

std::int64_t PointerPressPicture() {
    return Now().pressPicture;
}

std::int64_t PointerPicture() {
    return Now().pointerPicture;
}

bool PointerWentDown() {
    return Now().wentDown;
}

bool PointerWentUp() {
    return Now().wentUp;
}

bool PointerHeld() {
    return Now().held;
}

Vec2 WheelDelta() {
    return Now().wheel;
}

bool KeyWentDown(Key key) {
    return std::ranges::count(Now().keysDown, key, &KeyDown::key) > 0;
}

std::int64_t KeyPressPicture(Key key) {
    const auto& down = Now().keysDown;
    // A key may go down more than once in a frame; the earliest press counts.
    const auto first = std::ranges::find(down, key, &KeyDown::key);
    return first == down.end() ? 0 : first->picture;
}

std::span<const Keystroke> Keystrokes() {
    // Points into the current frame, so it must not be kept past the next `OnInput`.
    return Now().keystrokes;
}

}  // namespace Engine::Input
